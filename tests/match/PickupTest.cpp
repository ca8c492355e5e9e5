// Pickups and ground equipment on the real island: the drop flight at 30 frames a second, the
// magnet and the collection through real trigger contacts, the hide pairs, the spin check and
// support ammunition.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/creatures/Tabuk.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/LootDusme.h"
#include "game/match/LootKontrol.h"
#include "game/match/OkKopru.h"
#include "game/match/PowerUpDondurme.h"
#include "game/match/PowerUpKontrol.h"
#include "match/MatchFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace match_test {
namespace {

using game::KarakterKontrolcu;
using game::LootDusme;
using game::LootKontrol;
using game::PowerUpKontrol;

KarakterKontrolcu& K(plat::Object* o) { return *o->GetComponent<KarakterKontrolcu>(); }

void Koy(plat::Object* o, glm::vec3 p) { o->transform().SetPosition(p); }

class Pickups : public MatchFixture {
 protected:
  OyunYonetimi& Ada() {
    auto& m = Launch(Mode(1, 0));
    Frames(1);
    return m;
  }

  // A pickup as a dying creature drops it: taken, placed, switched on, collider off.
  static PowerUpKontrol& Birak(OyunYonetimi& m, glm::vec3 nerede, int miktar = 7) {
    plat::Object* o = m.HavuzdanXpLootAl();
    auto* pk = o->GetComponent<PowerUpKontrol>();
    pk->miktar = miktar;
    o->transform().SetPosition(nerede);
    o->SetActive(true);
    o->GetComponent<plat::Collider>()->SetEnabled(false);
    return *pk;
  }
};

TEST_F(Pickups, DropFlightAtThirtyFramesASecond) {
  auto& m = Ada();
  const glm::vec3 p(60.f, 0.4f, 10.f);
  PowerUpKontrol& pk = Birak(m, p);
  auto* ld = pk.GetComponent<LootDusme>();
  auto* c = pk.GetComponent<plat::Collider>();
  ld->SimulasyonuBaslat(p + glm::vec3(10.f, 0.f, 0.f));

  int hareket = 0;
  float tepe = 0.f;
  glm::vec3 onceki = pk.transform().position();
  for (int kare = 1; kare <= 32; ++kare) {
    Frames(1);
    const glm::vec3 q = pk.transform().position();
    if (q != onceki) {
      ++hareket;
      EXPECT_NEAR(q.x - onceki.x, 0.3163f, 0.001f) << kare;
    }
    EXPECT_FLOAT_EQ(q.z, p.z);
    tepe = std::max(tepe, q.y - p.y);
    onceki = q;
    ASSERT_FALSE(c->enabled()) << "landed early, frame " << kare;
    ASSERT_FALSE(pk.dusmeTamamlandi);
  }
  EXPECT_EQ(hareket, 32);
  Frames(1);  // the 33rd frame, 1.1 s: landed where the last move left it
  EXPECT_TRUE(c->enabled());
  EXPECT_TRUE(pk.dusmeTamamlandi);
  const glm::vec3 son = pk.transform().position();
  EXPECT_EQ(son, onceki);
  EXPECT_NEAR(son.x - p.x, 10.12f, 0.01f);
  EXPECT_NEAR(son.y - p.y, 0.17f, 0.01f);
  EXPECT_NEAR(tepe, 2.30f, 0.01f);

  // A flight onto its own starting point ends the next frame without moving.
  PowerUpKontrol& sifir = Birak(m, {60.f, 0.4f, -10.f});
  sifir.GetComponent<LootDusme>()->SimulasyonuBaslat(sifir.transform().position());
  EXPECT_FALSE(sifir.GetComponent<plat::Collider>()->enabled());
  Frames(1);
  EXPECT_TRUE(sifir.GetComponent<plat::Collider>()->enabled());
  EXPECT_TRUE(sifir.dusmeTamamlandi);
  EXPECT_EQ(sifir.transform().position(), glm::vec3(60.f, 0.4f, -10.f));
}

// One row: where the fighters and a chicken stand, who is dead, and what the magnet and the
// collection do with a pickup at the centre.
struct MiknatisSatiri {
  const char* ad;
  std::function<void(OyunYonetimi&, plat::Object* tavuk)> kur;
  bool ucus;         // dropped with a flight (else placed, never landed)
  int hedef;         // 0-3 the fighter, 4 the chicken, -1 none
  int alan;          // fighter slot whose experience grows, -1 none
  bool toplandi;
  bool tavukBiliniyor = false;  // the chicken is in the list from an earlier search
};

void PrintTo(const MiknatisSatiri& s, std::ostream* os) { *os << s.ad; }

class MagnetTable : public Pickups, public ::testing::WithParamInterface<MiknatisSatiri> {};

const glm::vec3 kMerkez(60.f, 0.4f, 40.f);

TEST_P(MagnetTable, ChoosesAndCollects) {
  const MiknatisSatiri& s = GetParam();
  auto& m = Ada();
  plat::Object* const savascilar[4] = {m.oyuncuKarakter, m.dusmanKarakter1, m.dusmanKarakter2, m.dusmanKarakter3};
  // Out of reach unless the row brings them in.
  for (int i = 0; i < 4; ++i) Koy(savascilar[i], {-60.f + 8.f * static_cast<float>(i), 0.f, -60.f});
  plat::Object* tavuk = scene().CreateObject("Tabuk");
  tavuk->SetTag("Tabuk");
  tavuk->AddComponent<game::Tabuk>()->sahip = m.dusmanKarakter2;
  tavuk->AddComponent<plat::SphereCollider>()->radius = 0.3f;
  Koy(tavuk, {-60.f, 0.f, 60.f});
  s.kur(m, tavuk);

  PowerUpKontrol& pk = Birak(m, kMerkez, 9);
  if (s.tavukBiliniyor) pk.tabuklar = {tavuk};
  if (s.ucus) pk.GetComponent<LootDusme>()->SimulasyonuBaslat(kMerkez);
  // Otherwise the chickens are found on a pass that starts on a frame counted in threes; a few
  // passes in three seconds.
  plat::Object* secilen = nullptr;
  for (int kare = 0; kare < 90 && pk.object()->activeSelf(); ++kare) {
    Frames(1);
    if (pk.yakinRakipVar && !secilen) secilen = pk.yakinRakip.Get();
  }
  plat::Object* beklenen = s.hedef < 0 ? nullptr : (s.hedef == 4 ? tavuk : savascilar[s.hedef]);
  EXPECT_EQ(secilen, beklenen) << (secilen ? secilen->name() : "none");
  EXPECT_EQ(!pk.object()->activeSelf(), s.toplandi);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(K(savascilar[i]).varolanXp, i == s.alan ? 9 : 0) << i;
  if (!s.ucus) {
    EXPECT_EQ(pk.transform().position(), kMerkez);
  }
}

const glm::vec3 kYakin1 = kMerkez + glm::vec3(3.f, -0.4f, 0.f);
const glm::vec3 kYakin2 = kMerkez + glm::vec3(-3.5f, -0.4f, 0.f);
const glm::vec3 kTavukYeri = kMerkez + glm::vec3(0.f, -0.4f, 2.5f);

INSTANTIATE_TEST_SUITE_P(
    Rows, MagnetTable,
    ::testing::Values(
        MiknatisSatiri{"fighter_order_wins",
                       [](OyunYonetimi& m, plat::Object*) {
                         Koy(m.dusmanKarakter1, kYakin1);
                         Koy(m.oyuncuKarakter, kYakin2);
                       },
                       true, 0, 0, true},
        MiknatisSatiri{"chicken_wins_over_both",
                       [](OyunYonetimi& m, plat::Object* tavuk) {
                         Koy(m.dusmanKarakter1, kYakin1);
                         Koy(m.oyuncuKarakter, kYakin2);
                         Koy(tavuk, kTavukYeri);
                       },
                       true, 4, 2, true, true},
        MiknatisSatiri{"too_high_above_is_not_near",
                       [](OyunYonetimi& m, plat::Object*) {
                         Koy(m.oyuncuKarakter, kMerkez + glm::vec3(0.f, 2.5f, 0.f));
                         Koy(m.dusmanKarakter3, kYakin1);
                       },
                       true, 3, 3, true},
        MiknatisSatiri{"dead_fighter_skipped_and_collects_nothing",
                       [](OyunYonetimi& m, plat::Object*) {
                         K(m.oyuncuKarakter).olu = true;
                         Koy(m.oyuncuKarakter, kMerkez + glm::vec3(0.f, -0.4f, 0.f));
                         Koy(m.dusmanKarakter1, kYakin1);
                       },
                       true, 1, 1, true},
        MiknatisSatiri{"owner_dead_chicken_chosen_collects_nothing",
                       [](OyunYonetimi& m, plat::Object* tavuk) {
                         K(m.dusmanKarakter2).olu = true;
                         Koy(tavuk, kTavukYeri);
                       },
                       true, 4, -1, false},
        MiknatisSatiri{"not_landed_never_pulled",
                       [](OyunYonetimi& m, plat::Object*) { Koy(m.oyuncuKarakter, kYakin1); }, false, -1, -1, false},
        MiknatisSatiri{"nobody_near_stays_still", [](OyunYonetimi&, plat::Object*) {}, true, -1, -1, false}),
    [](const ::testing::TestParamInfo<MiknatisSatiri>& i) { return std::string(i.param.ad); });

TEST_F(Pickups, PickupKindsGoToTheirOwnCounts) {
  auto& m = Ada();
  auto& oyuncu = K(m.oyuncuKarakter);
  oyuncu.xpLootKatsayisi = 1.5f;
  oyuncu.maxSaglik = 100.f;
  oyuncu.saglik = 95.f;
  // Experience first, ties to even: 1.5 x 5 = 7.5 gives 8.
  oyuncu.PowerUpAl(false, true, true, true, 5, nullptr);
  EXPECT_EQ(oyuncu.varolanXp, 8);
  EXPECT_EQ(oyuncu.toplananPara, 0);
  oyuncu.PowerUpAl(true, false, true, false, 20, nullptr);
  EXPECT_FLOAT_EQ(oyuncu.saglik, 100.f);
  EXPECT_EQ(oyuncu.toplananPara, 0);
  oyuncu.PowerUpAl(false, false, true, true, 12, nullptr);
  EXPECT_EQ(oyuncu.toplananPara, 12);
  EXPECT_EQ(oyuncu.toplananKristal, 0);
  oyuncu.PowerUpAl(false, false, false, true, 2, nullptr);
  EXPECT_EQ(oyuncu.toplananKristal, 2);

  // A gold pickup walked into by the player, through its trigger.
  plat::Object* para = m.HavuzdanParaLootAl();
  para->GetComponent<PowerUpKontrol>()->miktar = 25;
  para->transform().SetPosition(m.oyuncuKarakter->transform().position() + glm::vec3(0, 0.5f, 0));
  para->SetActive(true);
  para->GetComponent<plat::Collider>()->SetEnabled(true);
  Frames(3);
  EXPECT_FALSE(para->activeSelf());
  EXPECT_EQ(oyuncu.toplananPara, 37);
}

TEST_F(Pickups, SupportAmmunitionPostsOnlyForThePlayer) {
  auto& m = Ada();
  game::web::Gonderilenler() = {};
  auto yerlestir = [&](plat::Object* kim) {
    plat::Object* o = m.donanimHavuzu[8].back();
    m.donanimHavuzu[8].pop_back();
    auto* lk = o->GetComponent<LootKontrol>();
    lk->destekLootu = true;
    lk->oyunYonetimiScript = &m;
    o->transform().SetPosition(kim->transform().position());
    o->SetActive(true);
    Frames(3);
  };
  yerlestir(m.dusmanKarakter1);
  EXPECT_TRUE(game::web::Gonderilenler().eylemler.empty());
  yerlestir(m.oyuncuKarakter);
  EXPECT_EQ(game::web::Gonderilenler().eylemler, (std::vector<std::string>{"desteklootumermi"}));
  // A support weapon is no ammunition: no notice.
  plat::Object* silah = m.donanimHavuzu[1].back();
  silah->GetComponent<LootKontrol>()->destekLootu = true;
  silah->GetComponent<LootKontrol>()->oyunYonetimiScript = &m;
  silah->transform().SetPosition(m.oyuncuKarakter->transform().position());
  silah->SetActive(true);
  Frames(3);
  EXPECT_EQ(game::web::Gonderilenler().eylemler.size(), 1u);
}

TEST_F(Pickups, HidePairsPickupOnAChangeEquipmentEveryCall) {
  auto& m = Ada();
  // The pickup acts only when its state changes.
  plat::Object* xp = m.HavuzdanXpLootAl();
  xp->SetActive(true);
  auto* pk = xp->GetComponent<PowerUpKontrol>();
  ASSERT_NE(pk->gizlenecekMesh, nullptr);
  ASSERT_NE(pk->gizlenecekParticle, nullptr);
  pk->MeshleriGoster();
  EXPECT_TRUE(pk->gizlenecekMesh->enabled());
  pk->MeshleriGizle();
  EXPECT_TRUE(pk->meshlerGizli);
  EXPECT_FALSE(pk->gizlenecekMesh->enabled());
  EXPECT_FALSE(pk->gizlenecekParticle->activeSelf());
  pk->gizlenecekMesh->SetEnabled(true);
  pk->MeshleriGizle();
  EXPECT_TRUE(pk->gizlenecekMesh->enabled());
  pk->MeshleriGoster();
  pk->gizlenecekParticle->SetActive(false);
  pk->MeshleriGoster();
  EXPECT_FALSE(pk->gizlenecekParticle->activeSelf());

  // Equipment acts on every call, on the glow in use.
  auto* lk = m.donanimHavuzu[4].back()->GetComponent<LootKontrol>();
  lk->object()->SetActive(true);
  lk->MeshleriGizle();
  EXPECT_TRUE(lk->efektKapali);
  EXPECT_FALSE(lk->lootAtac->activeSelf());
  EXPECT_FALSE(lk->parlaklikEfekt->activeSelf());
  lk->lootAtac->SetActive(true);
  lk->MeshleriGizle();
  EXPECT_FALSE(lk->lootAtac->activeSelf());
  lk->gereksiz = true;
  lk->MeshleriGoster();
  EXPECT_FALSE(lk->efektKapali);
  EXPECT_TRUE(lk->lootAtac->activeSelf());
  EXPECT_TRUE(lk->gereksizAltlikEfekt->activeSelf());
  EXPECT_FALSE(lk->parlaklikEfekt->activeSelf());
  // A health pack leaves its glow alone.
  auto* saglik = m.donanimHavuzu[20].back()->GetComponent<LootKontrol>();
  saglik->object()->SetActive(true);
  saglik->MeshleriGizle();
  EXPECT_FALSE(saglik->lootAtac->activeSelf());
  EXPECT_TRUE(saglik->parlaklikEfekt->activeSelf());
}

TEST_F(Pickups, HealthPackSpinsOnlyNearThePlayer) {
  auto& m = Ada();
  const glm::vec3 oyuncu = m.oyuncuKarakter->transform().position();
  plat::Object* paket = m.donanimHavuzu[20].back();
  auto* lk = paket->GetComponent<LootKontrol>();
  auto* donme = lk->dondurmeScript;
  // Off the line to any rival's start point, where a rival would take the pack.
  paket->transform().SetPosition(oyuncu + glm::vec3(0.6f, 0.f, 0.8f) * 41.f);
  paket->SetActive(true);
  EXPECT_FALSE(donme->enabled());
  Frames(1);
  paket->transform().SetPosition(oyuncu + glm::vec3(0.6f, 0.f, 0.8f) * 39.f);
  Frames(45);
  EXPECT_FALSE(donme->enabled());  // the next check is 2 s after the first
  Frames(16);
  ASSERT_TRUE(donme->enabled());
  const float once = donme->transform().localEulerAngles().y;
  Frames(1);
  EXPECT_NEAR(donme->transform().localEulerAngles().y - once, 350.f / 30.f, 0.01f);

  // Taken: a tent kit goes back to its pool off and out of its tent, any other pack the other way.
  plat::Object* cadir = m.saglikHavuzuCadir[0];
  cadir->SetParent(m.saglikSpawnNoktalariCadir[0]);
  cadir->SetActive(true);
  cadir->GetComponent<LootKontrol>()->HavuzModu();
  EXPECT_FALSE(cadir->activeSelf());
  EXPECT_EQ(cadir->parent(), nullptr);
  lk->YokOl();
  EXPECT_FALSE(paket->activeSelf());
  EXPECT_EQ(paket->parent(), nullptr);
}

TEST_F(Pickups, ArrowEffectStopsEmittingAtFiveSecondsAndGoesAtTen) {
  Ada();
  plat::Object* ok = scene().CreateObject("OkEfekti");
  auto* ps = ok->AddComponent<plat::ParticleSystem>();
  plat::Object* iz = scene().CreateObject("Iz", ok);
  auto* izPs = iz->AddComponent<plat::ParticleSystem>();
  ok->AddComponent<game::OkKopru>();
  plat::Ref<plat::Object> ref(ok);
  ps->Play();
  RunSeconds(4.9f);
  EXPECT_TRUE(ps->isEmitting());
  RunSeconds(0.2f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(izPs->isEmitting());
  RunSeconds(4.8f);
  EXPECT_TRUE(ref);
  RunSeconds(0.2f);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace match_test
