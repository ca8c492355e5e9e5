// The creature and chest pools, the spawns, the deaths, ground equipment, the scheduler and the
// loot clean-up on the real island "Ada" with its navigation mesh and templates.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/creatures/YaratikAI.h"
#include "game/match/LootKontrol.h"
#include "match/MatchFixture.h"
#include "platform/core/Scene.h"
#include "platform/ui/Selectable.h"

namespace match_test {
namespace {

using game::LootKontrol;
using game::YaratikAI;

YaratikAI* AI(plat::Object* o) { return o ? o->GetComponent<YaratikAI>() : nullptr; }

// Spawned creatures in spawn order, then what waits in the pool: the pool as it was built.
std::vector<int> HavuzTurleri(const OyunYonetimi& m) {
  std::vector<int> v;
  for (auto* list : {&m.aktifYaratiklar, &m.yaratikHavuzu})
    for (plat::Object* o : *list)
      if (auto* y = AI(o); y && !y->sandik) v.push_back(y->YaratikNo);
  return v;
}

MatchLaunch Mod2(int boss) {
  MatchLaunch l = Mode(2, 0);
  l.boss = boss - 1;
  return l;
}

class Spawns : public MatchFixture {
 protected:
  // A second living rival switched off, so that no fighter's own moves change what a test sets.
  void Durdur(OyunYonetimi& m) {
    for (plat::Object* o : {m.dusmanKarakter1, m.dusmanKarakter2, m.dusmanKarakter3})
      if (o) o->SetActive(false);
  }
};

// ---------------------------------------------------------------------------------------------
// Content: one template per catalogue kind at its index, each marker kind placeable

TEST_F(Spawns, TheIslandHasATemplateForEveryKindAndPointsForEveryWaveKind) {
  auto& m = Launch(Mode(1, 0));
  ASSERT_FALSE(ArayuzYonetim::yaratiklarList.empty());  // the menu built the catalogue
  const auto& katalog = ArayuzYonetim::yaratiklarList;
  ASSERT_EQ(m.yaratiklar.size(), katalog.size());
  ASSERT_EQ(m.yaratiklar.size(), 47u);
  for (std::size_t k = 0; k < m.yaratiklar.size(); ++k) {
    SCOPED_TRACE(k);
    const YaratikAI* y = AI(m.yaratiklar[k]);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->YaratikNo, static_cast<int>(k));
    EXPECT_EQ(y->yaratikTier, katalog[k].tier);
    EXPECT_EQ(m.yaratiklar[k]->name(), katalog[k].oyunIciIsim);
    EXPECT_EQ(y->sandik, k == 2);
  }
  for (int satir = 1; satir <= 33; ++satir)
    for (int sutun = 0; sutun < 2; ++sutun) {
      const int tur = m.dalgaSpawnYaratiklari[static_cast<std::size_t>(satir)][static_cast<std::size_t>(sutun)];
      EXPECT_GE(m.yaratikNoluSpawnNoktalari[static_cast<std::size_t>(tur)].size(), 3u) << "kind " << tur;
    }
  ASSERT_EQ(m.bosslar.size(), 4u);
  for (int b = 1; b <= 4; ++b) EXPECT_EQ(AI(m.bosslar[static_cast<std::size_t>(b - 1)])->bossNum, b);
}

// ---------------------------------------------------------------------------------------------
// Pools

TEST_F(Spawns, ModeOnePoolFollowsTheWaveTableAndTheFirstSpawnsTakeItsFront) {
  auto& m = Launch(Mode(1, 0));
  const std::vector<int> turler = HavuzTurleri(m);
  ASSERT_EQ(turler.size(), 562u);
  EXPECT_EQ(std::vector<int>(turler.begin(), turler.begin() + 6), (std::vector<int>{15, 15, 15, 15, 15, 45}));
  EXPECT_EQ(std::vector<int>(turler.end() - 5, turler.end()), (std::vector<int>(5, 42)));
  // The first 80 came out in table order: rows 1, 2, 3 and on.
  EXPECT_EQ(m.yaratikSayisi, 80);
  EXPECT_EQ(m.aktifYaratiklar.size(), 80u);
  EXPECT_EQ(AI(m.aktifYaratiklar[6])->YaratikNo, 10);
  EXPECT_EQ(m.spawnTieri, 5);
  EXPECT_EQ(m.sandikHavuzu.size(), 4u);
  // Spawned creatures stand on their kinds' points, at least 8 from the player and 4 apart.
  const plat::Vector3 H = m.oyuncuKarakter->transform().position();
  for (std::size_t i = 0; i < m.aktifYaratiklar.size(); ++i) {
    plat::Object* a = m.aktifYaratiklar[i];
    EXPECT_TRUE(a->activeSelf());
    EXPECT_GE(glm::distance(a->transform().position(), H), 8.f);
    const auto& noktalar = m.yaratikNoluSpawnNoktalari[static_cast<std::size_t>(AI(a)->YaratikNo)];
    EXPECT_NE(std::find(noktalar.begin(), noktalar.end(), a->transform().position()), noktalar.end());
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(glm::distance(a->transform().position(), m.aktifYaratiklar[j]->transform().position()), 4.f);
  }
  // Every fighter can hit each of them; the pooled ones wait switched off, unmarked.
  for (auto* k : m.oyuncuKontrolculeri) EXPECT_EQ(k->vurulabilecekler.size(), 80u);
  for (plat::Object* o : m.yaratikHavuzu) {
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(AI(o)->meshlerGizli);
  }
}

TEST_F(Spawns, ModeTwoPoolHoldsTheBossRowsAndSpawnsNothingAtCreation) {
  const int beklenen[4] = {131, 208, 274, 324};
  for (int boss = 1; boss <= 4; ++boss) {
    SCOPED_TRACE(boss);
    OpenStores();
    StoreProfile();
    auto& m = Launch(Mod2(boss));
    ASSERT_EQ(m.bossNum, boss);
    EXPECT_EQ(m.yaratikHavuzu.size(), static_cast<std::size_t>(beklenen[boss - 1]));
    EXPECT_TRUE(m.aktifYaratiklar.empty());
    EXPECT_TRUE(m.sandikHavuzu.empty());
    if (boss == 2) {
      const std::vector<int> t = HavuzTurleri(m);
      EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 12),
                (std::vector<int>{36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 25, 25}));
    }
    // Mode 2 lengthens the range and keeps the factors of eight finished matches.
    YaratikAI* y = AI(m.yaratikHavuzu.front());
    const YaratikAI* sablon = AI(m.yaratiklar[static_cast<std::size_t>(y->YaratikNo)]);
    EXPECT_FLOAT_EQ(y->menzil, sablon->menzil * 1.4f);
    EXPECT_FLOAT_EQ(y->hiz, 0.75f * sablon->hiz);
  }
}

struct Olcek {
  int bitirme;
  int sonBoss;
  float hiz, hasar;
};

TEST_F(Spawns, PooledCreaturesAreScaledByFinishedMatchesAndDifficulty) {
  for (const Olcek& c : {Olcek{0, 0, 0.6f, 0.5f}, Olcek{7, 0, 0.7f, 0.64f}, Olcek{8, 4, 0.75f, 0.7f}}) {
    SCOPED_TRACE(c.bitirme);
    OpenStores();
    StoreProfile();
    plat::prefs::Secure().SetInt("OyunBitirmeSayisi", c.bitirme);
    MatchLaunch l = Mode(0, 0);
    l.boss = c.sonBoss;
    auto& m = Launch(l);
    // The first creature is kind 15, tier 1: speed x factor, health x 1.8, damage f x 0.3 x 0.4 x base + 1.
    YaratikAI* y = AI(m.aktifYaratiklar.front());
    const YaratikAI* s = AI(m.yaratiklar[15]);
    ASSERT_EQ(y->yaratikTier, 1);
    EXPECT_FLOAT_EQ(y->hiz, c.hiz * s->hiz);
    EXPECT_FLOAT_EQ(y->maxSaglik, 1.8f * s->maxSaglik);
    EXPECT_NEAR(y->vurusHasari, c.hasar * 0.12f * s->vurusHasari + 1.f, 1e-4f);
    EXPECT_EQ(y->kristalAtma, c.sonBoss >= 4);
    for (plat::Object* o : m.sandikHavuzu) EXPECT_FALSE(AI(o)->kristalAtma);
  }
}

// ---------------------------------------------------------------------------------------------
// Placement

struct Aralik {
  const char* ad;
  float yaratik;  // distance of another creature to the only point (0: none in play)
  float oyuncu;   // distance of the player
  bool konur;
};

TEST_F(Spawns, PlacementKeepsFourFromCreaturesAndEightFromThePlayer) {
  auto& m = Launch(Mode(1, 0));
  Durdur(m);
  const plat::Vector3 P(-60.f, 0.f, -80.f);
  for (const Aralik& c : {Aralik{"creature 3.9", 3.9f, 30.f, false}, Aralik{"creature 4.1", 4.1f, 30.f, true},
                          Aralik{"player 7.9", 0.f, 7.9f, false}, Aralik{"player 8.1", 0.f, 8.1f, true}}) {
    SCOPED_TRACE(c.ad);
    plat::Object* on = m.yaratikHavuzu.front();
    const int tur = AI(on)->YaratikNo;
    m.yaratikNoluSpawnNoktalari[static_cast<std::size_t>(tur)] = {P};
    std::vector<plat::Object*> eski = m.aktifYaratiklar;
    m.aktifYaratiklar.clear();
    plat::Object* komsu = eski.back();
    if (c.yaratik > 0.f) {
      komsu->transform().SetPosition(P + plat::Vector3(c.yaratik, 0.f, 0.f));
      m.aktifYaratiklar.push_back(komsu);
    }
    m.oyuncuKarakter->transform().SetPosition(P + plat::Vector3(0.f, 0.f, c.oyuncu));
    const std::size_t havuz = m.yaratikHavuzu.size();
    const int sayi = m.yaratikSayisi;
    m.YaratikSpawnla(0, 3);
    EXPECT_EQ(m.yaratikHavuzu.size(), havuz - (c.konur ? 1 : 0));
    EXPECT_EQ(m.yaratikSayisi, sayi + (c.konur ? 1 : 0));
    if (c.konur) {
      EXPECT_EQ(on->transform().position(), P);
      EXPECT_TRUE(on->activeSelf());
    } else {
      EXPECT_EQ(m.yaratikHavuzu.front(), on);  // the same creature is tried next time
      EXPECT_FALSE(on->activeSelf());
    }
    m.aktifYaratiklar = eski;
  }
}

struct Halka {
  const char* ad;
  bool ev, ikiKat;
  float en, cok;
};

TEST_F(Spawns, ModeTwoSpawnsOnARingAroundThePlayerOnTheNavMesh) {
  StoreProfile();
  auto& m = Launch(Mod2(1));
  auto* insan = m.oyuncuKarakterScript;
  ASSERT_NE(insan, nullptr);
  const plat::Vector3 H(0.f, 0.f, -20.f);
  for (const Halka& c : {Halka{"outside", false, false, 9.f, 18.f}, Halka{"house", true, false, 4.f, 12.f},
                         Halka{"two storeys", true, true, 4.f, 12.f}}) {
    SCOPED_TRACE(c.ad);
    for (int i = 0; i < 6; ++i) {
      m.oyuncuKarakter->transform().SetPosition(H);
      insan->evIcinde = c.ev;
      insan->evIkiKatli = c.ikiKat;
      plat::Object* on = m.yaratikHavuzu.front();
      m.YaratikSpawnla(0, 5);
      const plat::Vector3 p = on->transform().position();
      const float yatay = std::hypot(p.x - H.x, p.z - H.z);
      EXPECT_GE(yatay, c.en);
      EXPECT_LE(yatay, c.cok);
      EXPECT_NEAR(p.y, 0.5f, 0.2f);  // on the ground's mesh, half a metre up
      EXPECT_FLOAT_EQ(AI(on)->algiMesafesi, 1000.f);
      EXPECT_EQ(AI(on)->mod, "RakibeYaklas");
    }
  }
  EXPECT_EQ(m.geceGunduzAktifYaratikSayisi, 18);
  // Only the player can hit them.
  EXPECT_EQ(insan->vurulabilecekler.size(), 18u);
}

TEST_F(Spawns, TheBossComesToItsPointAndChestsTakeTheLastTier) {
  auto& m = Launch(Mode(1, 0));
  // The boss's point lies in the arena, whose navmesh the boss phase switches on.
  m.navMeshNormal->SetActive(false);
  m.navMeshBoss->SetActive(true);
  Frames(1);
  m.YaratikSpawnla(2, 1);
  ASSERT_NE(m.bossGO, nullptr);
  EXPECT_TRUE(m.bossGO->activeSelf());
  EXPECT_EQ(AI(m.bossGO)->bossNum, 2);
  EXPECT_LT(glm::distance(m.bossGO->transform().position(), m.bossSpawnPozisyonu), 2.5f);
  EXPECT_EQ(m.aktifYaratiklar.back(), m.bossGO);

  plat::Object* sandik = m.sandikHavuzu.front();
  const float taban = AI(m.yaratiklar[2])->maxSaglik;
  m.birikenSandikSpawni = 1;
  const int sayi = m.yaratikSayisi;
  m.SandikSpawnla();
  EXPECT_TRUE(sandik->activeSelf());
  EXPECT_EQ(AI(sandik)->yaratikTier, 5);
  EXPECT_FLOAT_EQ(AI(sandik)->maxSaglik, 31.25f * taban);
  EXPECT_EQ(m.yaratikSayisi, sayi + 1);
  EXPECT_EQ(m.birikenSandikSpawni, 0);
  EXPECT_EQ(sandik->transform().position(), m.sandikSpawnNoktalari[1]->transform().position());
  EXPECT_EQ(m.sandikHavuzu.size(), 3u);
}

// ---------------------------------------------------------------------------------------------
// Deaths

TEST_F(Spawns, CountedAndSummonedDeathsUnregister) {
  auto& m = Launch(Mode(1, 0));
  Durdur(m);
  ASSERT_EQ(m.beklenenYaratikSayisi, 80);
  ASSERT_EQ(m.yaratikSayisi, static_cast<int>(m.aktifYaratiklar.size()));
  plat::Object* olen = m.aktifYaratiklar[3];
  m.oyuncuKarakterScript->vurulacakRakip = olen;
  // Killed through its own damage entry: the creature tells the match.
  AI(olen)->mermiYe(1e6f, m.oyuncuKarakter, plat::Vector3(0.f), 0.f, 0.f, 0.f, 0.f, 0.f, "Tabanca");
  const int canli = static_cast<int>(m.aktifYaratiklar.size());
  EXPECT_EQ(m.yaratikSayisi, canli);
  EXPECT_EQ(m.beklenenYaratikSayisi, 64);  // 80 - 4 x 5 + 4, once and for good
  EXPECT_EQ(m.oyuncuKarakterScript->vurulacakRakip, nullptr);
  EXPECT_EQ(std::count(m.aktifYaratiklar.begin(), m.aktifYaratiklar.end(), olen), 0);
  for (auto* k : m.oyuncuKontrolculeri)
    EXPECT_EQ(std::count(k->vurulabilecekler.begin(), k->vurulabilecekler.end(), olen), 0);

  // A summoned creature: registered and unregistered, no count changes.
  plat::Object* minyon = m.yaratikHavuzu.back();
  minyon->SetActive(true);
  m.SpawnerSpawnladi(minyon);
  EXPECT_EQ(m.aktifYaratiklar.back(), minyon);
  EXPECT_EQ(m.oyuncuKontrolculeri[2]->vurulabilecekler.back(), minyon);
  m.beklenenYaratikSayisi = 70;
  m.YaratikOldu(minyon, nullptr, true);
  EXPECT_EQ(m.yaratikSayisi, canli);
  EXPECT_EQ(m.beklenenYaratikSayisi, 70);
  EXPECT_EQ(std::count(m.aktifYaratiklar.begin(), m.aktifYaratiklar.end(), minyon), 0);
  EXPECT_EQ(m.sayilanOlumSayisi, 1);
  EXPECT_EQ(m.cagrilanOlumSayisi, 1);
}

TEST_F(Spawns, ModeTwoDeathsMoveTheMoonAndTheLastOneEndsTheNight) {
  StoreProfile();
  auto& m = Launch(Mod2(1));
  plat::Object* ay = scene().CreateObject("aySlider");
  m.aySlider = ay->AddComponent<plat::Slider>();
  m.geceGunduzDalgaSirasi = 5;  // row 5: twelve creatures
  m.geceGunduzDalgasiSuruyor = true;
  for (int i = 0; i < 4; ++i) m.YaratikSpawnla(0, 5);
  std::vector<plat::Object*> gece = m.aktifYaratiklar;
  for (int i = 0; i < 3; ++i) m.YaratikOldu(gece[static_cast<std::size_t>(i)], m.oyuncuKarakter, false);
  EXPECT_FLOAT_EQ(m.aySlider->value(), 0.75f);
  EXPECT_EQ(m.geceGunduzAktifYaratikSayisi, 1);
  EXPECT_EQ(m.buGeceOldurulenYaratikSayisi, 3);
  // The expected count stays at or below 0: mode 2 never tops creatures up.
  EXPECT_LE(m.beklenenYaratikSayisi - m.yaratikSayisi, 0);
}

// ---------------------------------------------------------------------------------------------
// Ground equipment

struct Engel {
  const char* ad;
  int mod;
  int sinif;  // class of the item already lying there
  plat::Vector3 fark;
  bool bosYer;
};

TEST_F(Spawns, AnEquipmentPointIsFreeByClassDistanceAndFloor) {
  for (const Engel& c : {Engel{"same 6.5", 1, 0, {6.5f, 0.f, 0.f}, false}, Engel{"other 6.5", 1, 3, {6.5f, 0.f, 0.f}, true},
                         Engel{"same 7.1", 1, 0, {7.1f, 0.f, 0.f}, true}, Engel{"mode 2 at 2.9", 2, 1, {2.9f, 0.f, 0.f}, false},
                         Engel{"mode 2 at 3.1", 2, 1, {3.1f, 0.f, 0.f}, true},
                         Engel{"5 away, 3.2 up", 1, 0, {5.f, 3.2f, 0.f}, true}}) {
    SCOPED_TRACE(c.ad);
    OpenStores();
    StoreProfile();
    auto& m = Launch(c.mod == 2 ? Mod2(1) : Mode(1, 0));
    const plat::Vector3 P(-50.f, 0.f, -50.f);
    m.donanimSpawnNoktalari = {P};
    for (auto& l : m.aktifDonanimlar) l.clear();
    plat::Object* esya = scene().CreateObject("Esya");
    esya->transform().SetPosition(P + c.fark);
    m.aktifDonanimlar[static_cast<std::size_t>(c.sinif)].push_back(esya);
    const plat::Vector3 r = m.DonanimSpawnNoktasiBul(c.mod == 2 ? 1 : 0);
    EXPECT_EQ(r == P, c.bosYer);
    EXPECT_EQ(m.donanimSpawnNoktasiSira, 0);
  }
}

TEST_F(Spawns, SchedulerWorksOffOneSpawnPerStepInPriority) {
  auto& m = Launch(Mode(1, 0));
  Durdur(m);
  // Let the first steps settle what creation left pending.
  m.beklenenYaratikSayisi = m.yaratikSayisi;
  const int silahlar = static_cast<int>(m.aktifDonanimlar[0].size());
  m.birikenSilahSpawni = 1;
  m.beklenenYaratikSayisi = m.yaratikSayisi + 1;
  const int yaratiklar = m.yaratikSayisi;
  RunSeconds(0.34f);
  EXPECT_EQ(static_cast<int>(m.aktifDonanimlar[0].size()), silahlar + 1);
  EXPECT_EQ(m.yaratikSayisi, yaratiklar);
  // Then the creature: a step whose few random draws find no marker free enough tries again at
  // the next one.
  RunSeconds(0.35f);
  for (int adim = 0; adim < 10 && m.yaratikSayisi == yaratiklar; ++adim) RunSeconds(0.3f);
  EXPECT_EQ(m.yaratikSayisi, yaratiklar + 1);

  // A weapon without a free point holds back everything after it.
  const plat::Vector3 P(-50.f, 0.f, -50.f);
  m.donanimSpawnNoktalari = {P};
  plat::Object* engel = scene().CreateObject("Engel");
  engel->transform().SetPosition(P);
  m.aktifDonanimlar[0].push_back(engel);
  m.birikenSilahSpawni = 1;
  m.birikenMermiSpawni = 3;
  m.beklenenYaratikSayisi = m.yaratikSayisi + 3;
  const int mermiler = static_cast<int>(m.aktifDonanimlar[1].size());
  RunSeconds(1.5f);
  EXPECT_EQ(m.birikenSilahSpawni, 1);
  EXPECT_EQ(static_cast<int>(m.aktifDonanimlar[1].size()), mermiler);
  EXPECT_EQ(m.yaratikSayisi, yaratiklar + 1);

  // An empty weapon sub-pool: -50, so no further weapon in the match.
  for (int i = 0; i < 8; ++i) m.donanimHavuzu[static_cast<std::size_t>(i)].clear();
  for (auto& l : m.aktifDonanimlar) l.clear();
  m.SilahSpawnla();
  EXPECT_EQ(m.birikenSilahSpawni, -50);

  // Every tent holding a kit: nothing placed, the counter cleared.
  for (int i = 0; i < 4; ++i) m.SaglikCadirSpawnla();
  const std::size_t varolan = m.varolanDonanimlar.size();
  m.birikenSaglikCadirSpawni = 2;
  m.SaglikCadirSpawnla();
  EXPECT_EQ(m.varolanDonanimlar.size(), varolan);
  EXPECT_EQ(m.birikenSaglikCadirSpawni, 0);
}

TEST_F(Spawns, ModeTwoSchedulerNeverSpawnsACreature) {
  StoreProfile();
  auto& m = Launch(Mod2(1));
  m.birikenMermiSpawni = 2;
  RunSeconds(3.f);
  EXPECT_EQ(m.yaratikSayisi, 0);
  EXPECT_TRUE(m.aktifYaratiklar.empty());
  EXPECT_EQ(m.birikenMermiSpawni, 0);
}

// ---------------------------------------------------------------------------------------------
// Clean-up

plat::Object* Yere(OyunYonetimi& m, int liste, const plat::Vector3& p) {
  auto& havuz = m.donanimHavuzu[static_cast<std::size_t>(liste)];
  EXPECT_FALSE(havuz.empty());
  plat::Object* o = havuz.front();
  havuz.erase(havuz.begin());
  o->transform().SetPosition(p);
  o->SetActive(true);
  m.varolanDonanimlar.push_back(o);
  m.aktifDonanimlar[static_cast<std::size_t>(o->GetComponent<LootKontrol>()->lootSinif)].push_back(o);
  return o;
}

TEST_F(Spawns, CleanUpRemovesWhatEveryoneOutgrewAndDimsWhatOnlyThePlayerDid) {
  auto& m = Launch(Mode(1, 0));
  Durdur(m);
  auto* insan = m.oyuncuKontrolculeri[0];
  for (auto* k : m.oyuncuKontrolculeri) k->zirhBoy = 1;
  insan->zirhBoy = 2;
  insan->tabancaBoy = 2;
  m.oyuncuKontrolculeri[1]->zirhBoy = 0;
  plat::Object* zirh = Yere(m, 14, {-80.f, 0.f, 80.f});
  plat::Object* zirhGizli = Yere(m, 14, {-70.f, 0.f, 80.f});
  zirhGizli->GetComponent<LootKontrol>()->efektKapali = true;
  plat::Object* tabanca0 = Yere(m, 1, {80.f, 0.f, 80.f});
  plat::Object* tabanca1 = Yere(m, 2, {80.f, 0.f, 70.f});
  plat::Object* tabanca2 = Yere(m, 3, {80.f, 0.f, 60.f});
  ASSERT_EQ(zirh->name(), "LootZirh0(Clone)");
  ASSERT_EQ(tabanca1->name(), "LootTabanca1(Clone)");

  RunSeconds(0.6f);
  const int kare = static_cast<int>(m.varolanDonanimlar.size()) + 10;
  Frames(kare);
  auto* lk = zirh->GetComponent<LootKontrol>();
  EXPECT_TRUE(lk->gereksiz);
  EXPECT_TRUE(zirh->activeSelf());
  EXPECT_FALSE(lk->parlaklikEfekt->activeSelf());
  EXPECT_TRUE(lk->gereksizAltlikEfekt->activeSelf());
  // Hidden: the glow goes off, the base effect stays off.
  EXPECT_FALSE(zirhGizli->GetComponent<LootKontrol>()->gereksizAltlikEfekt->activeSelf());
  // The player's outgrown pistols go at once, whatever the rivals carry.
  EXPECT_FALSE(tabanca0->activeSelf());
  EXPECT_FALSE(tabanca1->activeSelf());
  EXPECT_TRUE(tabanca2->activeSelf());
  EXPECT_EQ(std::count(m.varolanDonanimlar.begin(), m.varolanDonanimlar.end(), tabanca0), 0);

  // The rival without armour dies: every living fighter has outgrown it.
  m.oyuncuKontrolculeri[1]->olu = true;
  RunSeconds(0.6f);
  Frames(kare);
  EXPECT_FALSE(zirh->activeSelf());
  EXPECT_EQ(std::count(m.varolanDonanimlar.begin(), m.varolanDonanimlar.end(), zirh), 0);
  EXPECT_EQ(std::count(m.aktifDonanimlar[3].begin(), m.aktifDonanimlar[3].end(), zirh), 0);
}

// ---------------------------------------------------------------------------------------------
// Creatures sent to the player

TEST_F(Spawns, OneWanderingCreatureIsSentToThePlayerEveryEightSeconds) {
  auto& m = Launch(Mode(1, 0));
  Durdur(m);
  auto gonderilenler = [&] {
    int n = 0;
    for (plat::Object* o : m.aktifYaratiklar) n += AI(o)->oyuncuyaYonlendirildi ? 1 : 0;
    return n;
  };
  // A chest and the boss stand closest to the player: neither is ever sent.
  const plat::Vector3 H = m.oyuncuKarakter->transform().position();
  m.birikenSandikSpawni = 1;
  m.SandikSpawnla();
  m.YaratikSpawnla(1, 1);
  plat::Object* sandik = m.aktifYaratiklar[m.aktifYaratiklar.size() - 2];
  plat::Object* boss = m.aktifYaratiklar.back();
  auto gezdir = [&] {
    for (plat::Object* o : m.aktifYaratiklar) AI(o)->mod = "Gezinme";
    sandik->transform().SetPosition(H + plat::Vector3(1.f, 0.f, 0.f));
    boss->transform().SetPosition(H + plat::Vector3(0.f, 0.f, 1.5f));
  };
  gezdir();
  RunSeconds(1.9f);
  EXPECT_EQ(gonderilenler(), 0);
  gezdir();
  RunSeconds(0.2f);
  EXPECT_EQ(gonderilenler(), 1);
  gezdir();
  RunSeconds(7.7f);
  EXPECT_EQ(gonderilenler(), 1);
  gezdir();
  RunSeconds(0.3f);
  EXPECT_EQ(gonderilenler(), 2);
  // The third pick takes another creature, never one already sent.
  gezdir();
  RunSeconds(8.f);
  EXPECT_EQ(gonderilenler(), 3);
  EXPECT_EQ(m.oyuncuyaGonderilenSayisi, 3);
  EXPECT_FALSE(AI(sandik)->oyuncuyaYonlendirildi);
  EXPECT_FALSE(AI(boss)->oyuncuyaYonlendirildi);
}

}  // namespace
}  // namespace match_test
