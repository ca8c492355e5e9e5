// Grenades on the damage arena with real Bullet: the blast's fall-off and victims, the flight's
// timing and its look-ahead line test, the throw with its last-grenade message, the range guard
// and a throw played from the fire trigger through the animator's events.
#include <cmath>

#include "fighters/DamageArena.h"
#include "platform/core/Layers.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace fighter_test {
namespace {

using Grenade = DamageArena;

TEST_F(Grenade, DamageFallsLinearlyToTheBlastsEdge) {
  struct Satir {
    float r;
    float hasar;
  };
  for (const Satir& s : {Satir{7.f, 0.f}, Satir{0.f, 30.f}, Satir{3.5f, 15.f}}) {
    SCOPED_TRACE(s.r);
    Yukle();
    auto* kurban = savascilar[3];
    const plat::Vector3 merkez(20.f, 0.f, 20.f);
    kurban->transform().SetPosition(merkez + plat::Vector3(s.r, 0.f, 0.f));
    ElBombasi* b = HazirBomba(oyuncu, merkez);
    b->patla();
    EXPECT_NEAR(kurban->saglik, 100.f - s.hasar, 1e-3f);
    EXPECT_FALSE(b->object()->activeSelf()) << "back to the pool";
    ASSERT_NE(b->efekt, nullptr);
    EXPECT_TRUE(b->efekt->activeSelf());
    EXPECT_NEAR(plat::Distance(b->efekt->transform().position(), merkez), 0.f, 1e-4f);
    EXPECT_EQ(oyuncu->patlayanBomba, 1);
  }
}

TEST_F(Grenade, VictimsFollowTheModeAndWhoseBombItIs) {
  struct Satir {
    const char* ad;
    int mod;
    bool yaratikBombasi;
    bool yaratikVurulur;
    std::array<bool, 4> savascilarVurulur;  // the player (the thrower of a fighter's grenade), rivals 1-3
    bool kopekVurulur;
  };
  const Satir satirlar[] = {
      {"fighter's grenade, mode 1", 1, false, true, {false, true, true, true}, false},
      {"fighter's grenade, mode 0", 0, false, true, {false, false, false, false}, false},
      {"fighter's grenade, mode 2", 2, false, true, {false, false, false, false}, false},
      {"creature's bomb", 1, true, false, {true, true, true, true}, true},
  };
  for (const Satir& s : satirlar) {
    SCOPED_TRACE(s.ad);
    Yukle(1, s.mod);
    // Everything within 2 m of the blast.
    const plat::Vector3 merkez(25.f, 0.f, 25.f);
    for (int i = 0; i < 4; ++i)
      savascilar[i]->transform().SetPosition(merkez + plat::Vector3(std::cos(i * 1.5f), 0.f, std::sin(i * 1.5f)) * 2.f);
    yaratik->transform().SetPosition(merkez + plat::Vector3(0.f, 0.f, -1.f));
    kopek->transform().SetPosition(merkez + plat::Vector3(-1.f, 0.f, 0.f));
    ElBombasi* b = HazirBomba(oyuncu, merkez);
    if (s.yaratikBombasi) {
      b->yaratikBombasi = true;
      b->bombayiAtan = yaratik->object();
    }
    b->patla();
    EXPECT_EQ(yaratik->saglik < 100.f, s.yaratikVurulur);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(savascilar[i]->saglik < 100.f, s.savascilarVurulur[i]) << kIsimler[i];
    EXPECT_EQ(kopek->saglik < 100.f, s.kopekVurulur);
  }
}

TEST_F(Grenade, ThePoolIsFourOnTheOwnersBulletLayerInPvP) {
  for (int mod : {1, 0}) {
    SCOPED_TRACE(mod);
    Yukle(1, mod);
    auto* rakip = savascilar[1];
    ASSERT_EQ(rakip->bombaHavuzu.size(), 4u);
    for (plat::Object* o : rakip->bombaHavuzu) {
      EXPECT_FALSE(o->activeSelf());
      auto* b = o->GetComponent<ElBombasi>();
      EXPECT_EQ(o->layer(), mod == 1 ? plat::Layers::NameToLayer("MermiDusman1") : 0);
      EXPECT_EQ(b->dusmanlar[0], mod == 1 ? oyuncu->object() : nullptr);
      ASSERT_NE(b->efekt, nullptr);
      EXPECT_FALSE(b->efekt->activeSelf());
      EXPECT_NE(b->patlamaEfektSes, nullptr);
    }
    EXPECT_EQ(oyuncu->bombaHavuzu[0]->layer(), mod == 1 ? plat::Layers::NameToLayer("MermiDostPvP") : 0);
    // Taken in turn from the second one on.
    EXPECT_EQ(rakip->HavuzdanBombaAl(), rakip->bombaHavuzu[1]);
    for (int i = 0; i < 3; ++i) rakip->HavuzdanBombaAl();
    EXPECT_EQ(rakip->HavuzdanBombaAl(), rakip->bombaHavuzu[1]);
  }
}

// A level throw of 10 m: T = 1.3086 flight units, about 1.007 s of game time.
TEST_F(Grenade, ALevelFlightTimesOutWithNothingUnderIt) {
  Yukle();
  Obj("Zemin")->SetActive(false);
  const plat::Vector3 bas(0.f, 1.2f, -20.f);
  ElBombasi* b = HazirBomba(oyuncu, bas);
  b->Target = bas + plat::Vector3(0.f, 0.f, 10.f);
  b->SimulasyonuBaslat();
  const float sure = PatlayanaKadar(b);
  EXPECT_FALSE(b->object()->activeSelf());
  // Stepped once a frame from the throw on: the 31st step at 30 fps passes T.
  EXPECT_GT(sure, 1.f);
  EXPECT_LT(sure, 1.007f + 1.f / 30.f + 1e-3f);
  const plat::Vector3 p = b->efekt->transform().position();
  EXPECT_NEAR(p.z, -10.f, 0.6f) << "it ends near the target";
}

TEST_F(Grenade, OverOpenGroundItBurstsInTheAirShortOfTheTarget) {
  for (float h : {0.8f, 1.2f, 1.6f}) {
    SCOPED_TRACE(h);
    Yukle();
    const plat::Vector3 bas(0.f, h, -20.f);
    ElBombasi* b = HazirBomba(oyuncu, bas);
    b->Target = bas + plat::Vector3(0.f, 0.f, 10.f);
    b->SimulasyonuBaslat();
    const float sure = PatlayanaKadar(b);
    const plat::Vector3 p = b->efekt->transform().position();
    EXPECT_GE(sure, 0.8f);
    EXPECT_LE(sure, 1.f);
    EXPECT_GE(p.y, 2.f);
    EXPECT_LE(p.y, 2.5f);
    EXPECT_LE(b->Target.z - p.z, 1.75f);  // up to about 1.7 m short
    EXPECT_GT(b->Target.z - p.z, 0.f);
  }
}

TEST_F(Grenade, AnObstacleOnThePathSetsItOff) {
  Yukle();
  // The wall (x -15.5 to -14.5, 8 m high) stands across a throw along x.
  const plat::Vector3 bas(-8.f, 1.2f, 0.f);
  ElBombasi* b = HazirBomba(oyuncu, bas);
  b->Target = plat::Vector3(-22.f, 1.2f, 0.f);
  b->SimulasyonuBaslat();
  PatlayanaKadar(b);
  const plat::Vector3 p = b->efekt->transform().position();
  EXPECT_GT(p.x, -15.5f) << "it never passes the wall";
  EXPECT_LT(p.x, -12.f);
}

TEST_F(Grenade, ATargetAtItsOwnPositionBurstsAtOnceOrOnTheFirstFrame) {
  Yukle();
  const plat::Vector3 bas(5.f, 1.f, -5.f);
  ElBombasi* b = HazirBomba(oyuncu, bas);
  b->Target = bas + plat::Vector3(0.01f, 0.f, 0.f);
  b->SimulasyonuBaslat();
  EXPECT_TRUE(b->object()->activeSelf());
  Frames(1);
  EXPECT_FALSE(b->object()->activeSelf()) << "d = 0.01 explodes on the first frame";

  b = HazirBomba(oyuncu, bas);
  b->Target = bas;
  b->SimulasyonuBaslat();
  EXPECT_FALSE(b->object()->activeSelf()) << "d = 0 explodes at once";
  EXPECT_EQ(oyuncu->patlayanBomba, 2);
}

TEST_F(Grenade, LeavingTheRangeBehindSetsItOffInTheAir) {
  Yukle();
  Obj("Zemin")->SetActive(false);
  const plat::Vector3 bas(0.f, 1.2f, -20.f);
  ElBombasi* b = HazirBomba(oyuncu, bas);
  b->menzil = 4.f;
  b->Target = bas + plat::Vector3(0.f, 0.f, 10.f);
  b->SimulasyonuBaslat();
  const float sure = PatlayanaKadar(b);
  const plat::Vector3 p = b->efekt->transform().position();
  EXPECT_LT(sure, 0.8f);
  EXPECT_GT(plat::Distance(p, bas), 4.4f);
  EXPECT_LT(plat::Distance(p, bas), 4.4f + 0.5f) << "within a frame's flight of 1.1 x range";
  EXPECT_GT(p.y, 2.f);
}

TEST_F(Grenade, TheLastGrenadeSaysSoAndEmptiesItsSlot) {
  plat::prefs::Secure().SetInt("SeciliDil", 1);
  Yukle();
  BombaEleAl(oyuncu, 1, savascilar[1]);
  oyuncu->ElBombasiYukle();
  EXPECT_TRUE(oyuncu->eldekiBombaGO->activeSelf());
  oyuncu->BombaAt();
  EXPECT_EQ(oyuncu->elbombasiSayisi, 0);
  EXPECT_EQ(oyuncu->aktifSilahMermiSayisi, 0);
  EXPECT_FALSE(oyuncu->eldekiBombaGO->activeSelf());
  EXPECT_EQ(oyuncu->slotlardakiSilahlar[0], "");
  EXPECT_EQ(oyuncu->bosSlotSayisi, 2);
  ASSERT_NE(oyuncu->tepeBariKonusmaTextMesh, nullptr);
  EXPECT_TRUE(oyuncu->tepeBariKBKapsayiciGO->activeSelf());
  EXPECT_EQ(oyuncu->tepeBariKonusmaTextMesh->text(), "Out of grenades");
  const plat::Vector4 renk = oyuncu->tepeBariKonusmaTextMesh->color;
  EXPECT_NEAR(renk.r, 1.f, 1e-4f);
  EXPECT_NEAR(renk.g, 90.f / 255.f, 1e-4f);
  // The grenade is on its way at the target's feet, 0.2 m up; the player sees it.
  plat::Object* uctu = oyuncu->bombaHavuzu[1];
  auto* b = uctu->GetComponent<ElBombasi>();
  EXPECT_TRUE(uctu->activeSelf());
  EXPECT_TRUE(b->Ucuyor());
  EXPECT_FALSE(b->meshlerGizli);
  EXPECT_NEAR(plat::Distance(b->Target, savascilar[1]->transform().position() + plat::Vector3(0.f, 0.2f, 0.f)), 0.f,
              1e-4f);
  EXPECT_FLOAT_EQ(b->bombaHasar, 30.f);
  EXPECT_FLOAT_EQ(b->etkiYaricapi, 7.f);
  EXPECT_FLOAT_EQ(b->itmeGucu, 3.f * 0.3f);
  EXPECT_EQ(b->bombayiAtan, oyuncu->object());
  EXPECT_EQ(oyuncu->atesEdilenSonRakipNokta, b->Target);

  // With none left the throw only clears the grenade slots.
  oyuncu->slotlardakiSilahlar[1] = "SM_Wep_Grenade_01";
  oyuncu->bosSlotSayisi = 1;
  oyuncu->BombaAt();
  EXPECT_EQ(oyuncu->slotlardakiSilahlar[1], "");
  EXPECT_FALSE(oyuncu->bombaHavuzu[2]->activeSelf());
}

TEST_F(Grenade, TheThrowLeadsAMovingTargetAndARivalFarFromThePlayerThrowsUnseen) {
  Yukle();
  auto* rakip = savascilar[3];
  auto* hedef = savascilar[1];
  rakip->oyuncuYakinda = false;  // 28 m off, where the near check would count it near
  BombaEleAl(rakip, 3, hedef);
  // The target's agent speed setting leads the throw, not its velocity: t = d / 12.
  hedef->kendiNMA->speed = 3.f;
  rakip->BombaAt();
  auto* b = rakip->bombaHavuzu[1]->GetComponent<ElBombasi>();
  const plat::Vector3 h = hedef->transform().position();
  const float t = plat::Distance(rakip->transform().position(), h) / 12.f;
  const plat::Vector3 beklenen = h + plat::Normalize(hedef->transform().forward()) * 3.f * t + plat::Vector3(0.f, 0.2f, 0.f);
  EXPECT_NEAR(plat::Distance(b->Target, beklenen), 0.f, 1e-3f);
  EXPECT_TRUE(b->meshlerGizli) << "a rival away from the player throws hidden";
  EXPECT_FALSE(rakip->bombaHavuzu[1]->GetComponentInChildren<plat::Renderer>(true)->enabled());
  EXPECT_EQ(rakip->elbombasiSayisi, 2);

  // Toward the player's moving fighter the lead is its forward x t alone.
  BombaEleAl(rakip, 3, oyuncu);
  oyuncu->joystickHizi = 1.f;
  rakip->BombaAt();
  b = rakip->bombaHavuzu[2]->GetComponent<ElBombasi>();
  const plat::Vector3 o = oyuncu->transform().position();
  const float t2 = plat::Distance(rakip->transform().position(), o) / 12.f;
  EXPECT_NEAR(plat::Distance(b->Target, o + plat::Normalize(oyuncu->transform().forward()) * t2 +
                                            plat::Vector3(0.f, 0.2f, 0.f)),
              0.f, 1e-3f);
}

TEST_F(Grenade, ACreaturesBombGrowsInTheHandAndHidesWithItsFuse) {
  Yukle();
  ElBombasi* b = HazirBomba(oyuncu, plat::Vector3(10.f, 1.f, 10.f));
  b->transform().SetLocalScale(plat::Vector3(0.1f));
  b->BuyutmeyiBaslat();
  Frames(12);
  // 3.5 a second on each axis until x reaches 1: eight steps of 1/30 s.
  EXPECT_GE(b->transform().localScale().x, 1.f);
  EXPECT_LT(b->transform().localScale().x, 1.f + 3.5f / 30.f);
  EXPECT_FLOAT_EQ(b->transform().localScale().y, b->transform().localScale().x);

  ASSERT_NE(b->particle, nullptr);
  ASSERT_EQ(b->renderers.size(), 1u);
  b->MeshleriGizle();
  EXPECT_TRUE(b->meshlerGizli);
  EXPECT_FALSE(b->renderers[0]->enabled());
  EXPECT_FALSE(b->particle->isPlaying());
  b->MeshleriGoster();
  EXPECT_TRUE(b->renderers[0]->enabled());
  EXPECT_TRUE(b->particle->isPlaying());
  // A hidden grenade's blast shows no particles.
  b->MeshleriGizle();
  b->patla();
  EXPECT_FALSE(b->efektParticle->isPlaying());
}

TEST_F(Grenade, TheDogJoinsAThrowAtACreatureInRange) {
  Yukle();
  oyuncu->kopekGO = kopek->object();
  oyuncu->kopekScript = kopek;
  // At a fighter: the dog stays out of it.
  BombaEleAl(oyuncu, 3, savascilar[1]);
  oyuncu->BombaAt();
  EXPECT_EQ(kopek->saldirilacak, nullptr);
  // At a creature 5.8 m away, in the grenade's 11 m.
  oyuncu->vurulacakRakip = yaratik->object();
  oyuncu->vurulacakOlanBirOyuncu = false;
  oyuncu->vurulacakRakipAI = yaratik;
  yaratik->yaricap = 1.5f;
  oyuncu->BombaAt();
  EXPECT_EQ(kopek->saldirilacak, yaratik->object());
  EXPECT_EQ(kopek->saldirilacakYaratikAI, yaratik);
  EXPECT_FLOAT_EQ(kopek->saldirilacakYaricap, 1.5f);
}

// The player aims at the standing rival 8 m ahead, the second one 3 m beyond it, and throws by
// the fire trigger: the grenade bursts in the air short of the nearer.
TEST_F(Grenade, AThrowByTheFireTriggerHurtsBothRivalsAndNotTheThrower) {
  Yukle(4);
  BombaEleAl(oyuncu, 3, savascilar[1]);
  oyuncu->animKontrol->SetFloat("Shot_ID", 7.f);
  oyuncu->animKontrol->SetTrigger("Shoot");
  RunSeconds(0.2f);
  EXPECT_TRUE(oyuncu->eldekiBombaGO->activeSelf()) << "in the hand from 0.15 s into the clip";
  EXPECT_EQ(oyuncu->elbombasiSayisi, 3);
  RunSeconds(2.5f);
  EXPECT_EQ(oyuncu->elbombasiSayisi, 2);
  EXPECT_EQ(oyuncu->patlayanBomba, 1);
  const float yakin = 100.f - savascilar[1]->saglik;
  const float uzak = 100.f - savascilar[2]->saglik;
  EXPECT_GE(yakin, 19.f);
  EXPECT_LE(yakin, 22.f);
  EXPECT_GE(uzak, 8.f);
  EXPECT_LE(uzak, 11.f);
  EXPECT_FLOAT_EQ(oyuncu->saglik, 100.f);
  EXPECT_FLOAT_EQ(savascilar[3]->saglik, 100.f);
  auto* b = oyuncu->bombaHavuzu[1]->GetComponent<ElBombasi>();
  const plat::Vector3 p = b->efekt->transform().position();
  EXPECT_GT(p.y, 1.f) << "above the ground";
  EXPECT_GT(8.f - p.z, 0.5f);
  EXPECT_LT(8.f - p.z, 2.5f);
}

}  // namespace
}  // namespace fighter_test
