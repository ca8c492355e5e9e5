// The creature's creation, set-up, pools, re-initialisation and hiding on the real templates.
#include <gtest/gtest.h>

#include "creatures/CreatureArena.h"
#include "game/creatures/TepeBariGenel.h"
#include "game/fighters/MermiDavranis.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace creature_test {
namespace {

using game::MermiDavranis;

// Adds nothing to CreatureArena and mainly gives these tests their own suite name. Every test
// calls Yukle first, then gets its creatures through Ciplak, Havuzla, Yarat or a summoner's pool,
// and reads their public fields directly. Where an effect needs time, the test runs frames before
// it looks; otherwise the value must already be there when the creation call returns.
class CreatureCore : public CreatureArena {};

// A bare creature made switched off, so its capsule and kind can be set before it wakes.
YaratikAI* Ciplak(plat::Scene& s, int eksen, float r, float h, float olcekX, float editor, bool menzilli,
                  float menzil) {
  // The object is made active, so it has to be switched off before any component is added;
  // otherwise the creature would wake with default values and not with those of the test.
  plat::Object* o = s.CreateObject("Ciplak");
  o->SetActive(false);
  o->transform().SetLocalScale(plat::Vector3(olcekX, 1.f, 1.f));
  auto* c = o->AddComponent<plat::CapsuleCollider>();
  c->direction = eksen;
  c->radius = r;
  c->height = h;
  auto* y = o->AddComponent<YaratikAI>();
  y->yaricap = editor;
  y->menzilli = menzilli;
  y->menzil = menzil;
  // Everything the creature reads while waking must be set above this line. The tests look at the
  // radius, the capsule and the attack distances right after this helper returns, with no frame
  // run in between.
  o->SetActive(true);
  return y;
}

// Covers how the radius is chosen. With capsule axis 0 the editor's value is kept but held between
// 1.5 and 3.5, so 1.0 gives 1.5, 2.7 stays and 5 gives 3.5. With axes 1 and 2 the editor's value
// is 0 and the radius comes from the capsule, under the same limits: a capsule radius of 0.2 on
// axis 1 still gives 1.5.
TEST_F(CreatureCore, RadiusFromTheCapsuleClampedAndTheAttackDistancesFollowIt) {
  Yukle();
  // The last row repeats the first with the x scale raised from 1 to 1.5, and the radius grows
  // from 1.6 to 2.0, so the object's scale takes part in the calculation.
  struct Durum {
    int eksen;
    float r, h, olcek, editor, beklenen;
  } durumlar[] = {
      {1, 0.5f, 2.f, 1.f, 0.f, 1.6f}, {1, 0.2f, 2.f, 1.f, 0.f, 1.5f}, {2, 0.5f, 2.f, 1.f, 0.f, 3.5f},
      {0, 0.5f, 2.f, 1.f, 1.0f, 1.5f}, {0, 0.5f, 2.f, 1.f, 2.7f, 2.7f}, {0, 0.5f, 2.f, 1.f, 5.f, 3.5f},
      {1, 0.5f, 2.f, 1.5f, 0.f, 2.0f},
  };
  for (const Durum& d : durumlar) {
    YaratikAI* y = Ciplak(scene(), d.eksen, d.r, d.h, d.olcek, d.editor, false, 0.f);
    EXPECT_NEAR(y->yaricap, d.beklenen, 1e-5f) << "axis " << d.eksen << " r " << d.r << " editor " << d.editor;
    // Waking also shrinks the collider to 0.8 of its set size: a radius of 0.5 becomes 0.4 and a
    // height of 2 becomes 1.6. The expected values therefore start from the table and not from the
    // collider.
    EXPECT_NEAR(y->kapsul->radius, 0.8f * d.r, 1e-6f);
    EXPECT_NEAR(y->kapsul->height, 0.8f * d.h, 1e-6f);
  }
  // Axis 0 with an editor value of 2 fixes the radius at exactly 2, which lies inside the limits,
  // so the melee distances of 4 and 2.3 can be checked against a known radius.
  YaratikAI* yakinci = Ciplak(scene(), 0, 0.5f, 2.f, 1.f, 2.f, false, 0.f);
  EXPECT_FLOAT_EQ(yakinci->maxSaldiriMesafesi, 4.f);
  EXPECT_FLOAT_EQ(yakinci->minSaldiriMesafesi, 2.3f);
  // For a ranged creature the distances come from its range: 20 gives a farthest attack distance
  // of 20 and a nearest of 13, whatever its radius turned out to be.
  YaratikAI* menzilli = Ciplak(scene(), 1, 0.5f, 2.f, 1.f, 0.f, true, 20.f);
  EXPECT_FLOAT_EQ(menzilli->maxSaldiriMesafesi, 20.f);
  EXPECT_FLOAT_EQ(menzilli->minSaldiriMesafesi, 13.f);
  EXPECT_EQ(menzilli->atesEtmeSapmaRandomu, plat::Vector3(0.f));
  EXPECT_EQ(menzilli->yaklasmaSapmaRandomu, plat::Vector3(0.f));
  // Sight rays pass bullets, triggers, creatures, dogs, pickups and pets.
  for (int k : {6, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21}) EXPECT_EQ(menzilli->rakipGormeMaskesi & (1 << k), 0) << k;
  // The other half of the mask check. These layers must stay in the mask, so a mask of zero, which
  // would pass the loop above, fails here.
  for (int k : {0, 3, 7, 14, 17, 22}) EXPECT_NE(menzilli->rakipGormeMaskesi & (1 << k), 0) << k;
}

TEST_F(CreatureCore, PoolsOfEachFamilyAndTheirProjectilesAreSetUpOnce) {
  Yukle();
  YaratikAI* boss3 = Havuzla("TestBoss3");
  EXPECT_EQ(boss3->mermiHavuzu.size(), 6u);
  EXPECT_EQ(boss3->goktenInenDecalList.size(), 6u);
  ASSERT_NE(boss3->golemGudumluMermi, nullptr);
  // Being neither a template nor active shows that the missile is a scene copy made ahead of time
  // and kept switched off until it is fired.
  EXPECT_FALSE(boss3->golemGudumluMermi->isTemplate());
  EXPECT_FALSE(boss3->golemGudumluMermi->activeSelf());
  auto* fuze = boss3->golemGudumluMermi->GetComponent<MermiDavranis>();
  EXPECT_FLOAT_EQ(fuze->mermiHiz, 5.f);
  EXPECT_TRUE(fuze->gudumlu);
  // The homing missile hits for twice the creature's own damage, while the ordinary pooled
  // projectiles of the ranged creature further down carry it unchanged.
  EXPECT_FLOAT_EQ(fuze->mermiHasar, 2.f * boss3->vurusHasari);
  EXPECT_EQ(fuze->atesleyenNesne, boss3->object());
  ASSERT_NE(fuze->carpmaEfektiOlusturulan, nullptr);
  EXPECT_FALSE(fuze->carpmaEfektiOlusturulan->activeSelf());
  ASSERT_NE(boss3->elementalGolemYerEfekt, nullptr);
  EXPECT_FALSE(boss3->elementalGolemYerEfekt->activeSelf());
  EXPECT_EQ(boss3->mermiCikisNoktasi, boss3->kendindeBulIceren("MermiCikis"));

  YaratikAI* boss1 = Havuzla("TestBoss1");
  EXPECT_EQ(boss1->mermiHavuzu.size(), 4u);
  ASSERT_NE(boss1->bossMermiCikis3, nullptr);
  EXPECT_EQ(boss1->bossMermiCikis3->name(), "MermiCikis3");
  YaratikAI* boss4 = Havuzla("TestBoss4");
  EXPECT_EQ(boss4->mermiHavuzu.size(), 4u);
  // Boss 4's ground effect is left on; its projectiles have no muzzle flash of their own.
  EXPECT_TRUE(boss4->elementalGolemYerEfekt->activeSelf());
  // A muzzle that is still a template means the projectile kept the reference it came with and no
  // copy was made for it. Compare the ranged creature below, where a copy is expected.
  EXPECT_TRUE(boss4->mermiHavuzu[0]->GetComponent<MermiDavranis>()->muzzle->isTemplate());
  // A sky-dropper: three markers, its drops without a muzzle flash.
  YaratikAI* indirici = Havuzla("TestGoktenIndirci");
  EXPECT_EQ(indirici->goktenInenDecalList.size(), 3u);
  ASSERT_EQ(indirici->mermiHavuzu.size(), 4u);
  EXPECT_TRUE(indirici->mermiHavuzu[0]->GetComponent<MermiDavranis>()->muzzle->isTemplate());
  EXPECT_FLOAT_EQ(indirici->goktenIndirciYakinDovusMesafesi, 4.f);

  // A ranged creature's projectiles: own impact and muzzle, switched off, scaled like the shot.
  YaratikAI* menzilli = Havuzla("TestMenzilli");
  ASSERT_EQ(menzilli->mermiHavuzu.size(), 4u);
  // Checks every projectile and not just the first, because the values are copied into each one
  // when the pool is built. A field missed for one of them would show up only on some shots.
  for (plat::Object* o : menzilli->mermiHavuzu) {
    auto* m = o->GetComponent<MermiDavranis>();
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(m->atesleyenNesne, menzilli->object());
    EXPECT_EQ(m->atesleyenIsim, menzilli->name());
    EXPECT_FLOAT_EQ(m->mermiHasar, menzilli->vurusHasari);
    EXPECT_FLOAT_EQ(m->mermiHiz, menzilli->mermiHizi);
    EXPECT_FLOAT_EQ(m->itmeGucu, menzilli->itmeGucu);
    EXPECT_FALSE(m->alev);
    ASSERT_NE(m->muzzle, nullptr);
    EXPECT_FALSE(m->muzzle->isTemplate());
    EXPECT_FALSE(m->muzzle->activeSelf());
    EXPECT_FALSE(m->carpmaEfektiOlusturulan->activeSelf());
  }
  // Taken in turn: one on from the last, back to the first past the end.
  std::vector<plat::Object*> alinanlar;
  // Five takes from a pool of four show both ends of the turn. The index moves on before the pick,
  // so the first take is h[1] and not h[0], the fourth wraps to h[0] and the fifth gives h[1]
  // again.
  for (int i = 0; i < 5; ++i) alinanlar.push_back(menzilli->HavuzdanMermiAl());
  const auto& h = menzilli->mermiHavuzu;
  EXPECT_EQ(alinanlar, (std::vector<plat::Object*>{h[1], h[2], h[3], h[0], h[1]}));

  // The flame sits on the muzzle point with the creature's values.
  YaratikAI* alevli = Havuzla("TestAlevli");
  ASSERT_NE(alevli->alev, nullptr);
  // As a child of the muzzle point at zero distance, the flame follows the creature's aim without
  // any code to move it.
  EXPECT_EQ(alevli->alev->parent(), alevli->mermiCikisNoktasi);
  EXPECT_NEAR(plat::Distance(alevli->alev->transform().position(), alevli->mermiCikisNoktasi->transform().position()),
              0.f, 1e-5f);
  auto* alev = alevli->alev->GetComponent<MermiDavranis>();
  EXPECT_TRUE(alev->alev);
  EXPECT_FLOAT_EQ(alev->menzil, 1000.f);
  // The flame's poison is a fifth of the creature's hit damage, so changing vurusHasari changes
  // the burn along with it.
  EXPECT_FLOAT_EQ(alev->zehirMiktari, 0.2f * alevli->vurusHasari);
  EXPECT_FLOAT_EQ(alev->dondurmaSansi, alevli->dondurmaOlasiligi);
  EXPECT_FLOAT_EQ(alev->yavaslatmaMiktari, alevli->yavaslatma);
  EXPECT_TRUE(alevli->alevLoopSesiVar);
  EXPECT_NE(alevli->alevLoopSesi, nullptr);
  // The flame is off outside an attack.
  EXPECT_FALSE(alevli->alev->activeSelf());

  // A summoner's two minions carry its fields, their own set-up and no bar showing.
  YaratikAI* spawner = Havuzla("TestSpawner");
  ASSERT_EQ(spawner->spawnHavuzu.size(), 2u);
  EXPECT_EQ(spawner->spawnBeamUpHavuzu.size(), 2u);
  for (plat::Object* o : spawner->spawnHavuzu) {
    auto* m = o->GetComponent<YaratikAI>();
    EXPECT_TRUE(m->spawned);
    // The minions are inactive here and yet already set up, so the first set-up has to run while
    // the pool is built and not when a minion is first called into the fight.
    EXPECT_TRUE(m->ilkAyarYapildi);
    EXPECT_EQ(m->oyuncularList, spawner->oyuncularList);
    EXPECT_EQ(m->kameraGO, spawner->kameraGO);
    EXPECT_FALSE(o->activeSelf());
    ASSERT_NE(m->tepeBari, nullptr);
    EXPECT_FALSE(m->tepeBari->activeSelf());
  }
}

TEST_F(CreatureCore, BarFromTheTemplateWithThreeFloatingTextsAndTheHealthText) {
  Yukle();
  YaratikAI* y = Yarat("TestYakinci", {5.f, 0.f, 5.f});
  ASSERT_NE(y->tepeBari, nullptr);
  EXPECT_EQ(y->tepeBariMetinleri.size(), 3u);
  // The three lists run in parallel: index i must give the text object, its animation and its text
  // component for the same floating text. Code that uses one index for all of them relies on this.
  for (std::size_t i = 0; i < y->tepeBariMetinleri.size(); ++i) {
    EXPECT_EQ(y->tepeBariMetinleri[i]->parent(), y->tepeBari);
    EXPECT_FALSE(y->tepeBariMetinleri[i]->activeSelf());
    EXPECT_NE(y->tepeBariMetinAnimasyonlari[i], nullptr);
    EXPECT_NE(y->tepeBariMetinTextleri[i], nullptr);
  }
  ASSERT_NE(y->saglikBariMetin, nullptr);
  EXPECT_EQ(y->saglikBariMetin->text(), "100");
  EXPECT_FLOAT_EQ(y->slider->value(), 1.f);
  ASSERT_NE(y->tepebariGenelScript, nullptr);
  EXPECT_FALSE(y->tepebariGenelScript->DonmaIkon->activeSelf());
  EXPECT_FLOAT_EQ(y->kosuHizi, 4.f);
  // Walking speed is 0.6 of running speed: 4 x 0.6 = 2.4.
  EXPECT_FLOAT_EQ(y->yurumeHizi, 2.4f);
  EXPECT_FLOAT_EQ(y->anim->speed, 1.f);
  // The creature already has the player as its target on creation, before any frame has run and
  // before it has noticed anybody.
  EXPECT_EQ(y->dikkatEdilecek, oyuncu->object());
  EXPECT_EQ(y->mod, "");
  EXPECT_TRUE(Anim(y, "Dur"));

  // Shown two frames after the spawn; hidden and shown through the pair.
  Frames(1);
  EXPECT_FALSE(y->meshlerList[0]->GetComponent<plat::Renderer>()->enabled());
  // With the frame above this makes three since the spawn, one more than the two the showing
  // needs.
  Frames(2);
  EXPECT_TRUE(y->meshlerList[0]->GetComponent<plat::Renderer>()->enabled());
  y->MeshleriGizle();
  EXPECT_TRUE(y->meshlerGizli);
  EXPECT_FALSE(y->tepeBari->activeSelf());
  EXPECT_FALSE(y->meshlerList[0]->GetComponent<plat::Renderer>()->enabled());
  y->MeshleriGoster();
  EXPECT_FALSE(y->meshlerGizli);
  EXPECT_TRUE(y->tepeBari->activeSelf());
  // A burrower under ground shows its body but not its bar.
  YaratikAI* dalan = Yarat("TestYerAltici", {-5.f, 0.f, 5.f});
  // Lets the first showing after the spawn pass, so that what is seen below comes from the hide
  // and show calls and not from the start-up.
  Frames(3);
  dalan->yerAltinda = true;
  dalan->MeshleriGizle();
  dalan->MeshleriGoster();
  EXPECT_FALSE(dalan->tepeBari->activeSelf());
  EXPECT_TRUE(dalan->meshlerList[0]->GetComponent<plat::Renderer>()->enabled());

  // The bar rides over the creature, faces the camera and scales with its size.
  y->oyuncuYakinda = true;
  Frames(1);
  EXPECT_NEAR(plat::Distance(y->tepeBari->transform().position(), y->transform().position() + plat::Vector3(0.f, 3.f, 0.f)),
              0.f, 1e-4f);
  // The scale is a product of three factors, 0.007 x 19 x 0.08 = 0.01064. The tolerance is
  // absolute and small enough to notice a change in any of them.
  EXPECT_NEAR(y->tepeBari->transform().localScale().x, 0.007f * 19.f * 0.08f, 1e-6f);
  const plat::Vector3 ileri = y->tepeBari->transform().forward();
  // A dot product of 1 means that the two forward directions are parallel: the bar looks the same
  // way as the camera and does not turn towards the camera's position.
  EXPECT_NEAR(plat::Dot(ileri, kamera->transform().forward()), 1.f, 1e-4f);
}

TEST_F(CreatureCore, ReEnablingAMinionRestoresItAndKeepsItsApproachStyle) {
  Yukle(7);
  YaratikAI* spawner = Havuzla("TestSpawner");
  YaratikAI* m = spawner->spawnHavuzu[0]->GetComponent<YaratikAI>();
  Spawnla(m, {4.f, 0.f, 4.f});
  Frames(3);
  // Remembered before the minion is switched off, because the checks at the end compare the styles
  // across the second enabling.
  const bool sabit = m->sabitYaklasmaci, acili = m->sabitAciliYaklasmaci;
  EXPECT_GE(m->maxSapmaUzaklik, 5.f);
  EXPECT_LE(m->maxSapmaUzaklik, 11.f);
  EXPECT_FALSE(m->rakipUzaginaHizliKosan);  // never a minion
  // Hurt, tinted and busy; then it dies, goes back to the pool and is taken again.
  m->saglik = 3.f;
  m->mod = "AtesEt";
  m->donuk = true;
  // The same material is read again after the return, so the green set here must have been undone
  // on this very material and not by swapping in another.
  auto mat = m->meshlerList[0]->GetComponent<plat::Renderer>()->material();
  mat->SetColor(plat::Material::kBaseColor, plat::Vector4(0.f, 1.f, 0.f, 1.f));
  // Switching the object off stands for the return to the pool. Spawnla then brings it back at a
  // new place, and the checks that follow run before any further frame, so the restoring has to
  // happen during the enabling itself.
  m->object()->SetActive(false);
  Spawnla(m, {6.f, 0.f, 4.f});
  EXPECT_FLOAT_EQ(m->saglik, m->maxSaglik);
  EXPECT_EQ(m->mod, "");
  EXPECT_FALSE(m->donuk);
  EXPECT_EQ(m->baslangicNoktasi, plat::Vector3(6.f, 0.f, 4.f));
  EXPECT_EQ(m->dikkatEdilecekKontrolcu, oyuncu);
  const plat::Vector4 renk = mat->GetColor(plat::Material::kBaseColor);
  // The material holds colours from 0 to 1 while the creature keeps its original from 0 to 255,
  // hence the factor.
  EXPECT_NEAR(renk.x * 255.f, m->orjinalMateryalRenk.x, 0.01f);
  EXPECT_NEAR(renk.y * 255.f, m->orjinalMateryalRenk.y, 0.01f);
  // A style once drawn stays drawn.
  EXPECT_TRUE(!sabit || m->sabitYaklasmaci);
  EXPECT_TRUE(!acili || m->sabitAciliYaklasmaci);
}

TEST_F(CreatureCore, ModeTwoMakesNoBarAndEveryBarStepIsSkipped) {
  Yukle();
  YaratikAI* y = Yarat("TestMenzilli", {8.f, 0.f, 0.f}, 2);
  EXPECT_EQ(y->tepeBari, nullptr);
  EXPECT_FLOAT_EQ(y->menzil, 28.f);
  // Attack distances were taken from the editor's range before the match's x 1.4.
  EXPECT_FLOAT_EQ(y->maxSaldiriMesafesi, 20.f);
  EXPECT_EQ(y->mod, "RakibeYaklas");
  EXPECT_TRUE(y->oyuncuYakinda);
  // A second of ordinary updates with no bar, then hiding, showing and the end of the match.
  // Reaching the checks without touching the null bar is the main point of these calls.
  RunSeconds(1.f);
  y->MeshleriGizle();
  y->MeshleriGoster();
  y->sureDolmaIslemleri();
  EXPECT_TRUE(y->sureDoldu);
  EXPECT_FALSE(y->nma->enabled());
}

TEST_F(CreatureCore, EndOfTheMatchStopsALivingCreatureOnly) {
  Yukle();
  YaratikAI* y = Yarat("TestBoss1", {10.f, 0.f, 0.f});
  Frames(3);
  // Puts the creature in its running animation first, so that finding it in "Dur" afterwards
  // proves the end of the match changed it.
  y->AnimasyonDegistir("Kos");
  y->sureDolmaIslemleri();
  EXPECT_TRUE(y->sureDoldu);
  EXPECT_FALSE(y->nma->enabled());
  EXPECT_TRUE(Anim(y, "Dur"));
  EXPECT_FALSE(y->tepeBari->activeSelf());
  EXPECT_FALSE(y->bossAuraEfekt->GetComponent<plat::ParticleSystem>()->isEmitting());
  // A victory pose stays; a dead creature is left as it is.
  YaratikAI* z = Yarat("TestYakinci", {-10.f, 0.f, 0.f});
  z->AnimasyonDegistir("Zafer");
  z->sureDolmaIslemleri();
  EXPECT_TRUE(Anim(z, "Zafer"));
  YaratikAI* olu = Yarat("TestYakinci", {-12.f, 0.f, 0.f});
  // Sets just the flag and does not kill it with a hit, so the agent is still enabled and the last
  // check can tell whether the end of the match touched it.
  olu->olu = true;
  olu->sureDolmaIslemleri();
  EXPECT_FALSE(olu->sureDoldu);
  EXPECT_TRUE(olu->nma->enabled());
}

}  // namespace
}  // namespace creature_test
