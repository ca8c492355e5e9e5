// The rivals' move decision in the arena with scripted positions: loot against creatures, the
// creature scan, the judgement of enemies in mode 1, fleeing, the chest, the mode-0 rule, the
// loot filter, the free heal and the walk.
#include <set>

#include "fighters/RivalArena.h"
#include "game/creatures/KopekOyun.h"

namespace fighter_test {
namespace {

using Rivals = RivalArena;
using plat::Vector3;

// The rival scores the best loot and the best creature, and the better score picks the move. The
// three rows bracket the switch: with loot at 10, a creature at 8 wins, but one at 9 still loses
// to the loot although it is nearer.
TEST_F(Rivals, LootAndCreatureScoresPickTheMoveWithTiesToTheLoot) {
  struct Durum {
    float loot, yaratik;
    const char* mod;
  };
  const Durum durumlar[] = {{10.f, 12.f, "LootaGit"}, {10.f, 8.f, "RakibeGit"}, {10.f, 9.f, "LootaGit"}};
  Kur();
  plat::Object* xp = O("XpLoot");
  plat::Object* y = O("Yaratik1");
  // The candidate list is cut down to this one creature, so the arena's other creatures cannot
  // enter the comparison.
  rakip->vurulabilecekler = {y};
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.loot) + " / " + std::to_string(d.yaratik));
    Yanina(xp, {d.loot, 0.f, 0.f});
    Yanina(y, {0.f, 0.f, d.yaratik});
    // Cleared so that a target left by the previous row cannot pass the check for this one.
    rakip->vurulacakRakip = nullptr;
    KararVer();
    EXPECT_EQ(rakip->YZMod, d.mod);
    if (std::string(d.mod) == "LootaGit") {
      EXPECT_EQ(rakip->alinabilecekLoot, xp);
      EXPECT_LT(Yatay(rakip->yzGidilecekNokta, xp->transform().position()), 0.1f);
      // No frame runs between the decision and this line, so the clock has stood still and the
      // difference is exactly the wait that was set: 3 s for loot.
      EXPECT_NEAR(rakip->sonrakiYapayZekaHareketKarari - plat::Time::time, 3.f, 1e-4f);
    } else {
      EXPECT_EQ(rakip->vurulacakRakip, y);
      // A creature target is described by this flag being false and by `vurulacakRakipAI`; a
      // fighter target sets the flag and fills `vurulacakOyuncuAI` instead.
      EXPECT_FALSE(rakip->vurulacakOlanBirOyuncu);
      EXPECT_EQ(rakip->vurulacakRakipAI, y->GetComponent<game::YaratikAI>());
      // Not near the player: the slower re-decision.
      const float bekle = rakip->sonrakiYapayZekaHareketKarari - plat::Time::time;
      EXPECT_GE(bekle, 1.8f);
      EXPECT_LE(bekle, 2.3f);
    }
  }
  // Nothing within reach: a wander.
  Koy(xp, {95.f, 0.f, 95.f});
  Koy(y, {-95.f, 0.f, 90.f});
  KararVer();
  EXPECT_EQ(rakip->YZMod, "Gezinme");
}

TEST_F(Rivals, TheCreatureScanWeighsHeightSkipsTheTakenAndStopsAfterFourImprovements) {
  Kur();
  plat::Object* y[4] = {O("Yaratik"), O("Yaratik1"), O("Yaratik2"), O("Yaratik3")};
  rakip->vurulabilecekler = {y[0], y[1]};
  // 5 away but 3 higher scores -15; 12 away on the level -12.
  Yanina(y[0], {4.f, 3.f, 0.f});
  // The offset (4, 3, 0) gives a straight distance of 5, yet the height makes it the worse choice,
  // so the scan must return the farther creature on the level.
  Yanina(y[1], {0.f, 0.f, 12.f});
  // The scan is called directly: it returns the best score, minus the distance on level ground,
  // and as a side effect writes the target fields.
  EXPECT_FLOAT_EQ(rakip->YZRakibeGitmePuani(), -12.f);
  EXPECT_EQ(rakip->vurulacakRakip, y[1]);

  // The nearest approaching another fighter is passed over, one approaching this rival is not,
  // and a dead one never counts; nothing at 20 or more counts either.
  Yanina(y[0], {3.f, 0.f, 0.f});
  auto* ai = AI("Yaratik");
  ai->mod = "RakibeYaklas";
  // `mod` and `dikkatEdilecek` together mark a creature as taken. With the player as its goal the
  // one at 3 is skipped and -12 stands; with this rival as its goal it counts again and gives -3.
  ai->dikkatEdilecek = oyuncu->object();
  EXPECT_FLOAT_EQ(rakip->YZRakibeGitmePuani(), -12.f);
  ai->dikkatEdilecek = rakip->object();
  EXPECT_FLOAT_EQ(rakip->YZRakibeGitmePuani(), -3.f);
  ai->olu = true;
  EXPECT_FLOAT_EQ(rakip->YZRakibeGitmePuani(), -12.f);
  // Exactly 20 is already out of reach. With the other creature dead nothing is left, and the scan
  // answers -1, its score for no target.
  Yanina(y[1], {0.f, 0.f, 20.f});
  rakip->vurulacakRakip = nullptr;
  EXPECT_FLOAT_EQ(rakip->YZRakibeGitmePuani(), -1.f);
  EXPECT_EQ(rakip->vurulacakRakip, nullptr) << "no target: the fields stay";
  // Both marks are undone because this creature comes first in the list used next.
  ai->olu = false;
  ai->mod.clear();

  // Each one nearer than the one before: the fifth is never looked at.
  plat::Object* sandik = O("Sandik");
  rakip->vurulabilecekler = {y[0], y[1], y[2], y[3], sandik};
  // The distances run 19, 18, 17, 16 in list order, so each entry improves on the last, the first
  // included. The scan ends at the fourth with -16, although the chest behind it stands at 5.
  for (int i = 0; i < 4; ++i) Yanina(y[i], {0.f, 0.f, 19.f - static_cast<float>(i)});
  Yanina(sandik, {0.f, 0.f, 5.f});
  EXPECT_FLOAT_EQ(rakip->YZRakibeGitmePuani(), -16.f);
  EXPECT_EQ(rakip->vurulacakRakip, y[3]);
}

// Each row reloads the arena, applies its own set-up and takes one decision, so traits and
// positions cannot leak from row to row.
TEST_F(Rivals, InModeOneOnlyTheFirstListedEnemyIsJudged) {
  struct Durum {
    const char* ad;
    std::function<void()> kur;
    const char* mod;
    const char* kim;  // the enemy attacked or fled from
  };
  // The set-ups run after `Kur()`; they reach `rakip` and `oyuncu` through `this`, so they see the
  // fighters of the arena just loaded and not pointers from an earlier row.
  auto uzak = [this] { Yanina(oyuncu->object(), {10.f, 0.f, 0.f}); };
  auto guclu = [this](float saglik) {
    // The health is captured by value because the returned function is called after this one has
    // ended.
    return [this, saglik] {
      Yanina(oyuncu->object(), {10.f, 0.f, 0.f});
      // A range of 10 stands for a held gun. Left at the fist's range, below 4, the rival would
      // flee for that reason and the strength rows would prove nothing.
      rakip->aktifSilahMenzil = 10.f;
      oyuncu->saglik = saglik;
    };
  };
  const Durum durumlar[] = {
      {"first at 30 is out, the second at 20 judged", [this] {
         Yanina(oyuncu->object(), {30.f, 0.f, 0.f});
         Yanina(savascilar[2]->object(), {0.f, 0.f, 20.f});
         rakip->gozuKara = true;
       }, "DusmanaSaldir", "DusmanKarakter2"},
      {"a fist flees", uzak, "DusmandanKac", "OyuncuKarakter"},
      {"a reckless fist attacks", [&] { uzak(); rakip->gozuKara = true; }, "DusmanaSaldir",
       "OyuncuKarakter"},
      {"reckless toward the player attacks the player", [&] {
         guclu(500.f)();
         rakip->oyuncuyaGozuKara = true;
       }, "DusmanaSaldir", "OyuncuKarakter"},
      {"strength 2.6 flees", guclu(263.2f), "DusmandanKac", "OyuncuKarakter"},
      {"strength 2.5 attacks", guclu(253.f), "DusmanaSaldir", "OyuncuKarakter"},
      {"a coward flees the weak", [&] { guclu(10.f)(); rakip->korkak = true; }, "DusmandanKac",
       "OyuncuKarakter"},
      {"low health flees before recklessness", [&] {
         guclu(100.f)();
         rakip->gozuKara = true;
         rakip->saglikAzalincaKacan = true;
         rakip->kacmaSaglikOrani = 0.5f;
         rakip->saglik = 49.f;
         // With a free heal left, a decision taken at 49 health could refill it to 100 and the
         // low-health rule would have nothing to act on.
         rakip->yapayZekaSaglikDestegiSayisi = 0;
       }, "DusmandanKac", "OyuncuKarakter"},
      {"minding its own business never judges", [&] {
         uzak();
         rakip->isindeGucunde = true;
       }, "Gezinme", nullptr},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Kur();
    EXPECT_LT(rakip->aktifSilahMenzil, 4.f) << "the fist";
    d.kur();
    KararVer();
    EXPECT_EQ(rakip->YZMod, d.mod);
    // The wander row names no enemy, so there is no target to look up or compare.
    if (!d.kim) continue;
    plat::Object* kim = O(d.kim);
    if (std::string(d.mod) == "DusmanaSaldir") {
      EXPECT_EQ(rakip->vurulacakRakip, kim);
      EXPECT_TRUE(rakip->vurulacakOlanBirOyuncu);
      EXPECT_EQ(rakip->vurulacakOyuncuAI, kim->GetComponent<KarakterKontrolcu>());
      const float bekle = rakip->sonrakiYapayZekaHareketKarari - plat::Time::time;
      // An attack is reconsidered after 0.3 to 0.8 s, much sooner than the 1.8 to 2.3 s of a
      // far-off creature hunt.
      EXPECT_GE(bekle, 0.3f);
      EXPECT_LE(bekle, 0.8f);
    } else {
      EXPECT_EQ(rakip->kacilacakDusman, kim);
    }
  }
}

// The strength is a product of enemy-to-rival ratios, so a value above 1 means the enemy is the
// stronger. Health and weapon are equal at first, which leaves level times armour: 2 x 4 = 8.
TEST_F(Rivals, StrengthComparesPowerHealthLevelAndArmour) {
  Kur();
  Yanina(oyuncu->object(), {10.f, 0.f, 0.f});
  rakip->saglik = oyuncu->saglik = 100.f;
  oyuncu->varolanSeviye = 4;  // (4 + 2) / (1 + 2) = 2
  oyuncu->zirhBoy = 2;        // (0.3 + 0.1) / 0.1 = 4
  rakip->YZDusmanListesiGuncelle();
  // Stops here if the list is not exactly one long, since the lines below read its first entry.
  ASSERT_EQ(rakip->dusmanList.size(), 1u);
  EXPECT_EQ(rakip->dusmanList[0].GO, oyuncu->object());
  EXPECT_NEAR(rakip->dusmanList[0].Mesafe, 10.f, 1e-4f);
  EXPECT_NEAR(rakip->dusmanList[0].gucPuani, 8.f, 1e-4f);
  // An enemy with 4 rounds counts by its strike; the rival with 4 rounds by its shots.
  for (KarakterKontrolcu* k : {oyuncu, rakip}) {
    // Both hold the same weapon with the same rounds, so any change in the ratio comes from the
    // two sides being valued by different formulas.
    k->seciliSilahNo = 1;
    k->aktifSilahMermiSayisi = 4;
  }
  const game::Silah& s = rakip->silah[1];
  // `E` is the enemy's value, taken from strike range and strike damage; `Ow` is the rival's own,
  // taken from firing range, rate and damage. The earlier 8 is then scaled by E / Ow.
  const float E = s.bosVurusMenzil + oyuncu->atesEtmeHizKatsayisi * s.bosVurusHasar + 1.f;
  const float Ow = s.menzil + rakip->atesEtmeHizKatsayisi * s.atesEtmeHizi * s.hasar + 1.f;
  rakip->YZDusmanListesiGuncelle();
  EXPECT_NEAR(rakip->dusmanList[0].gucPuani, 8.f * E / Ow, 1e-3f);
  // A dead enemy is left out.
  oyuncu->olu = true;
  rakip->YZDusmanListesiGuncelle();
  EXPECT_TRUE(rakip->dusmanList.empty());
  oyuncu->olu = false;
}

TEST_F(Rivals, AnAttackerShootsFromWhereItStandsWhenItSeesTheTargetElseCloses) {
  Kur();
  // Recklessness settles the judgement on attack, so the case tests just where the attacker goes.
  rakip->gozuKara = true;
  rakip->aktifSilahMenzil = 10.f;
  // In sight within 0.8 x the range: it stays.
  Yanina(oyuncu->object(), {6.f, 0.f, 0.f});
  Frames(1);  // the physics world takes the moves
  KararVer();
  ASSERT_EQ(rakip->YZMod, "DusmanaSaldir");
  // The limit is 0.8 x 10 = 8. At 6 the rival's goal is its own place; at 9 it has to close in.
  EXPECT_LT(Yatay(rakip->yzGidilecekNokta, rakip->transform().position()), 0.1f);
  // Farther: 1.5 short of the target, on the rival's side.
  Yanina(oyuncu->object(), {9.f, 0.f, 0.f});
  Frames(1);
  KararVer();
  ASSERT_EQ(rakip->YZMod, "DusmanaSaldir");
  // The target lies 9 along +x, so 1.5 short of it is 7.5 from the rival. Subtracting on x keeps
  // the point on the rival's side.
  EXPECT_LT(Yatay(rakip->yzGidilecekNokta, oyuncu->transform().position() - Vector3(1.5f, 0.f, 0.f)), 0.1f);
}

TEST_F(Rivals, FleeingHeadsAwayOrBackToTheCentre) {
  Kur();
  rakip->korkak = true;
  // Near the centre: away from the enemy, no extra wait.
  Koy(rakip->object(), {10.f, 0.f, 0.f});
  Koy(oyuncu->object(), {15.f, 0.f, 0.f});
  KararVer();
  EXPECT_EQ(rakip->YZMod, "DusmandanKac");
  // The enemy is on the +x side, so fleeing leads toward -x, past the centre from a start at x =
  // 10.
  EXPECT_LT(rakip->yzGidilecekNokta.x, 0.f);
  float bekle = rakip->sonrakiYapayZekaHareketKarari - plat::Time::time;
  EXPECT_GE(bekle, 1.2f);
  EXPECT_LE(bekle, 1.4f);
  // 60 or more from the centre: back within 25 of it, and 5 s longer.
  rakip->kendiNMA->ResetPath();
  Koy(rakip->object(), {70.f, 0.f, 0.f});
  Koy(oyuncu->object(), {75.f, 0.f, 5.f});
  KararVer();
  EXPECT_EQ(rakip->YZMod, "DusmandanKac");
  EXPECT_LT(plat::Magnitude(rakip->yzGidilecekNokta - rakip->merkezKoordinat), 30.f);
  bekle = rakip->sonrakiYapayZekaHareketKarari - plat::Time::time;
  // The usual 1.2 to 1.4 s plus the 5 s for the way back to the centre.
  EXPECT_GE(bekle, 6.2f);
  EXPECT_LE(bekle, 6.4f);
  // On the way (more than 2 left) no new point is chosen.
  const Vector3 hedef = rakip->yzGidilecekNokta;
  // Without this distance left, choosing a new point would be correct and the check below would
  // mean nothing.
  ASSERT_GT(rakip->kendiNMA->remainingDistance(), 2.f);
  KararVer();
  EXPECT_EQ(rakip->YZMod, "DusmandanKac");
  EXPECT_EQ(rakip->yzGidilecekNokta, hedef);
}

TEST_F(Rivals, TheChestIsShotFromInFront) {
  struct Durum {
    float menzil, onunde;
  };
  for (const Durum d : {Durum{8.f, 3.f}, Durum{2.f, 1.2f}}) {
    SCOPED_TRACE(d.menzil);
    Kur();
    plat::Object* sandik = O("Sandik");
    // The number 2 is what makes the decision treat this object as the chest and pick a point in
    // front of it.
    AI("Sandik")->YaratikNo = 2;
    Yanina(sandik, {0.f, 0.f, 10.f});  // facing +z, away from the rival
    rakip->vurulabilecekler = {sandik};
    rakip->aktifSilahMenzil = d.menzil;
    KararVer();
    EXPECT_EQ(rakip->YZMod, "RakibeGit");
    EXPECT_EQ(rakip->vurulacakRakip, sandik);
    // In front means the chest's own forward side. The chest is 10 away and faces away from the
    // rival, so with a range of 8 the goal is 13 along +z, beyond the chest, and with a range of 2
    // it is 11.2.
    const Vector3 beklenen = sandik->transform().position() + Vector3(0.f, 0.f, d.onunde);
    EXPECT_LT(Yatay(rakip->yzGidilecekNokta, beklenen), 0.05f);
  }
}

TEST_F(Rivals, OutsideModeOneCreaturesBesideOtherFightersGiveWayToAWander) {
  Kur(/*mod=*/0);
  plat::Object* y = O("Yaratik1");
  rakip->vurulabilecekler = {y};
  // The limits are measured from the judged rival, not from the creature: the player 4 to the side
  // is about 7.2 from this creature and still spoils the hunt.
  Yanina(y, {0.f, 0.f, 6.f});
  struct Durum {
    int kim;
    float mesafe;
    const char* mod;
  };
  // The player within 5, another rival within 15 (dead ones too), or neither.
  for (const Durum d : {Durum{0, 4.f, "Gezinme"}, Durum{0, 6.f, "RakibeGit"}, Durum{2, 14.f, "Gezinme"},
                        Durum{2, 16.f, "RakibeGit"}}) {
    SCOPED_TRACE(std::to_string(d.kim) + " at " + std::to_string(d.mesafe));
    // Both others are parked far off first, so the one fighter placed afterwards is the sole cause
    // of the row's result.
    Yanina(oyuncu->object(), {-100.f, 0.f, 0.f});
    Yanina(savascilar[2]->object(), {130.f, 0.f, 0.f});
    Yanina(d.kim == 0 ? oyuncu->object() : savascilar[2]->object(), {-d.mesafe, 0.f, 0.f});
    // In its rows the other rival is dead, which shows that a dead fighter still blocks the hunt
    // at 14.
    savascilar[2]->olu = d.kim == 2;
    KararVer();
    EXPECT_EQ(rakip->YZMod, d.mod);
  }
  // A wander goes to any of the markers, the last one included.
  Yanina(y, {-100.f, 0.f, 100.f});
  std::set<int> gorulen;
  ASSERT_EQ(rakip->gezinmeNoktalari.size(), 4u);
  // If the four markers are drawn evenly, 60 draws miss one of them about once in eight million
  // runs, and the fixed seed makes the outcome repeatable.
  for (int i = 0; i < 60; ++i) {
    // Clears the walk in progress so that each pass picks a fresh marker.
    rakip->kendiNMA->ResetPath();
    KararVer();
    ASSERT_EQ(rakip->YZMod, "Gezinme");
    for (std::size_t n = 0; n < 4; ++n)
      if (Yatay(rakip->yzGidilecekNokta, rakip->gezinmeNoktalari[n]) < 0.1f) gorulen.insert(static_cast<int>(n));
  }
  EXPECT_EQ(gorulen.size(), 4u);
}

// Each row gives the rival one reason to refuse a piece, then checks all the pieces: the named one
// must be missing and the others present, so a filter that drops too much fails as well.
TEST_F(Rivals, TheLootListLeavesOutWhatTheRivalNeedsNot) {
  struct Durum {
    const char* ad;
    std::function<void(KarakterKontrolcu&)> kur;
    const char* disarida;  // a piece left out ("" for none)
  };
  const char* const parcalar[] = {"LootMermiPompali(Clone)", "LootMermiTufek(Clone)", "LootMermiTabanca(Clone)",
                                  "LootSaglik(Clone)",       "LootPompali(Clone)",    "LootCanta1(Clone)",
                                  "LootTabanca0(Clone)"};
  // Health is set to 50 in the rows about other pieces so that the health pack stays wanted there.
  // The first two rows bracket the shell limit: 7 still wants more, 8 does not.
  const Durum durumlar[] = {
      {"7 shells", [](KarakterKontrolcu& k) { k.pompaliMermiSayisi = 7; k.saglik = 50.f; }, ""},
      {"8 shells", [](KarakterKontrolcu& k) { k.pompaliMermiSayisi = 8; k.saglik = 50.f; }, "LootMermiPompali(Clone)"},
      {"12 rifle rounds", [](KarakterKontrolcu& k) { k.tufekMermiSayisi = 12; k.saglik = 50.f; },
       "LootMermiTufek(Clone)"},
      {"10 pistol rounds", [](KarakterKontrolcu& k) { k.tabancaMermiSayisi = 10; k.saglik = 50.f; },
       "LootMermiTabanca(Clone)"},
      {"health within 20 of full", [](KarakterKontrolcu& k) { k.saglik = k.maxSaglik - 20.f; }, "LootSaglik(Clone)"},
      {"a shotgun owned", [](KarakterKontrolcu& k) { k.pompaliBoy = 1; k.saglik = 50.f; }, "LootPompali(Clone)"},
      {"bag 2 worn", [](KarakterKontrolcu& k) { k.cantaBoy = 2; k.saglik = 50.f; }, "LootCanta1(Clone)"},
      {"a pistol thrown away", [](KarakterKontrolcu& k) { k.tabancaAtildi = true; k.saglik = 50.f; },
       "LootTabanca0(Clone)"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Kur();
    // Emptied so that the list is built from these pieces alone.
    mac->varolanDonanimlar.clear();
    float z = 2.f;
    for (const char* p : parcalar) {
      // `z` grows before use, so the pieces stand at 3 to 9 along z, the farthest about 10.3 away
      // and within reach.
      Yanina(O(p), {5.f, 0.f, z += 1.f});
      mac->varolanDonanimlar.push_back(O(p));
    }
    // Weapons need an empty slot to be listed. Without one, the shotgun and the pistol would be
    // missing from every row.
    rakip->bosSlotSayisi = 1;
    d.kur(*rakip);
    rakip->YZLootListesiGuncelle();
    for (const char* p : parcalar) {
      const bool listede =
          std::find(rakip->yzLootListesi.begin(), rakip->yzLootListesi.end(), O(p)) != rakip->yzLootListesi.end();
      EXPECT_EQ(listede, std::string(p) != d.disarida) << p;
    }
  }
  // No empty slot: no weapon; a piece switched off or 30 away never counts.
  rakip->bosSlotSayisi = 0;
  // This part goes on from the last row's arena. Taking the pistol's own reason away leaves the
  // full slots as the cause of its absence; health is still 50, so the health pack drops out by
  // distance alone.
  rakip->tabancaAtildi = false;
  O("LootMermiTufek(Clone)")->SetActive(false);
  Yanina(O("LootSaglik(Clone)"), {30.f, 0.f, 0.f});
  rakip->YZLootListesiGuncelle();
  for (const char* p : {"LootPompali(Clone)", "LootTabanca0(Clone)", "LootMermiTufek(Clone)", "LootSaglik(Clone)"})
    EXPECT_EQ(std::count(rakip->yzLootListesi.begin(), rakip->yzLootListesi.end(), O(p)), 0) << p;
}

TEST_F(Rivals, PickupsCountWithinTheLevelReachUnlessTheChickenFetchesThem) {
  Kur();
  rakip->yzZorluk = 3;
  Yanina(O("XpLoot"), {22.9f, 0.f, 0.f});
  Yanina(O("ParaLoot"), {0.f, 0.f, 23.1f});
  rakip->YZLootListesiGuncelle();
  // At level 3 the reach lies between 22.9 and 23.1. Comparing the whole list also shows that
  // nothing else in the arena was picked up by the filter.
  EXPECT_EQ(rakip->yzLootListesi, std::vector<plat::Object*>{O("XpLoot")});
  rakip->tabukVar = true;
  rakip->YZLootListesiGuncelle();
  EXPECT_TRUE(rakip->yzLootListesi.empty());
}

TEST_F(Rivals, AFreeHealOnlyOutOfThePlayersSightAndTheDogToo) {
  Kur();
  auto* kopek = O("Kopek")->GetComponent<game::KopekOyun>();
  rakip->kopekGO = kopek->object();
  // The object and its script are set as a pair, which gives the rival a dog for the heal to
  // reach.
  rakip->kopekScript = kopek;
  kopek->saglik = 10.f;
  rakip->yapayZekaSaglikDestegiSayisi = 2;
  // The flag is written by hand and no frame runs in this case, so the periodic distance check
  // cannot overwrite it.
  rakip->oyuncuYakinda = true;
  rakip->saglik = 59.f;
  KararVer();
  EXPECT_FLOAT_EQ(rakip->saglik, 59.f) << "the player would see it";
  rakip->oyuncuYakinda = false;
  KararVer();
  EXPECT_FLOAT_EQ(rakip->saglik, 100.f);
  EXPECT_FLOAT_EQ(kopek->saglik, kopek->maxSaglik);
  // Healing both the rival and the dog costs one of the two supports, not one each.
  EXPECT_EQ(rakip->yapayZekaSaglikDestegiSayisi, 1);
  rakip->saglik = 61.f;  // not below 0.6 x
  KararVer();
  EXPECT_EQ(rakip->yapayZekaSaglikDestegiSayisi, 1);
}

// Two kinds of refusal are told apart: death, the end of time and the hold leave the move as it
// was, while a magazine change clears it and then stops. Neither counts as a decision.
TEST_F(Rivals, NoDecisionWhileHeldBackDeadReloadingOrAfterTheTime) {
  Kur();
  // The leading plus turns each lambda into a plain function pointer. The list needs one common
  // element type, and three lambdas have three different ones.
  const auto durumlar = {+[](KarakterKontrolcu& k) { k.olu = true; }, +[](KarakterKontrolcu& k) { k.sureDoldu = true; },
                         +[](KarakterKontrolcu& k) { k.hareketKarariBeklet = true; }};
  for (auto kur : durumlar) {
    const int once = KararSayisi();
    rakip->YZMod = "Gezinme";
    kur(*rakip);
    // Called directly because `KararVer` lowers `hareketKarariBeklet` first and would undo the
    // third state.
    rakip->YapayZekaHareketKarari();
    EXPECT_EQ(KararSayisi(), once);
    EXPECT_EQ(rakip->YZMod, "Gezinme");
    rakip->olu = rakip->sureDoldu = rakip->hareketKarariBeklet = false;
  }
  rakip->sarjorDegistiriliyor = true;
  rakip->YapayZekaHareketKarari();
  EXPECT_EQ(rakip->YZMod, "") << "cleared, then nothing more";
  rakip->sarjorDegistiriliyor = false;
  // The wait after a kill holds decisions back, then decides.
  rakip->YZYaratikOldurdun();
  EXPECT_TRUE(rakip->hareketKarariBeklet);
  const int once = KararSayisi();
  // Frames have to run here: the hold is lifted by the rival's own timing, which then takes the
  // decision counted below.
  RunSeconds(0.7f);
  EXPECT_FALSE(rakip->hareketKarariBeklet);
  EXPECT_GT(KararSayisi(), once);
  EXPECT_EQ(rakip->oldurdugu, 1);
}

TEST_F(Rivals, ADeadTargetReDecidesAtTheCheckUnlessTheFireIsHeld) {
  for (const bool basili : {true, false}) {
    SCOPED_TRACE(basili);
    Kur();
    KarakterKontrolcu* hedef = savascilar[2];
    rakip->YZMod = "DusmanaSaldir";
    rakip->vurulacakRakip = hedef->object();
    // The three target fields must agree, since the flag says that the target is a fighter whose
    // state is read through `vurulacakOyuncuAI`.
    rakip->vurulacakOlanBirOyuncu = true;
    rakip->vurulacakOyuncuAI = hedef;
    hedef->olu = true;
    rakip->atesEtmeButonuBasili = basili;
    // The regular decision is pushed 100 s away, so a new one within the 8 frames can come just
    // from the check on the dead target.
    rakip->sonrakiYapayZekaHareketKarari = plat::Time::time + 100.f;
    const int once = KararSayisi();
    Frames(8);
    EXPECT_EQ(KararSayisi() > once, !basili);
  }
}

TEST_F(Rivals, AnEmptyMagazineIsChangedOnTheWayAndNoMarkersKeepTheCourse) {
  Kur();
  // An empty magazine with 5 spare rounds is what lets the decision start a change while it still
  // picks its move.
  rakip->silah[6].sarjordekiMermiSayisi = 0;
  rakip->tabancaMermiSayisi = 5;
  rakip->silahDegistir("SM_Wep_Pistol_Revolver_01");
  ASSERT_GT(rakip->silah[6].sarjorKapasite, 0);
  KararVer();
  EXPECT_EQ(rakip->YZMod, "Gezinme");
  EXPECT_TRUE(rakip->sarjorDegistiriliyor);
  // While the magazine changes the decision clears the move and stops.
  KararVer();
  EXPECT_EQ(rakip->YZMod, "");
  // The change is ended by hand, before any frame can finish it, so the magazine is still empty
  // for the second half. With no spare rounds the next decision has nothing to load.
  rakip->sarjorDegistiriliyor = false;
  rakip->tabancaMermiSayisi = 0;
  rakip->silahDegistir("SM_Wep_Pistol_Revolver_01");
  // A scene without markers: the wander leaves the rival on its course.
  rakip->gezinmeNoktalari.clear();
  const Vector3 hedef = rakip->yzGidilecekNokta;
  KararVer();
  EXPECT_EQ(rakip->YZMod, "Gezinme");
  EXPECT_FALSE(rakip->sarjorDegistiriliyor) << "no rounds left";
  EXPECT_EQ(rakip->yzGidilecekNokta, hedef);
}

TEST_F(Rivals, TheWalkSamplesTheMeshSetsTheSpeedAndStartsTheChoiceRoutine) {
  Kur();
  rakip->maximumHiz = 4.f;
  rakip->yurumeHizKatsayisi = 1.5f;
  // Near: no choice routine.
  rakip->NoktayaGit(rakip->transform().position() + Vector3(5.f, 0.f, 0.f));
  EXPECT_FALSE(rakip->seviyeAtlamaKorutinAktif);
  // The agent's speed is the top speed times the walking factor: 4 x 1.5 = 6.
  EXPECT_FLOAT_EQ(rakip->kendiNMA->speed, 6.f);
  // Far: it starts; a point off the mesh by 1.5 is found within 2.
  const Vector3 hedef = rakip->transform().position() + Vector3(20.f, 1.5f, 0.f);
  rakip->NoktayaGit(hedef);
  // The distance decides: a walk of 5 leaves the routine off, one of 20 starts it.
  EXPECT_TRUE(rakip->seviyeAtlamaKorutinAktif);
  EXPECT_LT(Yatay(rakip->yzGidilecekNokta, hedef), 0.05f);
  // The goal was asked for at a height of 1.5, and the stored point is the one found on the mesh,
  // down at ground level.
  EXPECT_LT(rakip->yzGidilecekNokta.y, 0.5f);
  // Frozen: no new course; more than 2 off the mesh: the course stays.
  const Vector3 onceki = rakip->yzGidilecekNokta;
  rakip->donuk = true;
  rakip->NoktayaGit(rakip->transform().position() + Vector3(0.f, 0.f, 8.f));
  EXPECT_EQ(rakip->yzGidilecekNokta, onceki);
  // Thawed again so that the last refusal comes from the mesh search: a point 10 up has no mesh
  // within 2, and the old goal is kept.
  rakip->donuk = false;
  rakip->NoktayaGit(rakip->transform().position() + Vector3(0.f, 10.f, 0.f));
  EXPECT_EQ(rakip->yzGidilecekNokta, onceki);
}

}  // namespace
}  // namespace fighter_test
