#pragma once
#include <string>
#include <vector>

// Plain catalogue records: what can be owned, worn, played and fought. They hold fixed data and
// no behaviour; lists of them are indexed by number and never searched. Display names are phrase
// rows found from the number, not fields.
namespace game {

// One kind of inventory item (item numbers 0 to 57).
struct ItemOzellik {
  int no = 0;
  // Bullets, shells or grenades the item stands for (groups 0 to 3); 0 for every other group.
  int sayi = 0;
  // What two of this item merge into; 0 marks the top of its chain (item 0 is never a merge result).
  int ustItemNo = 0;
  // Group: 0 pistol, 1 shotgun, 2 rifle ammunition, 3 grenades, 4 weapons, 5 hats, 6 armour,
  // 7 bags, 8 dogs, 9 speed crystals.
  int anaId = 0;
  // Level within the group along the merge chain; for a dog item the dog number.
  int altId = 0;
  // Icon inset: the picture sits kenarBoslugu + 15 units inside its slot on every side.
  int kenarBoslugu = 0;
  // Menu sound played when a merge produces this item.
  int birlesmeSes = 0;
};

// One playable character (0 to 14).
struct Karakter {
  int numara = 0;
  std::string isim;  // internal label only
  int hasar = 0;
  int ekstraHasar = 0;
  int zirh = 0;
  int ekstraZirh = 0;
  int saglik = 0;
  int ekstraSaglik = 0;
  int hareketHizi = 0;
  int ekstraHareketHizi = 0;
  std::string mesh_isim;  // body model switched on inside the avatar
  int satinAlmaFiyati = 0;
  int yildizSayisi = 0;
  float buyukFotoGenislik = 0.f;
  float buyukFotoXKonum = 0.f;
  float yuklemeFotoXKonum = 0.f;
  std::string animasyon = "Idle";  // anything else is set as a true animator boolean
  bool erkek = false;
  // Accessory objects switched on with their descendants, in order; with hair, the first is it.
  std::vector<std::string> aksesuar;
  int ekstraTabancaMermisi = 0;
  int ekstraTufekMermisi = 0;
  int ekstraPompaliMermisi = 0;
  int ekstraBomba = 0;
  // Which of the two arrays of 12 character materials dresses the body (index skin + 3 x outfit).
  int materyalGrubu = 0;
  bool sacivar = false;
};

// One dog (0 to 11); its item is 42 + numara.
struct Kopek {
  int numara = 0;
  std::string isim;  // internal label only
  int hasar = 0;
  int saglik = 0;
  int hareketHizi = 0;  // the dog in a match moves at a tenth of it
  std::string mesh_isim;
  int satinAlmaFiyati = 0;
  int yildizSayisi = 0;
  float buyukFotoGenislik = 0.f;
  float buyukFotoXKonum = 0.f;
  float boyutCarpani = 1.f;
  int zirhNo = 0;  // which of the four armour and helmet models it wears when armoured
};

// One creature kind (0 to 46); the number is also the kind number of the match's templates.
struct RakipYaratik {
  std::string oyunIciIsim;
  int numara = 0;
  int tier = 1;  // strength tier 1 to 5; kill quests pick a kind of one tier
};

// One boss (1 to 4).
struct Bosslar {
  int numara = 0;
  int gerekenKristal = 0;
  int oldurmeOdulu = 0;
  int oldurmeParaOdulu = 0;
  int oldurmeYoncaOdulu = 0;
};

}  // namespace game
