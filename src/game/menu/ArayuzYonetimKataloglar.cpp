// The fixed catalogues of items, characters, dogs, creatures and bosses. Each builder appends one
// record after another, in number order; nothing is computed or read from storage.
#include <initializer_list>

#include "game/menu/ArayuzYonetim.h"

namespace game {

// Fills the item table so that, in a list that starts empty, item n lies at index n. ustItemNo
// names the next item of the same group, and 0 ends the chain; that works because item 0 starts a
// chain itself and no item leads to it. In the ammunition and grenade groups sayi doubles at each
// step: item 3 with 8 leads to item 4 with 16. The other groups carry 0 there. altId counts from 0
// within each anaId.
void ArayuzYonetim::ItemOzellikleriniAta() {
  // no, sayi, ustItemNo, anaId, altId, kenarBoslugu, birlesmeSes
  static const ItemOzellik kItemler[] = {
      // Pistol ammunition.
      {0, 1, 1, 0, 0, 20, 53}, {1, 2, 2, 0, 1, 20, 53}, {2, 4, 3, 0, 2, 20, 53}, {3, 8, 4, 0, 3, 20, 53},
      {4, 16, 5, 0, 4, 20, 53}, {5, 32, 6, 0, 5, 20, 53}, {6, 64, 0, 0, 6, 20, 53},
      // Shotgun ammunition.
      {7, 1, 8, 1, 0, 0, 55}, {8, 2, 9, 1, 1, 0, 55}, {9, 4, 10, 1, 2, 0, 55}, {10, 8, 11, 1, 3, 0, 55},
      {11, 16, 12, 1, 4, 0, 55}, {12, 32, 13, 1, 5, 0, 55}, {13, 64, 0, 1, 6, 0, 55},
      // Rifle ammunition.
      {14, 1, 15, 2, 0, 0, 54}, {15, 2, 16, 2, 1, 0, 54}, {16, 4, 17, 2, 2, 0, 54}, {17, 8, 18, 2, 3, 0, 54},
      {18, 16, 19, 2, 4, 0, 54}, {19, 32, 20, 2, 5, 0, 54}, {20, 64, 0, 2, 6, 0, 54},
      // Grenades.
      {21, 1, 22, 3, 0, 0, 56}, {22, 2, 23, 3, 1, 0, 56}, {23, 4, 24, 3, 2, 0, 56}, {24, 8, 25, 3, 3, 0, 56},
      {25, 16, 0, 3, 4, 0, 56},
      // Weapons: axe, snub, revolver and heavy pistol, shotgun, automatic and scoped rifle.
      {26, 0, 27, 4, 0, 20, 56}, {27, 0, 28, 4, 1, 10, 47}, {28, 0, 29, 4, 2, 5, 48}, {29, 0, 30, 4, 3, -2, 49},
      {30, 0, 31, 4, 4, -5, 50}, {31, 0, 32, 4, 5, -8, 51}, {32, 0, 0, 4, 6, -10, 52},
      // Hats: cap, football helmet, military helmet.
      {33, 0, 34, 5, 0, 15, 57}, {34, 0, 35, 5, 1, -3, 57}, {35, 0, 0, 5, 2, -5, 57},
      // Armour: small, medium, large.
      {36, 0, 37, 6, 0, 10, 58}, {37, 0, 38, 6, 1, 3, 58}, {38, 0, 0, 6, 2, -8, 58},
      // Bags: small, medium, large.
      {39, 0, 40, 7, 0, 10, 59}, {40, 0, 41, 7, 1, -3, 59}, {41, 0, 0, 7, 2, -5, 59},
      // Dogs 0 to 11: the item's altId is the dog number.
      {42, 0, 43, 8, 0, 14, 60}, {43, 0, 44, 8, 1, -4, 60}, {44, 0, 45, 8, 2, -6, 61}, {45, 0, 46, 8, 3, -7, 62},
      {46, 0, 47, 8, 4, -8, 63}, {47, 0, 48, 8, 5, -9, 64}, {48, 0, 49, 8, 6, -10, 65}, {49, 0, 50, 8, 7, -11, 66},
      {50, 0, 51, 8, 8, -12, 67}, {51, 0, 52, 8, 9, -14, 68}, {52, 0, 53, 8, 10, -18, 69},
      {53, 0, 0, 8, 11, -20, 70},
      // Speed crystals: small, medium, big, mega.
      {54, 0, 55, 9, 0, 0, 71}, {55, 0, 56, 9, 1, 0, 71}, {56, 0, 57, 9, 2, 0, 72}, {57, 0, 0, 9, 3, 0, 73},
  };
  // The list is not emptied first, so another call appends a second set of 58 records. The first
  // set keeps its indexes.
  itemOzellikleri.insert(itemOzellikleri.end(), std::begin(kItemler), std::end(kItemler));
}

namespace {

// Builds one character from the values that differ and fills in those that are the same for all. A
// new field that should vary per character needs a parameter here and a value in each call.
Karakter KarakterYap(int numara, const char* isim, const char* mesh, std::initializer_list<const char*> aksesuar,
                     bool erkek, bool sacivar, int materyalGrubu, int yildiz, float fotoGenislik, float fotoX,
                     float yuklemeFotoX) {
  Karakter k;
  k.numara = numara;
  k.isim = isim;
  // Damage, health, armour and speed are equal for every character, and all the extras start at 0.
  // The stars and the pictures do not change them.
  k.hasar = 50;
  k.ekstraHasar = 0;
  k.zirh = 0;
  k.ekstraZirh = 0;
  k.saglik = 50;
  k.ekstraSaglik = 0;
  k.hareketHizi = 60;
  k.ekstraHareketHizi = 0;
  k.mesh_isim = mesh;
  k.satinAlmaFiyati = 0;
  k.yildizSayisi = yildiz;
  k.buyukFotoGenislik = fotoGenislik;
  k.buyukFotoXKonum = fotoX;
  k.yuklemeFotoXKonum = yuklemeFotoX;
  k.animasyon = "Idle";
  k.erkek = erkek;
  // An empty list is allowed and leaves the character without accessories, as for number 12.
  for (const char* a : aksesuar) k.aksesuar.emplace_back(a);
  k.ekstraTabancaMermisi = 0;
  k.ekstraTufekMermisi = 0;
  k.ekstraPompaliMermisi = 0;
  k.ekstraBomba = 0;
  k.materyalGrubu = materyalGrubu;
  k.sacivar = sacivar;
  return k;
}

// Builds one dog. Unlike the characters, dogs differ in damage, health and speed, while price,
// stars and picture placement are the same for all of them.
Kopek KopekYap(int numara, const char* isim, int hasar, int saglik, int hiz, const char* mesh, float boyut,
               int zirhNo) {
  Kopek k;
  k.numara = numara;
  k.isim = isim;
  k.hasar = hasar;
  k.saglik = saglik;
  k.hareketHizi = hiz;
  k.mesh_isim = mesh;
  k.satinAlmaFiyati = 0;
  k.yildizSayisi = 0;
  k.buyukFotoGenislik = 850.f;
  k.buyukFotoXKonum = 0.f;
  k.boyutCarpani = boyut;
  k.zirhNo = zirhNo;
  return k;
}

}  // namespace

// The number given to each record equals its place in a list that starts empty, so a new character
// belongs at the end; one put in between would shift the places of those after it. The stars do
// not fall along the list, from 1 for the first to 7 for the last.
void ArayuzYonetim::KarakterOzellikleriniAta() {
  // Appended on every menu load, with no check: the first fifteen entries stay the ones read.
  // The housewife's label ends in a space, as it always has.
  karakterlerList.push_back(KarakterYap(0, "Housewife ", "Character_70sFemale_01", {"SM_Chr_Attach_Female_Hair_01"},
                                        false, true, 0, 1, 290.f, -30.f, 20.f));
  karakterlerList.push_back(KarakterYap(1, "Rascal", "Character_MercenaryMale_01", {"SM_Chr_Attach_Male_Hair_01"},
                                        true, true, 0, 1, 290.f, -30.f, 20.f));
  karakterlerList.push_back(KarakterYap(2, "Gothic", "Character_GothFemale_01", {"SM_Chr_Attach_Female_01"}, false,
                                        true, 0, 2, 290.f, -30.f, 20.f));
  karakterlerList.push_back(KarakterYap(3, "Mafia", "Character_BusinessMale_01", {"SM_Chr_Attach_Male_Hair_05"}, true,
                                        true, 0, 2, 290.f, -30.f, 20.f));
  karakterlerList.push_back(KarakterYap(4, "Punk", "Character_MercenaryFemale_01",
                                        {"SM_Chr_Attach_Male_Hair_07", "SM_Chr_Attach_Glasses_01"}, false, true, 0, 3,
                                        290.f, -30.f, 20.f));
  karakterlerList.push_back(KarakterYap(5, "Fireman", "Character_RedneckMale_01",
                                        {"SM_Chr_Attach_Male_Default_Hair_01"}, true, true, 0, 3, 290.f, -30.f, 20.f));
  karakterlerList.push_back(KarakterYap(6, "Runner", "Character_SportyMale_01",
                                        {"SM_Chr_Attach_Male_Hair_03", "SM_Chr_Attach_GasMask_01"}, true, true, 0, 4,
                                        290.f, -30.f, 20.f));
  // This character and number 9 are the two with material group 1. They are also the two whose
  // mesh names begin with SM_Chr_ instead of Character_.
  karakterlerList.push_back(KarakterYap(7, "Hunter", "SM_Chr_Hunter_Male_01", {"SM_Chr_Attach_Male_Hair_02"}, true,
                                        true, 1, 4, 283.f, -30.f, 20.f));
  // The last three numbers are the width of the large picture, its x position and its x position
  // on the loading picture. Numbers 0 to 6 share 290, -30 and 20; from here on they are often set
  // per character.
  karakterlerList.push_back(KarakterYap(8, "Milita", "Character_SportsBraFemale_01", {"SM_Chr_Attach_Female_Hair_01"},
                                        false, true, 0, 4, 470.f, -130.f, -350.f));
  karakterlerList.push_back(KarakterYap(9, "Prisoner", "SM_Chr_Criminal_Male_01",
                                        {"SM_Chr_Attach_Criminal_Male_Hair_01", "SM_Chr_Attach_Criminal_Male_Beard_01"},
                                        true, true, 1, 4, 253.f, -30.f, 20.f));
  karakterlerList.push_back(KarakterYap(10, "Rebel", "Character_SportyFemale_02",
                                        {"SM_Chr_Attach_Female_Hair_01", "SM_Chr_Attach_Glasses_01"}, false, true, 0, 5,
                                        630.f, -210.f, -490.f));
  karakterlerList.push_back(KarakterYap(11, "Sniper", "Character_SportyFemale_01",
                                        {"SM_Chr_Attach_Female_Hair_Pigtails_01"}, false, true, 0, 5, 520.f, 60.f,
                                        110.f));
  // The one character with no accessories and with sacivar false.
  karakterlerList.push_back(
      KarakterYap(12, "Private", "Character_ToplessMale_01", {}, true, false, 0, 5, 470.f, -30.f, 20.f));
  karakterlerList.push_back(KarakterYap(13, "Sergeant", "Character_MilitaryFemale_01",
                                        {"SM_Chr_Attach_Female_Hair_01", "SM_Chr_Attach_Earmuffs_01"}, false, true, 0, 6,
                                        500.f, 0.f, 30.f));
  karakterlerList.push_back(KarakterYap(14, "Commando", "Character_MilitaryMale_01",
                                        {"SM_Chr_Attach_Male_Default_Hair_01", "SM_Chr_Attach_Glasses_01",
                                         "SM_Chr_Attach_Earmuffs_01"},
                                        true, true, 0, 7, 500.f, 20.f, 50.f));
}

// The order has to agree with the item table, where items 42 to 53 carry the dog number as altId:
// item 42 + n stands for dog n. Damage does not fall from one dog to the next, but health and
// speed do not rise evenly.
void ArayuzYonetim::KopekOzellikleriniAta() {
  // Appended on every menu load, like the characters.
  kopeklerList.push_back(KopekYap(0, "Fox", 5, 30, 45, "SK_Animal_Dog_Fox_01", 0.70f, 1));
  kopeklerList.push_back(KopekYap(1, "Coyote", 8, 55, 50, "SK_Animal_Dog_Coyote_01", 0.80f, 2));
  kopeklerList.push_back(KopekYap(2, "Dalmatian", 10, 55, 55, "SK_Animal_Dog_Dalmatian_01", 0.85f, 0));
  // Faster than the four dogs after it, at 65 against 60, so a later place in the list does not
  // mean a faster dog.
  kopeklerList.push_back(KopekYap(3, "Greyhound", 10, 60, 65, "SK_Animal_Dog_Greyhound_01", 0.90f, 0));
  kopeklerList.push_back(KopekYap(4, "Labrador", 12, 70, 60, "SK_Animal_Dog_Labrador_01", 1.00f, 1));
  kopeklerList.push_back(KopekYap(5, "Shiba", 14, 80, 60, "SK_Animal_Dog_Shiba_01", 1.00f, 2));
  kopeklerList.push_back(KopekYap(6, "Husky", 16, 80, 60, "SK_Animal_Dog_Husky_01", 1.00f, 2));
  // Dog 7 belongs to item 49 (42 + 7). It hits harder than dog 6, at 20 against 16, but has 75
  // health against 80.
  kopeklerList.push_back(KopekYap(7, "German Shepherd", 20, 75, 60, "SK_Animal_Dog_GermanShepherd_01", 1.00f, 2));
  kopeklerList.push_back(KopekYap(8, "Doberman", 23, 75, 65, "SK_Animal_Dog_Doberman_01", 1.05f, 0));
  kopeklerList.push_back(KopekYap(9, "Wolf", 25, 90, 65, "SK_Animal_Dog_Wolf_01", 1.10f, 3));
  kopeklerList.push_back(KopekYap(10, "Robo Dog", 30, 100, 70, "SK_Animal_Dog_Robot_01", 1.10f, 3));
  kopeklerList.push_back(KopekYap(11, "Fenrir", 35, 120, 75, "SK_Animal_Dog_HellHound_01", 1.20f, 3));
}

// Builds the creature list that the type 6 quests draw from. The flag is only set here, not
// tested: the quest builders look at it first and skip the call when the list exists, while a
// direct second call would append every creature again.
void ArayuzYonetim::YaratikListesiniOlustur() {
  yaratikListesiOlusturuldu = true;
  // oyunIciIsim, numara, tier. Some names end in "_", as their scene objects do.
  static const struct {
    const char* isim;
    // Runs from 1 to 5. BirinciKatmanYaratik takes only tier 1, which nine of the creatures have.
    int tier;
  } kYaratiklar[] = {
      {"RakipBeholder", 3},      {"RakipBlackKnight", 5},     {"RakipChestMonster", 3},  {"RakipCrabMonster", 1},
      {"RakipDragon", 5},        {"RakipEvilMage", 4},        {"RakipFlyingDemon", 5},   {"RakipGolem", 5},
      {"RakipLizardWarrior", 5}, {"RakipRedMetalon", 5},      {"RakipGreenMetalon", 1},  {"RakipPurpleMetalon", 4},
      {"RakipMonsterPlant", 4},  {"RakipOrc", 5},             {"RakipCuteSkeleton", 2},  {"RakipRedSlime", 1},
      {"RakipSpecter", 4},       {"RakipSpider", 1},          {"RakipTurtleShell", 1},   {"RakipWerewolf", 5},
      {"RakipAnubis", 5},        {"RakipDemonChild", 2},      {"RakipFrogChild", 2},     {"RakipGoblinChild", 2},
      {"RakipBabyRock", 2},      {"RakipBat", 1},             {"RakipBlueMonster", 5},   {"RakipBigAnubis", 3},
      {"RakipRedBug", 4},        {"RakipDemon_", 3},          {"RakipDemonWarrior", 5},  {"RakipFrogman", 3},
      {"RakipGoblin_", 3},       {"RakipGoblinWarrior", 5},   {"RakipWormMonster", 4},   {"RakipHornMonster", 1},
      {"RakipGreenBug", 1},      {"RakipMedusa_", 2},         {"RakipMedusaSerpent", 5}, {"RakipMedusaWarrior", 3},
      {"RakipPinkMonster", 2},   {"RakipRatAssasin", 4},      {"RakipRockMonster", 5},   {"RakipSkeleton_", 2},
      {"RakipSkeletonWarrior", 3}, {"RakipGreenSlime", 1},    {"RakipBrownWolf", 2},
  };
  // The number comes from the row's position: RakipCrabMonster in the fourth row gets 3. A quest
  // line keeps this number in gorevAltNum, so a row inserted or moved would make saved quests
  // point at another creature. New creatures go at the end.
  int numara = 0;
  for (const auto& y : kYaratiklar) yaratiklarList.push_back(RakipYaratik{y.isim, numara++, y.tier});
}

// Boss numbers start at 1, so in a list that starts empty boss n lies at index n - 1. The values
// rise in even steps: boss n needs 50 × n + 50 crystals and gives 1000 × n + 1000 gold and n + 1
// clovers.
void ArayuzYonetim::BossBilgileriniAta() {
  // numara, gerekenKristal, oldurmeOdulu, oldurmeParaOdulu, oldurmeYoncaOdulu
  bossBilgileri.push_back(Bosslar{1, 100, 1, 2000, 2});
  bossBilgileri.push_back(Bosslar{2, 150, 2, 3000, 3});
  bossBilgileri.push_back(Bosslar{3, 200, 3, 4000, 4});
  // By the same steps boss 4 comes to 50 × 4 + 50 = 250 crystals, 5000 gold and 5 clovers.
  bossBilgileri.push_back(Bosslar{4, 250, 4, 5000, 5});
}

}  // namespace game
