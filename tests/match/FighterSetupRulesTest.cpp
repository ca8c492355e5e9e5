// The rules of a fighter's set-up: start loot, traits, statistics, skills and support loot.
#include <gtest/gtest.h>

#include <random>

#include "game/match/AvatarKurulumu.h"

namespace game {
namespace {

using Esyalar = std::array<int, 6>;

// Fills the six item slots in the order given and pads the rest with -1, the empty slot. The list
// must hold at most six numbers, as nothing stops a longer one from writing past the array.
Esyalar Giy(std::initializer_list<int> l) {
  Esyalar e;
  e.fill(-1);
  std::size_t i = 0;
  for (int x : l) e[i++] = x;
  return e;
}

// One loadout and the plan it must give: loot in order with its amounts, speed factors, the
// highest weapon tier and whether a pistol is among the items.
struct PlanDurumu {
  const char* ad;
  Esyalar esyalar;
  std::vector<BaslangicLootu> beklenen;
  std::vector<float> hizlar;
  int maxSilah;
  bool tabanca;
};

TEST(StartLootPlan, WornItemsHandOutInOrder) {
  // The last row shows the order of the passes: bags 41 and 39 come first, then grenade item 25,
  // then 0, 36 and 6 in slot order. Items 21 and 23 merge into one pile of 5 grenades. Item 32
  // sets the tier limit to 7, and the lower weapons after it do not pull it down. Speed crystals
  // give factors and no loot, and the unknown number 99 is ignored.
  const std::vector<PlanDurumu> durumlar = {
      {"grenades summed", Giy({21, 23}), {{"SM_Wep_Grenade_01", 5}}, {}, 3, false},
      {"bag before weapon",
       Giy({28, -1, -1, 40}),
       {{"SM_PickUp_Bag_02", 0}, {"SM_Wep_Pistol_Revolver_01", 0}},
       {},
       3,
       true},
      {"dog gives nothing", Giy({45}), {}, {}, 3, false},
      {"ammunition by kind",
       Giy({3, 9, 17}),
       {{"Pistol_Ammo_Pile_01", 8}, {"Shotgun_Ammo_Pile_01", 4}, {"Bullet_Ammo_Pile_01", 8}},
       {},
       3,
       false},
      {"speed crystals", Giy({54, 57}), {}, {1.08f, 1.13f}, 3, false},
      {"empty and unknown", Giy({-1, 99}), {}, {}, 3, false},
      {"weapon tiers only grow",
       Giy({32, 30, 31}),
       {{"SM_Wep_Sniper_01", 0}, {"SM_Wep_Shotgun_01", 0}, {"SM_Wep_Rifle_Assault_01", 0}},
       {},
       7,
       false},
      {"all bags, then grenades, then the rest",
       Giy({0, 41, 25, 39, 36, 6}),
       {{"SM_PickUp_Bag_03", 0},
        {"SM_PickUp_Bag_01", 0},
        {"SM_Wep_Grenade_01", 16},
        {"Pistol_Ammo_Pile_01", 1},
        {"SM_PickUp_Armor_01", 0},
        {"Pistol_Ammo_Pile_01", 64}},
       {},
       3,
       false},
  };
  // A character without extras and a null skill pointer, so whatever is in the plan comes from the
  // worn items alone.
  const Karakter sade;
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const BaslangicLootPlani p = BaslangicLootPlaniHesapla(d.esyalar, sade, nullptr);
    EXPECT_EQ(p.yuklemeLootlari, d.beklenen);
    EXPECT_EQ(p.hizCarpanlari, d.hizlar);
    EXPECT_EQ(p.spawnlanacakMaxSilah, d.maxSilah);
    EXPECT_EQ(p.tabancaVar, d.tabanca);
    EXPECT_TRUE(p.yetenekLootlari.empty());
  }
}

TEST(StartLootPlan, CharacterExtrasThenSkillsAfterTheLoadout) {
  Karakter k;
  k.ekstraTabancaMermisi = 10;
  k.ekstraPompaliMermisi = 3;
  k.ekstraBomba = 1;
  GenelYetenekSeviyeleri s{};
  // Skill 12 hands out pistol ammunition and skill 15 grenades, one for each level. They land in a
  // list of their own and are not merged with the character's extras of the same kind.
  s[12] = 5;
  s[15] = 2;
  const BaslangicLootPlani p = BaslangicLootPlaniHesapla(Giy({27}), k, &s);
  const std::vector<BaslangicLootu> yukleme = {{"SM_Wep_Revolver_Snub_01", 0},
                                               {"Pistol_Ammo_Pile_01", 10},
                                               {"Shotgun_Ammo_Pile_01", 3},
                                               {"SM_Wep_Grenade_01", 1}};
  EXPECT_EQ(p.yuklemeLootlari, yukleme);
  const std::vector<BaslangicLootu> yetenek = {{"Pistol_Ammo_Pile_01", 5}, {"SM_Wep_Grenade_01", 2}};
  EXPECT_EQ(p.yetenekLootlari, yetenek);
  EXPECT_TRUE(p.tabancaVar);
  // Without skill levels (a rival, the tutorial) the skills hand out nothing.
  EXPECT_TRUE(BaslangicLootPlaniHesapla(Giy({27}), k, nullptr).yetenekLootlari.empty());
}

// One scripted roll. The two "Verildi" flags go in as the state left by earlier rivals and are
// compared again afterwards, because the function updates them.
struct ZarDurumu {
  const char* ad;
  std::array<int, 7> zar;
  int bitirme;
  bool fedaiGelen, fedaiVerildi, gorunenVerildi;
  KarakterOzellikleri beklenen;
  bool fedaiVerildiSonra, gorunenVerildiSonra;
};

TEST(RivalTraits, ScriptedDice) {
  auto O = [](auto f) {
    KarakterOzellikleri o;
    f(o);
    return o;
  };
  // Zeros after a deciding die prove that the function stops there, since a 0 would otherwise
  // grant the later traits. The values sit near the limits: 21 on the second die makes a coward
  // and 22 does not, and the last die grants isindeGucunde at 39 but not at 40. With two finished
  // matches even a 99 grants it, while with three it does not.
  const std::vector<ZarDurumu> durumlar = {
      {"reckless only", {9, 0, 0, 0, 0, 0, 0}, 4, false, false, false,
       O([](auto& o) { o.gozuKara = true; }), false, false},
      {"not reckless before four matches", {9, 50, 50, 50, 50, 99, 99}, 3, false, true, true,
       O([](auto& o) { o.isindeGucunde = false; }), true, true},
      {"coward stops", {50, 21, 0, 0, 0, 0, 0}, 10, false, false, false,
       O([](auto& o) { o.korkak = true; }), false, false},
      {"reckless towards the player and fleeing", {50, 22, 9, 49, 0, 0, 0}, 4, false, false, false,
       O([](auto& o) { o.oyuncuyaGozuKara = true; o.saglikAzalincaKacan = true; }), false, false},
      {"bodyguard stops", {50, 50, 50, 50, 14, 0, 0}, 10, false, false, false,
       O([](auto& o) { o.fedai = true; }), true, false},
      {"second bodyguard refused", {50, 50, 50, 50, 14, 59, 40}, 10, false, true, false,
       O([](auto& o) { o.oyuncuyaGorunen = true; }), true, true},
      {"a passed bodyguard stops", {50, 50, 50, 50, 50, 0, 0}, 10, true, true, false,
       O([](auto& o) { o.fedai = true; }), true, false},
      {"fleeing still shows up", {50, 50, 50, 0, 0, 0, 39}, 10, false, false, false,
       O([](auto& o) { o.saglikAzalincaKacan = true; o.oyuncuyaGorunen = true; o.isindeGucunde = true; }),
       false, true},
      {"second show-up refused; new player minds its own business", {50, 50, 50, 50, 50, 0, 99}, 2, false,
       true, true, O([](auto& o) { o.isindeGucunde = true; }), true, true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Copied because the function changes them through references; the row keeps its starting
    // values.
    bool fv = d.fedaiVerildi, gv = d.gorunenVerildi;
    EXPECT_EQ(OzellikleriBelirle(d.zar, d.bitirme, d.fedaiGelen, fv, gv), d.beklenen);
    EXPECT_EQ(fv, d.fedaiVerildiSonra);
    EXPECT_EQ(gv, d.gorunenVerildiSonra);
  }
}

TEST(RivalTraits, AtMostOneBodyguardAndOneShowUpPerMatch) {
  for (unsigned tohum = 0; tohum < 1000; ++tohum) {
    std::mt19937 r(tohum);
    std::uniform_int_distribution<int> zar(0, 99);
    // Runs through 0 to 11 finished matches, so both sides of the limit of four are covered.
    const int bitirme = static_cast<int>(tohum % 12);
    // The flags are reset for each match and shared by its three rivals; that sharing is what
    // limits each role to one.
    bool fv = false, gv = false;
    int fedai = 0, gorunen = 0;
    for (int rakip = 0; rakip < 3; ++rakip) {
      std::array<int, 7> z{};
      for (int& x : z) x = zar(r);
      const auto o = OzellikleriBelirle(z, bitirme, false, fv, gv);
      fedai += o.fedai;
      gorunen += o.oyuncuyaGorunen;
      EXPECT_FALSE(bitirme < 4 && (o.gozuKara || o.oyuncuyaGozuKara));
    }
    ASSERT_LE(fedai, 1) << tohum;
    ASSERT_LE(gorunen, 1) << tohum;
  }
}

TEST(RivalTraits, NewPlayerFirstRivalIsTheBodyguard) {
  // No finished match: the set-up gives rival 1 the role and marks it taken before the dice.
  std::mt19937 r(7);
  // The dice stay random because the role must not depend on them: rival 1 gets it through the
  // third argument, and the others are refused since the flag is already set.
  std::uniform_int_distribution<int> zar(0, 99);
  for (int mac = 0; mac < 200; ++mac) {
    bool fv = true, gv = false;
    for (int rakip = 1; rakip <= 3; ++rakip) {
      std::array<int, 7> z{};
      for (int& x : z) x = zar(r);
      const auto o = OzellikleriBelirle(z, 0, rakip == 1, fv, gv);
      EXPECT_EQ(o.fedai, rakip == 1);
      // Cowards are left out because their roll ends before isindeGucunde is decided.
      if (!o.fedai && !o.korkak) {
        EXPECT_TRUE(o.isindeGucunde);
      }
    }
  }
}

TEST(FighterStats, WalkDamageAndHealthText) {
  Karakter k;
  k.hareketHizi = 50;
  k.ekstraHareketHizi = 5;
  k.hasar = 40;
  k.ekstraHasar = 10;
  // With true the level counts and the extra speed does not: (1.8 + 50) * 0.016 = 0.8288. With
  // false it is the other way round: (50 + 5) * 0.02 = 1.1.
  EXPECT_FLOAT_EQ(YurumeHizKatsayisi(k, true, 3), (3 * 0.6f + 50.f) * 0.016f);
  EXPECT_FLOAT_EQ(YurumeHizKatsayisi(k, false, 3), 55.f * 0.02f);
  // (23 + 40) / 50 = 1.26, where 50 is the damage with its extra, 40 + 10. With false the level
  // plays no part and the factor is 1.
  EXPECT_FLOAT_EQ(SeviyeHasarCarpani(k, true, 2, 1), (2 * 2.3f * (2 * 2.5f) + 40.f) / 50.f);
  EXPECT_FLOAT_EQ(SeviyeHasarCarpani(k, false, 2, 1), 1.f);
  EXPECT_EQ(SaglikMetni(52.5f), "52");
  // Halves go to the even number, so 52.5 shows 52 and 53.5 shows 54.
  EXPECT_EQ(SaglikMetni(53.5f), "54");
  EXPECT_EQ(SaglikMetni(110.f), "110");
  EXPECT_EQ(SaglikMetni(99.6f), "100");
}

// The fields the skills touch, under the fighter's names.
struct YetenekAlanlari {
  float yurumeHizKatsayisi = 0.f, maxSaglik = 0.f, kritikSansi = 0.f;
  float yumrukHasarKatsayisi = 100.f, baltaHasarKatsayisi = 100.f, tabancaHasarKatsayisi = 100.f,
        tufekHasarKatsayisi = 100.f, sniperHasarKatsayisi = 100.f, bombaHasarKatsayisi = 100.f,
        pompaliHasarKatsayisi = 100.f;
};

TEST(FighterStats, GeneralSkills) {
  GenelYetenekSeviyeleri s{};
  YetenekAlanlari d;
  d.yurumeHizKatsayisi = 1.f * 1.08f * 1.13f;
  d.maxSaglik = 100.f;
  // With all levels at zero nothing may change. This also means the second call below starts from
  // the same values and does not stack on the first.
  GenelYetenekleriUygula(s, d);
  EXPECT_FLOAT_EQ(d.maxSaglik, 100.f);
  EXPECT_FLOAT_EQ(d.yumrukHasarKatsayisi, 100.f);
  // Each checked field has a different level, so a mixed-up index shows: 3 goes to the fist, 5 to
  // the pistol, 1 to the grenade, 20 to speed, 10 to health, 4 to the shotgun and 6 to the
  // critical chance.
  s = {3, 0, 5, 0, 0, 1, 20, 10, 9, 4, 9, 6, 0, 0, 0, 0};
  GenelYetenekleriUygula(s, d);
  EXPECT_FLOAT_EQ(d.maxSaglik, 110.f);
  const float w = 1.f * 1.08f * 1.13f;
  // Level 20 adds 20 / 200, a tenth, on top of the crystal factors: 1.2204 becomes about 1.3424.
  EXPECT_FLOAT_EQ(d.yurumeHizKatsayisi, w + w * 20.f / 200.f);
  EXPECT_FLOAT_EQ(d.yumrukHasarKatsayisi, 103.f);
  EXPECT_FLOAT_EQ(d.baltaHasarKatsayisi, 100.f);
  EXPECT_FLOAT_EQ(d.tabancaHasarKatsayisi, 105.f);
  EXPECT_FLOAT_EQ(d.bombaHasarKatsayisi, 101.f);
  EXPECT_FLOAT_EQ(d.pompaliHasarKatsayisi, 104.f);
  EXPECT_FLOAT_EQ(d.kritikSansi, 6.f);
}

TEST(SupportLoot, ByFinishedMatches) {
  // Ammunition shrinks by two for each finished match: 24 after 3, 22 after 4 and 12 after 9.
  // After 10 there is no support at all.
  auto p = DestekLootuPlani(3, false);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(p[0].silah);
  EXPECT_EQ(p[0].sablon, 2);
  EXPECT_FLOAT_EQ(p[0].mesafe, 3.25f);
  EXPECT_FALSE(p[1].silah);
  EXPECT_EQ(p[1].mermi, 24);
  EXPECT_FLOAT_EQ(p[1].mesafe, 5.8f);
  p = DestekLootuPlani(4, false);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].sablon, 1);
  EXPECT_FLOAT_EQ(p[0].mesafe, 3.5f);
  EXPECT_EQ(p[1].mermi, 22);
  EXPECT_NEAR(p[1].mesafe, 6.133f, 0.001f);
  EXPECT_TRUE(DestekLootuPlani(10, false).empty());
  // With true the weapon is left out and the ammunition becomes the first and only entry, so
  // callers cannot rely on index 1 for it.
  p = DestekLootuPlani(9, true);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_FALSE(p[0].silah);
  EXPECT_FLOAT_EQ(p[0].mesafe, 3.f + 2.8f);
  EXPECT_EQ(p[0].mermi, 12);
}

}  // namespace
}  // namespace game
