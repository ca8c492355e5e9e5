// The creatures' attack events on the real templates, projectiles, bombs, navigation mesh and
// animator graphs: blows and their reach, shots from the pool, the ground slam's fall-off on
// fighters and dogs, sky drops and the roof check, summons, the bosses' own attacks, the end and
// burrowing events, and each boss using every attack of its kind against the idle player.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "creatures/CreatureArena.h"
#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikRaporu.h"
#include "game/fighters/ElBombasi.h"
#include "game/fighters/MermiDavranis.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace creature_test {
namespace {

using game::ElBombasi;
using game::KopekOyun;
using game::MermiDavranis;

// The slam tests measure all their distances from this ground point. The arena's dogs stand
// relative to it, so moving it without moving them changes which dogs are hit.
constexpr plat::Vector3 kSlamNoktasi{-25.f, 0.f, 5.f};

// Each test calls Hazirla first, because that loads the scene and finds the player the other
// helpers use. It then makes creatures and calls their animation events by hand instead of waiting
// for the animator to reach them.
class CreatureAttacks : public CreatureArena {
 protected:
  void SetUp() override {
    CreatureArena::SetUp();
    // The attack counters are shared by the whole program and outlive a scene. Clearing them
    // before each test is what lets the tests expect exact totals.
    game::YaratikSaldirilari() = {};
  }

  // The arena with the player bare: no armour, no evasion, so a hit takes exactly its amount.
  void Hazirla(uint64_t seed = 1) {
    // Loading comes first: it sets oyuncu, which is null until then, and runs the fighter's own
    // set-up. The values below then replace what that set-up left.
    Yukle(seed);
    oyuncu->zirhBoy = 0;
    oyuncu->sapkaBoy = 0;
    oyuncu->kacinmaSansi = 0.f;
    oyuncu->maxSaglik = oyuncu->saglik = 1000.f;
  }

  // A creature at `yer` whose own routines are stopped: only the events under test act.
  YaratikAI* Duran(const char* sablon, const plat::Vector3& yer) {
    // Uses Yarat, so the creature is spawned and switched on. The two frames let its start-up run
    // before the routines are stopped; after that it attacks only when a test calls an event. The
    // nearby flag is set by hand because no perception routine does it here.
    YaratikAI* y = Yarat(sablon, yer);
    Frames(2);
    y->StopAllRoutines();
    y->oyuncuYakinda = true;
    return y;
  }

  void OyuncuyuKoy(const plat::Vector3& yer) { oyuncu->transform().SetPosition(yer); }

  KopekOyun* Kopek(const char* ad) { return scene().Find(ad)->GetComponent<KopekOyun>(); }

  MermiDavranis* Mermi(plat::Object* o) { return o->GetComponent<MermiDavranis>(); }

  // Gives the live counters, not a snapshot: they hold everything counted since SetUp, by every
  // creature in the test.
  const game::YaratikSaldiriSayilari& Sayilar() { return game::YaratikSaldirilari(); }
};

// ---------------------------------------------------------------------------------------------
// Ground slam.

TEST_F(CreatureAttacks, GroundSlamFallsOffLinearlyToNothingAtFiveAndMissesBeyondOrTheDead) {
  Hazirla();
  YaratikAI* b = Duran("TestBoss3", kSlamNoktasi);
  // A damage of 20 makes the fall-off easy to read, and a push of 0 keeps a slam from shifting
  // anyone away from the distance under test.
  b->vurusHasari = 20.f;
  b->itmeGucu = 0.f;
  // Exactly at the slam point: the dog stand-ins stand 0, 5 and 5.01 from it.
  b->transform().SetPosition(kSlamNoktasi);
  struct Satir {
    float d;
    float beklenen;
  };
  // The damage is 20 x (1 - d / 5): 2.5 away gives 20 x 0.5 = 10, and 5 away gives exactly 0. The
  // last row lies just past the edge, where an unclamped formula would give a negative hit.
  for (const Satir& s : {Satir{0.f, 20.f}, Satir{2.5f, 10.f}, Satir{5.f, 0.f}, Satir{5.01f, 0.f}}) {
    OyuncuyuKoy(kSlamNoktasi + plat::Vector3(s.d, 0.f, 0.f));
    oyuncu->saglik = 1000.f;
    b->ElementalYereVurus();
    EXPECT_NEAR(1000.f - oyuncu->saglik, s.beklenen, 1e-3f) << "d " << s.d;
  }
  // Dogs at 0, 5 and 5.01 from the slam: the full hit, nothing, no call.
  EXPECT_NEAR(100.f - Kopek("KopekSifir")->saglik, 4.f * 20.f, 1e-3f);
  EXPECT_FLOAT_EQ(Kopek("KopekBes")->saglik, 100.f);
  EXPECT_FLOAT_EQ(Kopek("KopekBesBir")->saglik, 100.f);
  // A dead dog is left alone.
  KopekOyun* k = Kopek("KopekSifir");
  // After four slams of 20 this dog has 20 of its 100 left, so a fifth full hit would show.
  // Unchanged health therefore comes from the dead flag alone.
  const float kalan = k->saglik;
  k->olu = true;
  b->ElementalYereVurus();
  EXPECT_FLOAT_EQ(k->saglik, kalan);
  // The slam effect is placed ahead of the boss and switched on; each slam is counted.
  ASSERT_NE(b->elementalGolemYerEfekt, nullptr);
  EXPECT_TRUE(b->elementalGolemYerEfekt->activeSelf());
  // Four slams in the loop and one over the dead dog make five; a slam is counted even when it
  // hurts nobody.
  EXPECT_EQ(Sayilar().slams, 5);
}

TEST_F(CreatureAttacks, ACreatureWithoutTheSlamEffectStillHurtsWithItsSlam) {
  Hazirla();
  YaratikAI* y = Duran("TestYakinci", kSlamNoktasi);
  y->transform().SetPosition(kSlamNoktasi);
  OyuncuyuKoy(kSlamNoktasi + plat::Vector3(2.5f, 0.f, 0.f));
  y->ElementalYereVurus();
  // The effect object is optional, and the damage must not depend on it. At 2.5 of 5 the fall-off
  // leaves half of the creature's blow.
  EXPECT_EQ(y->elementalGolemYerEfekt, nullptr);
  EXPECT_NEAR(1000.f - oyuncu->saglik, 0.5f * y->vurusHasari, 1e-3f);
}

// ---------------------------------------------------------------------------------------------
// Blows.

TEST_F(CreatureAttacks, AMeleeBlowReachesAFighterOnTheLowPlatformInAStraightLineAndNoFurther) {
  Hazirla();
  // The player on the platform 1 high; the creature on the ground beside it.
  const plat::Vector3 ust(15.5f, 1.f, 18.f);
  YaratikAI* y = Duran("TestYakinci", {10.f, 0.f, 18.f});
  y->zehirli = true;
  // The reach is the creature's radius plus 1.5, measured between the two positions in three
  // dimensions.
  const float erisim = y->yaricap + 1.5f;
  for (const auto& [fark, vurdu] : {std::pair{-0.05f, true}, std::pair{0.05f, false}}) {
    OyuncuyuKoy(ust);
    // Finds the level distance that, with the height difference of 1, gives the wanted
    // straight-line distance. With a reach of 2, the near row is 1.95, so the level part is
    // sqrt(1.95 x 1.95 - 1), about 1.67. The far row's level part is about 1.79, still under 2, so
    // a check that ignored height would wrongly hit.
    const float yatay = std::sqrt((erisim + fark) * (erisim + fark) - 1.f);
    y->transform().SetPosition(ust - plat::Vector3(yatay, 1.f, 0.f));
    oyuncu->saglik = 1000.f;
    y->VurusAni();
    EXPECT_EQ(oyuncu->saglik < 1000.f, vurdu) << "beyond reach by " << fark;
    if (vurdu) {
      EXPECT_NEAR(1000.f - oyuncu->saglik, y->vurusHasari, 1e-3f);
      EXPECT_NEAR(oyuncu->uzerindekiZehir, 0.2f * y->vurusHasari, 1e-4f);
    }
  }
  // VurusAni was called twice but only one call hit: a blow that falls short is not counted.
  EXPECT_EQ(Sayilar().blows, 1);
  // Dead, it strikes no more.
  OyuncuyuKoy(y->transform().position() + plat::Vector3(1.f, 0.f, 0.f));
  oyuncu->saglik = 1000.f;
  // The fighter now stands well inside the reach with full health, so only the dead flag can hold
  // the blow back.
  y->olu = true;
  y->VurusAni();
  EXPECT_FLOAT_EQ(oyuncu->saglik, 1000.f);
}

TEST_F(CreatureAttacks, ASkyDroppersCloseBlowReachesFourWithHalfTheDamageAndABlowOnADogGoesToTheDog) {
  Hazirla();
  YaratikAI* y = Duran("TestGoktenIndirci", {0.f, 0.f, -10.f});
  y->zehirli = true;
  for (const auto& [d, vurdu] : {std::pair{3.99f, true}, std::pair{4.05f, false}}) {
    OyuncuyuKoy(y->transform().position() + plat::Vector3(d, 0.f, 0.f));
    oyuncu->saglik = 1000.f;
    // Cleared so that the second row, a miss, reads zero and not the poison left by the hit before
    // it.
    oyuncu->uzerindekiZehir = 0.f;
    y->VurusAni();
    EXPECT_NEAR(1000.f - oyuncu->saglik, vurdu ? 0.5f * y->vurusHasari : 0.f, 1e-3f) << d;
    // The poison is a fifth of the creature's full damage, although the close blow itself does
    // only half: with a damage of 10 the fighter loses 5 and takes 2 of poison.
    EXPECT_NEAR(oyuncu->uzerindekiZehir, vurdu ? 0.2f * y->vurusHasari : 0.f, 1e-4f) << d;
  }
  // A melee creature whose target is a dog strikes the dog, not the fighter.
  YaratikAI* m = Duran("TestYakinci", kSlamNoktasi + plat::Vector3(0.f, 0.f, 1.f));
  KopekOyun* kopek = Kopek("KopekSifir");
  // The target object and its dog controller are set as a pair, since the blow must reach the
  // dog's own health through the controller. The creature stands 1 from this dog, within its
  // reach.
  m->dikkatEdilecek = kopek->object();
  m->dikkatEdilecekKopekKontrolcu = kopek;
  oyuncu->saglik = 1000.f;
  m->VurusAni();
  EXPECT_NEAR(100.f - kopek->saglik, m->vurusHasari, 1e-3f);
  EXPECT_FLOAT_EQ(oyuncu->saglik, 1000.f);
}

// ---------------------------------------------------------------------------------------------
// Shots.

TEST_F(CreatureAttacks, AShotAtADogAimsAtTheDogsOwnPointAndAHomingShotFollowsTheFighter) {
  Hazirla();
  KopekOyun* kopek = Kopek("KopekBes");
  YaratikAI* y = Duran("TestMenzilli", kSlamNoktasi + plat::Vector3(5.f, 0.f, 10.f));
  y->dikkatEdilecek = kopek->object();
  y->dikkatEdilecekKopekKontrolcu = kopek;
  const float t0 = plat::Time::time;
  y->VurusAni();
  // The pool index names the place the latest shot took, so it has to be read after the shot and
  // again after each further one.
  plat::Object* mermi = y->mermiHavuzu[static_cast<std::size_t>(y->mermiHavuzuSira)];
  ASSERT_TRUE(mermi->activeSelf());
  const plat::Vector3 nisan = kopek->kendiAtesEdilecekNoktasi->transform().position();
  const plat::Vector3 cikis = y->mermiCikisNoktasi->transform().position();
  // A dot product above 0.9999 allows less than one degree between the flight and the line from
  // the muzzle to the dog's aim point.
  EXPECT_GT(plat::Dot(mermi->transform().forward(), plat::Normalize(nisan - cikis)), 0.9999f);
  // 0.6 ahead of the muzzle along its flight, a straight shot living 7 s with the creature's range.
  EXPECT_NEAR(plat::Distance(mermi->transform().position(), cikis), 0.6f, 1e-3f);
  // No frame runs between reading t0 and the shot, so the end time can be compared exactly.
  EXPECT_FLOAT_EQ(Mermi(mermi)->imhaZamani, t0 + 7.f);
  EXPECT_FLOAT_EQ(Mermi(mermi)->menzil, y->menzil);
  EXPECT_EQ(Sayilar().shots, 1);

  // A homing creature's shot follows the fighter's aim point even while it hunts the dog.
  y->gudumlu = true;
  y->dikkatEdilecekKontrolcu = oyuncu;
  y->VurusAni();
  plat::Object* gudumlu = y->mermiHavuzu[static_cast<std::size_t>(y->mermiHavuzuSira)];
  EXPECT_EQ(Mermi(gudumlu)->takipEdilecek, oyuncu->kendiAtesEdilecekNoktasi);
  // Homing shortens the life to 5 seconds, against 7 for the straight shot above.
  EXPECT_FLOAT_EQ(Mermi(gudumlu)->imhaZamani, t0 + 5.f);
}

TEST_F(CreatureAttacks, PointBlankShotsStartBehindTheMuzzleHiddenShotsHideAndTheFifthTakesTheFirstBack) {
  Hazirla();
  YaratikAI* y = Duran("TestMenzilli", {0.f, 0.f, -10.f});
  // The wrap-around below relies on a pool of exactly four: one shot, three more to fill it, and a
  // fifth that must reuse a place.
  ASSERT_EQ(y->mermiHavuzu.size(), 4u);
  const plat::Vector3 kaynak = y->transform().position() + plat::Vector3(0.f, 1.f, 0.f);
  // The target stands on the creature.
  OyuncuyuKoy(y->transform().position());
  y->meshlerGizli = true;
  y->MermiAt(kaynak, kaynak + plat::Vector3(0.f, 0.f, 10.f));
  plat::Object* ilk = y->mermiHavuzu[static_cast<std::size_t>(y->mermiHavuzuSira)];
  // With the target at no distance the shot starts 0.2 behind the given point instead of 0.6 ahead
  // of it, where it would begin beyond the target.
  EXPECT_NEAR(ilk->transform().position().z, kaynak.z - 0.2f, 1e-4f);
  EXPECT_TRUE(Mermi(ilk)->meshlerGizli);
  y->meshlerGizli = false;
  OyuncuyuKoy({0.f, 0.f, 10.f});
  // These three take the other places. No frame runs in between, so the first shot is still in
  // flight when the fifth needs its object.
  for (int i = 0; i < 3; ++i) y->MermiAt(kaynak, {0.f, 1.f, 10.f});
  EXPECT_TRUE(ilk->activeSelf());
  y->MermiAt(kaynak, {0.f, 1.f, 10.f});
  EXPECT_EQ(y->mermiHavuzu[static_cast<std::size_t>(y->mermiHavuzuSira)], ilk);
  // Reuse must overwrite everything the earlier shot left: the hidden state, the place and the
  // direction. A stale flag would make a visible creature fire an unseen shot.
  EXPECT_FALSE(Mermi(ilk)->meshlerGizli);
  EXPECT_NEAR(ilk->transform().position().z, kaynak.z + 0.6f, 1e-4f);
}

TEST_F(CreatureAttacks, AStraightShotEndsBySevenSecondsWhenItsRangeDoesNotEndItFirst) {
  Hazirla();
  YaratikAI* y = Duran("TestMenzilli", {0.f, 0.f, -10.f});
  // A range of 1000 and a speed of 1 leave only the time limit to end the shot. In about 7 seconds
  // it travels some 7 units, short of the fighter 15 away.
  y->menzil = 1000.f;
  for (plat::Object* o : y->mermiHavuzu) Mermi(o)->mermiHiz = 1.f;
  OyuncuyuKoy({0.f, 0.f, -25.f});
  y->MermiAt(y->transform().position() + plat::Vector3(0.f, 1.f, 0.f), {0.f, 1.f, -25.f});
  plat::Object* o = y->mermiHavuzu[static_cast<std::size_t>(y->mermiHavuzuSira)];
  // The two runs bracket the limit: 6.8 seconds is just before 7, and 7.4 is past it with room for
  // frame steps.
  RunSeconds(6.8f);
  EXPECT_TRUE(o->activeSelf());
  RunSeconds(0.6f);
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(CreatureAttacks, BossOneFansThreeShotsAndBossThreeFiresItsMissileForNineSeconds) {
  Hazirla();
  OyuncuyuKoy({0.f, 0.f, 0.f});
  YaratikAI* b1 = Duran("TestBoss1", {0.f, 0.f, -8.f});
  b1->VurusAni2();
  const plat::Vector3 nisan = oyuncu->kendiAtesEdilecekNoktasi->transform().position();
  // The outer shots aim 2.5 to either side of the fighter's aim point, along the boss's own right
  // axis, so the fan turns with the boss. Each shot leaves from its own muzzle, so its direction
  // is worked out separately.
  const plat::Vector3 sag = 2.5f * b1->transform().right();
  const plat::Object* cikislar[3] = {b1->bossMermiCikis1, b1->bossMermiCikis2, b1->bossMermiCikis3};
  const plat::Vector3 hedefler[3] = {nisan + sag, nisan, nisan - sag};
  for (int i = 0; i < 3; ++i) {
    // Shots 1 to 3 took pool places 1, 2 and 3.
    plat::Object* m = b1->mermiHavuzu[static_cast<std::size_t>(i + 1)];
    const plat::Vector3 yon = plat::Normalize(hedefler[i] - cikislar[i]->transform().position());
    EXPECT_GT(plat::Dot(m->transform().forward(), yon), 0.9999f) << i;
  }
  EXPECT_EQ(Sayilar().shots, 3);

  YaratikAI* b3 = Duran("TestBoss3", {0.f, 0.f, 9.f});
  const float t0 = plat::Time::time;
  b3->VurusAni2();
  // The missile is a single object of the boss, not a place in the shot pool, and it keeps
  // following the fighter's aim point for its 9 seconds.
  ASSERT_TRUE(b3->golemGudumluMermi->activeSelf());
  EXPECT_EQ(Mermi(b3->golemGudumluMermi)->takipEdilecek, oyuncu->kendiAtesEdilecekNoktasi);
  EXPECT_FLOAT_EQ(Mermi(b3->golemGudumluMermi)->imhaZamani, t0 + 9.f);
}

// ---------------------------------------------------------------------------------------------
// Sky drops and the roof check.

TEST_F(CreatureAttacks, ASkyDropFallsOntoAGrowingMarkerNearTheTarget) {
  Hazirla();
  // With the fighter at the origin, the marker's position is also its offset from the target.
  OyuncuyuKoy({0.f, 0.f, 0.f});
  YaratikAI* y = Duran("TestGoktenIndirci", {0.f, 0.f, -9.f});
  y->GoktenIndir();
  const float c = y->goktenCisimCap;
  plat::Object* isaret = y->goktenInenDecalList[static_cast<std::size_t>(y->goktenInenDecalHavuzSira)];
  plat::Object* kaya = y->mermiHavuzu[static_cast<std::size_t>(y->mermiHavuzuSira)];
  ASSERT_TRUE(isaret->activeSelf());
  ASSERT_TRUE(kaya->activeSelf());
  const plat::Vector3 p = isaret->transform().position();
  // The scatter is bounded on each axis, by 0.7 of the falling body's diameter, which is also the
  // radius of the damage. With a diameter of 2 the marker lies within 1.4 along x and along z. The
  // seed set in Hazirla makes the drop repeatable.
  EXPECT_LE(std::fabs(p.x), 0.7f * c + 1e-4f);
  EXPECT_LE(std::fabs(p.z), 0.7f * c + 1e-4f);
  EXPECT_NEAR(p.y, 0.3f, 1e-4f);
  EXPECT_NEAR(kaya->transform().position().y, 12.f, 1e-4f);
  // The rock holds its marker, which is how landing can switch both off together.
  EXPECT_EQ(Mermi(kaya)->goktenDecali, isaret);
  EXPECT_FLOAT_EQ(Mermi(kaya)->hasarYaricapi, 0.7f * c);
  // It lands and hurts the fighter under it; the marker goes with it.
  oyuncu->saglik = 1000.f;
  RunSeconds(2.f);
  EXPECT_FALSE(kaya->activeSelf());
  EXPECT_FALSE(isaret->activeSelf());
  EXPECT_LT(oyuncu->saglik, 1000.f);
  EXPECT_EQ(Sayilar().skyDrops, 1);
}

TEST_F(CreatureAttacks, TheRoofCheckForbidsDropsOnATargetUnderARoofAndAllowsThemInTheOpen) {
  Hazirla();
  // The player under the open-sided roof; the sky-dropper in the open 10 away.
  OyuncuyuKoy({-18.f, 0.f, 18.f});
  // Yarat is used instead of Duran because the roof check runs in the creature's own routines,
  // which must keep going.
  YaratikAI* y = Yarat("TestGoktenIndirci", {-8.f, 0.f, 18.f});
  Frames(3);
  y->oyuncuYakinda = true;
  RunSeconds(2.5f);
  EXPECT_FALSE(y->goktenIndirmeSerbest);
  // The attack loop gets three more seconds to try; the zero count covers the whole time since the
  // spawn, so no drop may slip out before the first check either.
  RunSeconds(3.f);
  EXPECT_EQ(Sayilar().skyDrops, 0);
  // In the open.
  OyuncuyuKoy({-12.f, 0.f, 8.f});
  RunSeconds(1.f);
  EXPECT_TRUE(y->goktenIndirmeSerbest);
  // Beyond the largest attack distance + 2 nothing is cast: the flag stays as it was.
  y->goktenIndirmeSerbest = false;
  // The distance is half a unit past the limit. The flag was forced to false under an open sky, so
  // a check that still ran would set it to true and show itself.
  OyuncuyuKoy(y->transform().position() + plat::Vector3(0.f, 0.f, -(y->maxSaldiriMesafesi + 2.5f)));
  RunSeconds(1.f);
  EXPECT_FALSE(y->goktenIndirmeSerbest);
}

// ---------------------------------------------------------------------------------------------
// Summons.

TEST_F(CreatureAttacks, ASummonPlacesTwoMinionsAheadWithTheirShareOfTheSummonersValues) {
  Hazirla();
  YaratikAI* s = Duran("TestSpawner", {0.f, 0.f, -10.f});
  // Without rotation, ahead is +Z and right is +X, so the two points are simply (2, 0, 2) and (-2,
  // 0, 2) from the summoner.
  s->transform().SetRotation(plat::kQuaternionIdentity);
  const float t0 = plat::Time::time;
  s->Cast();
  ASSERT_EQ(s->spawnHavuzu.size(), 2u);
  const plat::Vector3 merkez = s->transform().position();
  const plat::Vector3 noktalar[2] = {merkez + plat::Vector3(2.f, 0.f, 2.f), merkez + plat::Vector3(-2.f, 0.f, 2.f)};
  for (int i = 0; i < 2; ++i) {
    auto* m = s->spawnHavuzu[static_cast<std::size_t>(i)]->GetComponent<YaratikAI>();
    ASSERT_TRUE(m->object()->activeSelf());
    // The tolerance of 1 leaves room for a point being moved onto the navigation mesh.
    EXPECT_LT(plat::Distance(m->transform().position(), noktalar[i]), 1.f) << i;
    // The second minion is 1.5 faster than the first, so the pair does not run in step.
    EXPECT_FLOAT_EQ(m->hiz, s->hiz + 1.5f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(m->maxSaglik, 0.4f * s->maxSaglik);
    EXPECT_FLOAT_EQ(m->saglik, m->maxSaglik);
    EXPECT_FLOAT_EQ(m->vurusHasari, 0.4f * s->vurusHasari);
    EXPECT_FLOAT_EQ(m->spawnOlmeZamani, t0 + 15.f);
    EXPECT_FLOAT_EQ(m->algiMesafesi, 100.f);
    EXPECT_EQ(m->dikkatEdilecek, oyuncu->object());
  }
  EXPECT_FALSE(s->ilkSpawn);
  EXPECT_EQ(Sayilar().summons, 1);
}

TEST_F(CreatureAttacks, ABossSummonsWiderOffTheMeshKeepsItsPointsAndOnlyTheSecondSummonResetsALivingMinion) {
  Hazirla();
  // At the arena's edge the right-hand point lies off the mesh, more than 1 from it.
  YaratikAI* s = Duran("TestSpawner", {28.f, 0.f, -10.f});
  // The boss flag changes the offsets from 2 to 5 and the shares below: a tenth of the health
  // instead of 0.4, half of the damage instead of 0.4, and speeds of 2 and 1 under the summoner's.
  s->bossKarakter = true;
  s->transform().SetRotation(plat::kQuaternionIdentity);
  auto* m0 = s->spawnHavuzu[0]->GetComponent<YaratikAI>();
  auto* m1 = s->spawnHavuzu[1]->GetComponent<YaratikAI>();
  // A minion already about when the first summon comes keeps its wounds.
  m0->object()->SetActive(true);
  m0->saglik = 1.f;
  s->Cast();
  const plat::Vector3 p0 = m0->transform().position();
  // 28 + 5 = 33 and -10 + 5 = -5: the point is used exactly as calculated when no mesh is near
  // enough.
  EXPECT_NEAR(p0.x, 33.f, 1e-3f);
  EXPECT_NEAR(p0.z, -5.f, 1e-3f);
  EXPECT_FLOAT_EQ(m0->saglik, 1.f);
  // The minion that was already active still gets its place and speed from the first summon; only
  // its health is left alone.
  EXPECT_FLOAT_EQ(m0->hiz, s->hiz - 2.f);
  EXPECT_FLOAT_EQ(m1->hiz, s->hiz - 1.f);
  EXPECT_FLOAT_EQ(m1->maxSaglik, 0.1f * s->maxSaglik);
  EXPECT_FLOAT_EQ(m1->vurusHasari, 0.5f * s->vurusHasari);
  // The second summon runs the set-up again.
  m0->saglik = 1.f;
  // The minion is still active, as it was at the first summon, but now its health is filled again:
  // the first-summon state makes the difference, not whether it is alive.
  s->Cast();
  EXPECT_FLOAT_EQ(m0->saglik, m0->maxSaglik);
  // Without a target it still summons; the minions keep theirs.
  s->dikkatEdilecek = nullptr;
  s->Cast();
  EXPECT_EQ(Sayilar().summons, 3);
  EXPECT_EQ(m1->dikkatEdilecek, oyuncu->object());
  // Dead, it summons nothing.
  s->olu = true;
  s->Cast();
  EXPECT_EQ(Sayilar().summons, 3);
}

// ---------------------------------------------------------------------------------------------
// Bosses 1, 2 and 4.

TEST_F(CreatureAttacks, BossOneHealsFivePercentUpToItsMaximum) {
  Hazirla();
  YaratikAI* b = Duran("Boss1", {0.f, 0.f, -10.f});
  // The heal is 5% of the maximum, not of the current health: 0.5 becomes 0.55, where 5% of the
  // current value would give 0.525. From 0.99 it would reach 1.04 and is cut to 1.
  for (const auto& [once, sonra] : {std::pair{0.99f, 1.f}, std::pair{0.5f, 0.55f}}) {
    b->saglik = once * b->maxSaglik;
    b->Cast2();
    EXPECT_NEAR(b->saglik, sonra * b->maxSaglik, 1e-3f) << once;
    EXPECT_NEAR(b->slider->value(), sonra, 1e-5f);
    // The bar's number is rounded up, so 549.2 reads 550 and a creature with a fraction of a point
    // left does not read 0.
    EXPECT_EQ(b->saglikBariMetin->text(), std::to_string(static_cast<int>(std::ceil(b->saglik))));
  }
  EXPECT_TRUE(b->saglikArtirEfekt->activeSelf());
  EXPECT_EQ(Sayilar().heals, 2);
  // Mode 2 has no bar: the heal goes on without one.
  YaratikAI* b2 = Yarat("Boss1", {10.f, 0.f, -10.f}, 2);
  Frames(2);
  ASSERT_EQ(b2->slider, nullptr);
  b2->saglik = 0.5f * b2->maxSaglik;
  b2->Cast2();
  EXPECT_NEAR(b2->saglik, 0.55f * b2->maxSaglik, 1e-3f);
  // Another boss does not heal.
  YaratikAI* b3 = Duran("TestBoss3", {0.f, 0.f, 10.f});
  b3->saglik = 10.f;
  b3->Cast2();
  EXPECT_FLOAT_EQ(b3->saglik, 10.f);
}

TEST_F(CreatureAttacks, BossTwoThrowsItsBarrelBombAheadOfTheTargetAndSpinsOutTwoSaws) {
  Hazirla();
  OyuncuyuKoy({0.f, 0.f, 0.f});
  YaratikAI* b = Duran("Boss2", {0.f, 0.f, -12.f});
  ASSERT_EQ(b->mermiHavuzu.size(), 1u);
  ASSERT_EQ(b->testereMermiHavuzu.size(), 2u);
  ASSERT_EQ(b->testereSpawnlaEfektHavuzu.size(), 2u);
  auto* bomba = b->mermiHavuzu[0]->GetComponent<ElBombasi>();
  ASSERT_NE(bomba, nullptr);
  ASSERT_NE(bomba->efekt, nullptr);
  EXPECT_FALSE(bomba->efekt->activeSelf());
  // Readied in the hand: it grows there from a tenth of its size.
  const plat::Vector3 el = b->transform().position() + plat::Vector3(0.f, 0.9f, 1.6f);
  bomba->transform().SetPosition(el);
  bomba->transform().SetLocalScale(plat::Vector3(0.1f));
  bomba->object()->SetActive(true);
  b->BossBombasiniBuyut(bomba->object(), el);
  Frames(5);
  EXPECT_GT(bomba->transform().localScale().x, 0.1f);
  // The growth routine is given the hand position and stores it unchanged as the bomb's starting
  // point, hence the exact comparison.
  EXPECT_EQ(bomba->baslangicNoktasi, el);
  // Thrown while the boss is hidden: the bomb is not.
  b->MeshleriGizle();
  oyuncu->transform().SetRotation(plat::kQuaternionIdentity);
  b->DwarfBombasiAt();
  // The fighter stands at the origin facing +Z, with the boss behind at -12, so the bomb is
  // expected 3 + 2 = 5 ahead of the fighter.
  const plat::Vector3 hedef = plat::Vector3(0.f, 0.f, 3.f) + plat::Vector3(0.f, 0.f, 2.f);
  EXPECT_LT(plat::Distance(bomba->Target, hedef), 1e-3f);
  EXPECT_FLOAT_EQ(bomba->etkiYaricapi, 5.f);
  EXPECT_FLOAT_EQ(bomba->itmeGucu, 20.f);
  EXPECT_FLOAT_EQ(bomba->bombaHasar, 2.5f * b->vurusHasari);
  EXPECT_EQ(bomba->bombayiAtan, b->object());
  EXPECT_TRUE(bomba->Ucuyor());
  EXPECT_FALSE(bomba->meshlerGizli);
  // The throw's end event returns the boss to its idle state; without it the boss would stay in
  // the attack.
  b->DwarfBombasiAtBitti();
  EXPECT_EQ(b->mod, "Gezinme");
  EXPECT_TRUE(Anim(b, "Dur"));
  // Undoes the hiding above, so the saw checks start from a visible boss.
  b->MeshleriGoster();

  const float t0 = plat::Time::time;
  b->TestereEfektiCal();
  b->TestereMermileriAt();
  const plat::Vector3 merkez = b->transform().position() + plat::Vector3(0.f, 0.8f, 0.f);
  const plat::Vector3 sag = plat::Normalize(b->transform().right());
  const plat::Vector3 ileri = plat::Normalize(b->transform().forward());
  for (int i = 0; i < 2; ++i) {
    // The first saw starts on the boss's right and the second on its left; the sign mirrors both
    // the start and the heading.
    const float yan = i == 0 ? 1.f : -1.f;
    plat::Object* o = b->testereMermiHavuzu[static_cast<std::size_t>(i)];
    ASSERT_TRUE(o->activeSelf());
    EXPECT_LT(plat::Distance(o->transform().position(), merkez + 3.f * yan * sag), 1e-3f);
    // The heading is 4 forward and 3 back towards the middle, a vector of length 5: the right saw
    // flies 0.8 forward and 0.6 left, the left saw 0.8 backward and 0.6 right. Both therefore
    // circle the boss in the same sense.
    const plat::Vector3 bakis = plat::Normalize(merkez + 4.f * yan * ileri - (merkez + 3.f * yan * sag));
    EXPECT_GT(plat::Dot(o->transform().forward(), bakis), 0.9999f);
    MermiDavranis* m = Mermi(o);
    EXPECT_FLOAT_EQ(m->imhaZamani, t0 + 15.f);
    EXPECT_FLOAT_EQ(m->menzil, 30.f);
    EXPECT_FLOAT_EQ(m->mermiHiz, 7.f);
    EXPECT_FLOAT_EQ(m->mermiHasar, 3.f * b->vurusHasari);
    EXPECT_TRUE(m->spiral && m->testere);
    EXPECT_TRUE(b->testereSpawnlaEfektHavuzu[static_cast<std::size_t>(i)]->activeSelf());
  }
  EXPECT_EQ(Sayilar().bombs, 1);
  EXPECT_EQ(Sayilar().saws, 1);
}

TEST_F(CreatureAttacks, BossFoursSkullLivesTenSecondsWithDoublePushAndEndsNearItsTarget) {
  Hazirla();
  OyuncuyuKoy({0.f, 0.f, 0.f});
  YaratikAI* b = Duran("Boss4", {0.f, 0.f, -12.f});
  const float t0 = plat::Time::time;
  b->KuruKafaBirak();
  plat::Object* o = b->mermiHavuzu[static_cast<std::size_t>(b->mermiHavuzuSira)];
  MermiDavranis* m = Mermi(o);
  ASSERT_TRUE(o->activeSelf());
  EXPECT_FLOAT_EQ(m->imhaZamani, t0 + 10.f);
  EXPECT_FLOAT_EQ(m->menzil, 50.f);
  EXPECT_FLOAT_EQ(m->itmeGucu, 2.f * b->itmeGucu);
  // The skull follows the fighter's object itself, unlike the homing shots above, which follow the
  // aim point.
  EXPECT_EQ(m->takipEdilecek, oyuncu->object());
  EXPECT_EQ(Sayilar().skulls, 1);
  // Taken near its target, it ends at the next proximity check.
  o->transform().SetPosition({0.f, 1.f, -3.f});
  // Keeps physics from carrying the skull off after it has been placed by hand.
  if (m->rb) m->rb->isKinematic = true;
  // This is far short of the 10 second life, and the range is 50, so the skull can only have ended
  // by being near its target.
  RunSeconds(0.65f);
  EXPECT_FALSE(o->activeSelf());

  // The leap: speed 1.5 x the distance towards the target, then the landing stops it and slams.
  b->TrollZipladi();
  // Tying the speed to the distance keeps the leap's length in time about the same: from 12 away
  // the speed is 18, and either way the distance takes about two thirds of a second at full speed.
  EXPECT_NEAR(b->nma->speed, 1.5f * plat::Distance(b->transform().position(), oyuncu->transform().position()), 1e-3f);
  b->TrollIndi();
  EXPECT_FLOAT_EQ(b->nma->speed, 0.f);
  EXPECT_FALSE(b->nma->hasPath());
  EXPECT_EQ(Sayilar().leaps, 1);
  // The landing slams through the same counter as a direct slam, so one leap raises both totals.
  EXPECT_EQ(Sayilar().slams, 1);
}

// ---------------------------------------------------------------------------------------------
// End and burrowing events.

TEST_F(CreatureAttacks, EndEventsHandTheCreatureBackToTheLoopAndDoNothingForTheDead) {
  Hazirla();
  YaratikAI* y = Duran("TestBoss1", {0.f, 0.f, -10.f});
  struct Satir {
    void (YaratikAI::*olay)();
    const char* mod;
    const char* anim;
  };
  for (const Satir& s : {Satir{&YaratikAI::CastBitti, "RakibeYaklas", "Kos"},
                         Satir{&YaratikAI::Cast2Bitti, "RakibeYaklas", "Kos"},
                         Satir{&YaratikAI::Saldir2Bitti, "Gezinme", "Dur"}}) {
    y->mod = "Cast2";
    // Set to the current time so that the -10 read afterwards can only have come from the event.
    y->sonDestinasyonBelirleme = plat::Time::time;
    (y->*s.olay)();
    EXPECT_EQ(y->mod, s.mod);
    EXPECT_TRUE(Anim(y, s.anim)) << s.anim;
    EXPECT_FLOAT_EQ(y->sonDestinasyonBelirleme, -10.f);
    y->olu = true;
    y->mod = "Olu";
    (y->*s.olay)();
    EXPECT_EQ(y->mod, "Olu");
    // The creature is revived because the next row uses the same one and must begin alive.
    y->olu = false;
  }
}

TEST_F(CreatureAttacks, ABurrowerGoesUnderWithItsColliderBarAndBodyOffAndComesUpByItsState) {
  Hazirla();
  YaratikAI* y = Duran("TestYerAltici", {0.f, 0.f, -10.f});
  auto* govde = y->meshlerList[0]->GetComponent<plat::Renderer>();
  for (const auto& [mod, hiz] : {std::pair{"Gezinme", y->yurumeHizi}, std::pair{"RakibeYaklas", y->kosuHizi},
                                 std::pair{"YeniPozisyonAl", y->kosuHizi}}) {
    y->mod = mod;
    // Zeroed before each row, so the expected speed must be set by going under: walking speed
    // while wandering, running speed in the other two states.
    y->nma->speed = 0.f;
    y->YerAltinaIndi();
    EXPECT_TRUE(y->yerAltinda);
    EXPECT_FALSE(y->kapsul->enabled());
    EXPECT_FALSE(y->tepeBari->activeSelf());
    EXPECT_FALSE(govde->enabled());
    EXPECT_FLOAT_EQ(y->nma->speed, hiz) << mod;
  }
  for (const auto& [mod, anim] : {std::pair{"Gezinme", "Dur"}, std::pair{"AtesEt", "Saldir"}, std::pair{"Zafer", "Zafer"},
                                  std::pair{"RakibeYaklas", "YerdenCik"}}) {
    // Each row starts in the rising animation. For RakibeYaklas the event leaves it as it is,
    // which is why that row expects YerdenCik itself. Only the first row begins underground, so
    // the others also show that the event can be repeated on a creature already up.
    y->AnimasyonDegistir("YerdenCik");
    y->mod = mod;
    y->YerustuneCikti();
    EXPECT_FALSE(y->yerAltinda);
    EXPECT_TRUE(y->kapsul->enabled());
    EXPECT_TRUE(y->tepeBari->activeSelf());
    EXPECT_TRUE(Anim(y, anim)) << mod;
  }
}

// ---------------------------------------------------------------------------------------------
// Sounds.

TEST_F(CreatureAttacks, AttackSoundsPlayOnlyWithEffectsOnAtAPitchNearOneAndNotWhileTheirFlagIsOff) {
  Hazirla();
  YaratikAI* y = Duran("TestMenzilli", {0.f, 0.f, -10.f});
  // Adds a separate source with a clip for each sound, so that one sound playing cannot be
  // mistaken for the other.
  auto ses = [&] {
    auto* a = y->object()->AddComponent<plat::AudioSource>();
    a->SetClip("mac_efekt_4");
    return a;
  };
  y->kusmaBaslamaSesi = ses();
  y->menzilliSaldiriSesi = ses();
  y->efektAcik = false;
  y->KusmaBaslamaSesiCal();
  EXPECT_FALSE(y->kusmaBaslamaSesi->isPlaying());
  y->efektAcik = true;
  y->KusmaBaslamaSesiCal();
  EXPECT_TRUE(y->kusmaBaslamaSesi->isPlaying());
  EXPECT_NEAR(y->kusmaBaslamaSesi->pitch(), 1.f, 0.05f + 1e-6f);
  // The shot sound waits for its presence flag.
  y->menzilliSaldiriSesiVar = false;
  // Effects are already on and the source exists, so the silence here can only come from the
  // presence flag.
  y->VurusAni();
  EXPECT_FALSE(y->menzilliSaldiriSesi->isPlaying());
  y->menzilliSaldiriSesiVar = true;
  y->VurusAni();
  EXPECT_TRUE(y->menzilliSaldiriSesi->isPlaying());
}

// ---------------------------------------------------------------------------------------------
// Each boss against the idle player, as the match's templates and graphs play it.

struct BossSatiri {
  const char* sablon;
  // Pointers to counter fields, so one test body can check a different set for each boss. Unused
  // places are null and are skipped.
  int game::YaratikSaldiriSayilari::*saldirilar[3];
  // GoogleTest finds this function when it prints the parameter; without it a failure would show
  // the struct's raw bytes.
  friend void PrintTo(const BossSatiri& s, std::ostream* os) { *os << s.sablon; }
};

class BossScenario : public CreatureAttacks, public ::testing::WithParamInterface<BossSatiri> {};

TEST_P(BossScenario, EveryAttackOfItsKindIsUsedWithinAMinute) {
  const BossSatiri& satir = GetParam();
  Hazirla(2);
  // Large enough for the fighter to outlast a minute of boss attacks, so the boss always has a
  // living target.
  oyuncu->maxSaglik = oyuncu->saglik = 1e9f;
  // The boss keeps its routines, unlike one made by Duran, since its own choice of attacks is what
  // is tested.
  YaratikAI* b = Yarat(satir.sablon, {0.f, 0.f, -14.f});
  b->efektAcik = true;
  // 60 x 30 frames is a minute at 30 frames a second. Boss 1 is put back to half health whenever
  // it passes 0.8, so repeated heals of 5% cannot fill it and end its reason to heal.
  for (int i = 0; i < 60 * 30; ++i) {
    // Boss 1 is held wounded so its heal stays due.
    if (b->bossNum == 1 && b->saglik > 0.8f * b->maxSaglik) b->saglik = 0.5f * b->maxSaglik;
    Frames(1);
  }
  const plat::ReportValue rapor = game::SaldiriRaporu();
  for (auto alan : satir.saldirilar) {
    if (!alan) continue;
    EXPECT_GT(Sayilar().*alan, 0) << satir.sablon << ": " << rapor.Dump();
  }
}

using S = game::YaratikSaldiriSayilari;
// Each row lists the attacks that boss must have used at least once. The last argument names each
// case after its template, such as Boss1; these names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Bosslar, BossScenario,
                         ::testing::Values(BossSatiri{"Boss1", {&S::shots, &S::heals, nullptr}},
                                           BossSatiri{"Boss2", {&S::bombs, &S::saws, nullptr}},
                                           BossSatiri{"Boss3", {&S::shots, &S::slams, &S::skyDrops}},
                                           BossSatiri{"Boss4", {&S::leaps, &S::slams, &S::skulls}}),
                         [](const auto& i) { return std::string(i.param.sablon); });

}  // namespace
}  // namespace creature_test
