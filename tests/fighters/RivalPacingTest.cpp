// The rivals' roles and pace in the arena: the speed easing, the near-the-player check with its
// hysteresis, the first-frame top speed, the show-up rival and the bodyguard in modes 1 and 0;
// and the mode-0 match on the island, in which the rivals decide and gather equipment.
#include "fighters/RivalArena.h"
#include "game/menu/ArayuzYonetim.h"

namespace fighter_test {
namespace {

using Pacing = RivalArena;
using plat::Vector3;

TEST_F(Pacing, FarRivalsSlowByLevelAndDifficultyUnlessNearOrAfterTheChest) {
  struct Durum {
    int seviye, zorluk;
    bool cokYavas;
    float hiz;
  };
  const Durum durumlar[] = {{1, 0, false, 0.975f}, {1, 0, true, 0.375f}, {10, 4, false, 5.685f}, {10, 4, true, 2.925f}};
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.seviye) + "/" + std::to_string(d.zorluk) + (d.cokYavas ? " very slow" : ""));
    Kur();
    game::ArayuzYonetim::oyunZorlugu = d.zorluk;
    rakip->yzZorluk = d.seviye;
    rakip->cokYavasYZ = d.cokYavas;
    rakip->HizKolaylastirmaCalistir();
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(rakip->yzOrjinalMaximumHiz, 6.f);
    EXPECT_NEAR(rakip->maximumHiz, d.hiz, 1e-4f);
    EXPECT_FALSE(rakip->oyuncuYakinda);
  }
  // Going for the chest: full speed far from the player.
  plat::Object* sandik = O("Sandik");
  AI("Sandik")->YaratikNo = 2;
  Yanina(sandik, {0.f, 0.f, 10.f});
  rakip->vurulabilecekler = {sandik};
  KararVer();
  ASSERT_EQ(rakip->vurulacakRakip, sandik);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(rakip->maximumHiz, 6.f);
  // Level 0 at difficulty 0, very slow: 6 x 1.5 x 0.025 = 0.225; the floor of 0.1 holds below.
  game::ArayuzYonetim::oyunZorlugu = 0;
  rakip->vurulabilecekler.clear();
  rakip->vurulacakRakip = nullptr;
  rakip->yzOrjinalMaximumHiz = 1.f;
  rakip->yzZorluk = 0;
  rakip->cokYavasYZ = true;
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(rakip->maximumHiz, 0.1f);
  game::ArayuzYonetim::oyunZorlugu = 0;
}

TEST_F(Pacing, NearAtBelow35FarAbove40AndUnchangedBetween) {
  Kur();
  rakip->kendiNMA->SetEnabled(false);  // stands where it is put
  rakip->HizKolaylastirmaCalistir();
  RunSeconds(0.6f);
  ASSERT_LT(rakip->maximumHiz, 6.f);
  struct Adim {
    float mesafe;
    bool yakin;
  };
  for (const Adim a : {Adim{37.f, false}, Adim{34.f, true}, Adim{37.f, true}, Adim{41.f, false}, Adim{34.f, true}}) {
    SCOPED_TRACE(a.mesafe);
    Koy(rakip->object(), {a.mesafe, 0.f, 0.f});
    const int once = KararSayisi();
    const bool onceYakin = rakip->oyuncuYakinda;
    RunSeconds(0.32f);
    EXPECT_EQ(rakip->oyuncuYakinda, a.yakin);
    ASSERT_NE(rakip->tepeBari, nullptr);
    if (a.yakin != onceYakin) {
      EXPECT_EQ(rakip->tepeBari->activeSelf(), a.yakin) << "the bar follows";
    }
    if (a.yakin && !onceYakin) {
      EXPECT_GT(KararSayisi(), once) << "decides at once";
      EXPECT_FLOAT_EQ(rakip->maximumHiz, 6.f) << "full speed back at once";
    }
  }
  // The check ends with the rival's death.
  rakip->olu = true;
  RunSeconds(0.4f);
  Koy(rakip->object(), {80.f, 0.f, 0.f});
  RunSeconds(0.4f);
  EXPECT_TRUE(rakip->oyuncuYakinda);
}

TEST_F(Pacing, ARivalStartingNearWalksAtFullSpeedFromItsFirstDecision) {
  Kur(1, 3, [](KarakterKontrolcu& k) { k.transform().SetPosition({0.f, 0.f, 20.f}); });
  EXPECT_TRUE(rakip->oyuncuYakinda);
  EXPECT_FLOAT_EQ(rakip->yzOrjinalMaximumHiz, 6.f);
  EXPECT_FLOAT_EQ(rakip->maximumHiz, 6.f);
  EXPECT_GE(KararSayisi(), 1);
  EXPECT_FLOAT_EQ(rakip->kendiNMA->speed, rakip->yurumeHizKatsayisi * 6.f);
  rakip->HizKolaylastirmaCalistir();
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(rakip->maximumHiz, 6.f);
}

TEST_F(Pacing, TheShowUpRivalWalksUpOnceAndIsResentAfterArriving) {
  Kur(1, 3, [](KarakterKontrolcu& k) { k.oyuncuyaGorunen = true; });
  const float yaklasma = rakip->oyuncuyaGorunenRastgeleYaklasmaMiktari;
  EXPECT_GE(yaklasma, 6.f);
  EXPECT_LE(yaklasma, 8.f);
  EXPECT_NEAR(Yatay(rakip->oyuncuyaGorunenRastgeleNoktaEki, Vector3(0.f)), 5.f, 1e-4f);
  // The role move: beside the player, the next one 1.5 to 2.4 s on; no move of its own.
  KararVer();
  EXPECT_EQ(rakip->YZMod, "");
  EXPECT_LT(Yatay(rakip->yzGidilecekNokta, oyuncu->transform().position() + rakip->oyuncuyaGorunenRastgeleNoktaEki),
            0.1f);
  const float bekle = rakip->sonrakiYapayZekaHareketKarari - plat::Time::time;
  EXPECT_GE(bekle, 1.5f);
  EXPECT_LE(bekle, 2.4f);

  // An offset beyond the end distance lets it arrive and stand while the role lasts.
  rakip->oyuncuyaGorunenRastgeleNoktaEki = {12.f, 0.f, 0.f};
  KararVer();
  for (int i = 0; i < 600 && !rakip->oyuncuyaGorunenDurduruldu; ++i) Frames(1);
  ASSERT_TRUE(rakip->oyuncuyaGorunenDurduruldu);
  EXPECT_TRUE(rakip->oyuncuyaGorunen);
  EXPECT_FLOAT_EQ(rakip->kendiNMA->speed, 0.f);
  // The player moves on: the next decision sends it to the new place.
  Koy(oyuncu->object(), {0.f, 0.f, -30.f});
  for (int i = 0; i < 80 && rakip->oyuncuyaGorunenDurduruldu; ++i) Frames(1);
  EXPECT_FALSE(rakip->oyuncuyaGorunenDurduruldu);
  EXPECT_LT(Yatay(rakip->kendiNMA->destination(), {12.f, 0.f, -30.f}), 0.1f);

  // The usual offset: the role ends for good within 6 to 8 of the player, with a decision.
  rakip->oyuncuyaGorunenRastgeleNoktaEki = {5.f, 0.f, 0.f};
  KararVer();
  int once = 0;
  for (int i = 0; i < 900 && rakip->oyuncuyaGorunen; ++i) {
    once = KararSayisi();
    Frames(1);
  }
  ASSERT_FALSE(rakip->oyuncuyaGorunen);
  EXPECT_GT(KararSayisi(), once);
  EXPECT_LT(plat::Distance(rakip->transform().position(), oyuncu->transform().position()), yaklasma);
  EXPECT_GT(plat::Distance(rakip->transform().position(), oyuncu->transform().position()), yaklasma - 2.5f);
}

TEST_F(Pacing, TheBodyguardStandsAheadOfThePlayerWithAShiftingOffset) {
  Kur(1, 3, [](KarakterKontrolcu& k) { k.fedai = true; });
  EXPECT_NEAR(Yatay(rakip->fedaiRastgeleNoktaEki, Vector3(0.f)), 6.f, 1e-4f);
  rakip->HizKolaylastirmaCalistir();
  // The offset changes every 2 to 4 s, now on a circle of 7.
  Vector3 ek = rakip->fedaiRastgeleNoktaEki;
  int degisim = 0;
  float son = plat::Time::time, enUzun = 0.f, enKisa = 100.f;
  const float bas = plat::Time::time;
  while (plat::Time::time - bas < 12.f) {
    Frames(1);
    if (rakip->fedaiRastgeleNoktaEki != ek) {
      ek = rakip->fedaiRastgeleNoktaEki;
      EXPECT_NEAR(Yatay(ek, Vector3(0.f)), 7.f, 1e-4f);
      if (degisim++ > 0) {
        enUzun = std::max(enUzun, plat::Time::time - son);
        enKisa = std::min(enKisa, plat::Time::time - son);
      }
      son = plat::Time::time;
    }
  }
  EXPECT_GE(degisim, 3);
  EXPECT_GE(enKisa, 2.f - 0.05f);
  EXPECT_LE(enUzun, 4.f + 0.05f);
  // 3 ahead of the player plus the offset; the next decision 5.5 to 7.5 s on.
  Koy(oyuncu->object(), {10.f, 0.f, 10.f});
  oyuncu->transform().SetRotation(plat::Quaternion(glm::radians(Vector3(0.f, 90.f, 0.f))));
  KararVer();
  EXPECT_EQ(rakip->YZMod, "");
  EXPECT_FALSE(rakip->fedaiDurduruldu);
  const Vector3 beklenen = Vector3(13.f, 0.f, 10.f) + rakip->fedaiRastgeleNoktaEki;
  EXPECT_LT(Yatay(rakip->yzGidilecekNokta, beklenen), 0.1f);
  const float bekle = rakip->sonrakiYapayZekaHareketKarari - plat::Time::time;
  EXPECT_GE(bekle, 5.5f);
  EXPECT_LE(bekle, 7.5f);
  // Far from the player, still full speed.
  EXPECT_FLOAT_EQ(rakip->maximumHiz, 6.f);
}

TEST_F(Pacing, InModeZeroARoleHolderStopsOnceAndKeepsFullSpeed) {
  Kur(0, 3, [](KarakterKontrolcu& k) { k.fedai = true; });
  rakip->HizKolaylastirmaCalistir();
  Yanina(O("XpLoot"), {4.f, 0.f, 0.f});
  KararVer();
  EXPECT_EQ(rakip->YZMod, "LootaGit") << "no role moves outside mode 1";
  for (int i = 0; i < 150 && !rakip->fedaiDurduruldu; ++i) Frames(1);
  ASSERT_TRUE(rakip->fedaiDurduruldu);
  RunSeconds(4.f);
  EXPECT_TRUE(rakip->fedaiDurduruldu) << "only role moves clear it";
  EXPECT_NE(rakip->YZMod, "");
  EXPECT_FALSE(rakip->oyuncuYakinda);
  EXPECT_FLOAT_EQ(rakip->maximumHiz, 6.f);
}

// The island in mode 0, seed 6, one minute with no input: the rivals decide and gather.
using RivalsOnTheIsland = match_test::MatchFixture;

TEST_F(RivalsOnTheIsland, InModeZeroTheRivalsDecideAndTakeEquipment) {
  auto& m = Launch(match_test::Mode(0, 0), 6);
  for (plat::Object* r : {m.dusmanKarakter1, m.dusmanKarakter2, m.dusmanKarakter3}) {
    auto* k = match_test::Savasci(r);
    ASSERT_NE(k, nullptr);
    EXPECT_GT(k->gezinmeNoktalari.size(), 10u) << "the markers removed in the same frame are still gathered";
  }
  RunSeconds(60.f);
  const plat::ReportValue savascilar = plat::RunReport::Section("fighters");
  ASSERT_EQ(savascilar.size(), 4u);
  int alinan = 0;
  for (std::size_t i = 1; i < 4; ++i) {
    const plat::ReportValue& s = savascilar[i];
    SCOPED_TRACE(s["isim"].asText());
    int kararlar = 0;
    for (const char* mod : KarakterKontrolcu::kYZModlar) kararlar += static_cast<int>(s["kararlar"][mod].asInt());
    EXPECT_GE(kararlar, 10);
    alinan += static_cast<int>(s["alinanDonanim"].asInt());
    for (const char* alan : {"YZMod", "maximumHiz", "yzOrjinalMaximumHiz", "fedai", "oyuncuyaGorunen",
                             "fedaiDurduruldu", "oyuncuyaGorunenDurduruldu", "oldurdugu"})
      EXPECT_TRUE(s.Has(alan)) << alan;
    EXPECT_FLOAT_EQ(static_cast<float>(s["yzOrjinalMaximumHiz"].asReal()), 6.f);
  }
  EXPECT_GE(alinan, 2);
}

}  // namespace
}  // namespace fighter_test
