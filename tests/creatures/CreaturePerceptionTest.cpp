// What creatures notice, on the arena's real navigation mesh and physics: the engage test by
// distance, angle and height, sight rays against the wall, the target re-choice, a dying target,
// the firing spot, mode 2's shortened ranges and the tutorial creature that never notices.
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/CreatureArena.h"
#include "game/creatures/KopekOyun.h"
#include "platform/core/Random.h"

namespace creature_test {
namespace {

// Each case loads the arena with Yukle, puts a creature in it with Yarat or with Havuzla and
// Spawnla, then overwrites places, modes and flags before it looks at the outcome. Some cases let
// RunSeconds pass so that the creature's own checks decide; others call one decision directly and
// compare at once, with no frame between. The helpers here only set up geometry around the player
// and look up the second fighter. Writes made before the first frame may be changed by that frame,
// so exact places and modes are mostly set after Frames(1).
class CreaturePerception : public CreatureArena {
 protected:
  // The creature's place at distance `d` from the player, `yukseklik` below it, on the -x side.
  static plat::Vector3 Uzakta(float d, float yukseklik) {
    // The horizontal leg of the triangle whose slanted side is d: for d 19.99 and height 1.49 it
    // is sqrt(399.60 - 2.22) = 19.93. The height itself isn't in the result, so the caller has to
    // lift the player by it. d must not be smaller than the height, or the root is not a number.
    return {-std::sqrt(d * d - yukseklik * yukseklik), 0.f, 0.f};
  }

  // Turns the creature so its forward makes `aci` degrees with the way to the player.
  void Cevir(YaratikAI* y, float aci) {
    // Call this after both have their final places, because the way to the player is read here and
    // not followed later.
    plat::Vector3 yon = oyuncu->transform().position() - y->transform().position();
    // Without the height the angle lies wholly in the ground plane, so a raised player doesn't
    // tilt the creature.
    yon.y = 0.f;
    const plat::Quaternion don = glm::angleAxis(glm::radians(aci), plat::kVector3Up);
    y->transform().SetRotation(plat::LookRotation(don * plat::Normalize(yon), plat::kVector3Up));
  }

  void OyuncuyuKoy(const plat::Vector3& p) { oyuncu->transform().SetPosition(p); }

  KarakterKontrolcu* Rakip() { return scene().Find("DusmanKarakter1")->GetComponent<KarakterKontrolcu>(); }
};

TEST_F(CreaturePerception, EngageTestByDistanceAngleAndHeight) {
  // With algiMesafesi at 10 the rows sit on both sides of each limit: under 10 even 179 degrees
  // passes; under 20 an angle of 119 passes and 120 fails, a height of 1.49 passes and 1.5 fails;
  // exactly 20 fails straight ahead.
  struct Durum {
    float d, aci, yukseklik;
    bool saldirir;
  } durumlar[] = {
      {9.99f, 179.f, 0.f, true},   {19.99f, 119.f, 1.49f, true}, {19.99f, 120.f, 0.f, false},
      {19.99f, 0.f, 1.5f, false},  {20.f, 0.f, 0.f, false},      {15.f, 60.f, 0.f, true},
  };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(testing::Message() << "d " << c.d << " angle " << c.aci << " height " << c.yukseklik);
    // A fresh arena for each row, so a creature that has already noticed the player can't affect
    // the next one.
    Yukle();
    YaratikAI* y = Yarat("TestYakinci", Uzakta(c.d, c.yukseklik));
    y->algiMesafesi = 10.f;
    Frames(1);
    // The player placed from where the agent stood the creature, so d and the height are exact.
    OyuncuyuKoy(y->transform().position() - Uzakta(c.d, c.yukseklik) + plat::Vector3(0.f, c.yukseklik, 0.f));
    // Written after the first frame, so that the approach found below can only come from a notice
    // during the run.
    y->mod = "Gezinme";
    Cevir(y, c.aci);
    RunSeconds(2.1f);
    EXPECT_EQ(y->mod == "RakibeYaklas", c.saldirir) << y->mod;
    if (c.saldirir) {
      EXPECT_TRUE(Anim(y, "Kos"));
    }
  }
}

TEST_F(CreaturePerception, WallHidesTheTargetFromRangedCreaturesNotFromMeleeOnes) {
  Yukle();
  OyuncuyuKoy({0.f, 0.f, 10.f});
  // The shots from the open must not kill the player during the check.
  oyuncu->maxSaglik = oyuncu->saglik = 1e6f;
  // Behind the wall (z 14.5 .. 15.5), 9 from the player.
  YaratikAI* yakinci = Yarat("TestYakinci", {-2.f, 0.f, 19.f});
  YaratikAI* menzilli = Yarat("TestMenzilli", {2.f, 0.f, 19.f});
  // In the open, the same distance.
  YaratikAI* acikta = Yarat("TestMenzilli", {9.f, 0.f, 10.f});
  // The two behind the wall are sqrt(4 + 81) = 9.22 from the player, inside 10, so distance can't
  // be what keeps the ranged one from noticing.
  for (YaratikAI* y : {yakinci, menzilli, acikta}) y->algiMesafesi = 10.f;
  Frames(1);
  for (YaratikAI* y : {yakinci, menzilli, acikta}) y->mod = "Gezinme";
  RunSeconds(2.3f);
  EXPECT_TRUE(yakinci->rakipGoruluyor);
  EXPECT_EQ(yakinci->mod, "RakibeYaklas");
  EXPECT_FALSE(menzilli->rakipGoruluyor);
  EXPECT_EQ(menzilli->mod, "Gezinme");
  EXPECT_TRUE(acikta->RakipKendinceGoruluyorStereo());
  // Two rays beside a firing spot: from the open they both reach the player, from behind the wall neither.
  EXPECT_TRUE(acikta->RakipGoruluyor({9.f, 0.f, 10.f}));
  // The argument is the point to look from, not the creature's place: this one still stands in the
  // open while it is asked about a spot behind the wall.
  EXPECT_FALSE(acikta->RakipGoruluyor({0.f, 0.f, 19.f}));
  // A dead creature sees nothing.
  acikta->olu = true;
  // The same point gave true just before, so the answer changes through olu alone.
  EXPECT_FALSE(acikta->RakipGoruluyor({9.f, 0.f, 10.f}));
}

TEST_F(CreaturePerception, TargetReChoiceTakesTheNearestLivingFighter) {
  Yukle();
  KarakterKontrolcu* rakip = Rakip();
  // Standing at x 5 it is 5 from the player at the origin; a rival at x 10 is then 5 away as well,
  // and one at x 7 only 2.
  YaratikAI* y = Yarat("TestYakinci", {5.f, 0.f, 0.f});
  Frames(1);
  struct Durum {
    const char* ad;
    plat::Vector3 rakipYeri;
    bool rakipOlu;
    bool bosGiris;
    const char* mod;
    bool oyuncuHedef;
  } durumlar[] = {
      {"tie goes to the player", {10.f, 0.f, 0.f}, false, false, "Gezinme", true},
      {"nearer rival", {7.f, 0.f, 0.f}, false, false, "Gezinme", false},
      {"nearer rival dead", {7.f, 0.f, 0.f}, true, false, "Gezinme", true},
      {"empty entry passed over", {7.f, 0.f, 0.f}, false, true, "", false},
      {"idle while attacking", {7.f, 0.f, 0.f}, false, false, "AtesEt", true},
  };
  // The rows share one scene, so each writes the list, the target, its controller and the mode
  // anew before the call.
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.ad);
    rakip->transform().SetPosition(c.rakipYeri);
    rakip->olu = c.rakipOlu;
    y->oyuncularList = {oyuncu->object(), rakip->object()};
    // The gaps stand both before and between the fighters, so the search has to go on past an
    // empty entry instead of stopping there.
    if (c.bosGiris) y->oyuncularList = {nullptr, rakip->object(), nullptr, oyuncu->object()};
    y->dikkatEdilecek = oyuncu->object();
    y->dikkatEdilecekKontrolcu = oyuncu;
    y->mod = c.mod;
    // Called directly with no frame in between, so the creature can't move or change mode before
    // it chooses.
    y->DikkatEdilecekleriGuncelle();
    EXPECT_EQ(y->dikkatEdilecek, c.oyuncuHedef ? oyuncu->object() : rakip->object());
    // Object and controller are two fields for one target and have to change together.
    EXPECT_EQ(y->dikkatEdilecekKontrolcu, c.oyuncuHedef ? oyuncu : rakip);
  }
  // Nobody alive: the target stays.
  rakip->olu = true;
  oyuncu->olu = true;
  y->mod = "Gezinme";
  // Starting from the rival shows that the target is really kept: a fallback to the player would
  // be seen here.
  y->dikkatEdilecek = rakip->object();
  y->DikkatEdilecekleriGuncelle();
  EXPECT_EQ(y->dikkatEdilecek, rakip->object());
}

TEST_F(CreaturePerception, DeadRivalTargetGivesTheVictoryPoseThenTheNearestFighter) {
  Yukle();
  KarakterKontrolcu* rakip = Rakip();
  rakip->transform().SetPosition({8.f, 0.f, 0.f});
  YaratikAI* y = Yarat("TestYakinci", {5.f, 0.f, 0.f});
  y->oyuncularList = {oyuncu->object(), rakip->object()};
  Frames(1);
  y->dikkatEdilecek = rakip->object();
  y->dikkatEdilecekKontrolcu = rakip;
  y->mod = "RakibeYaklas";
  // Set before the death is announced: the rival at 3 is nearer than the player at 5, so the new
  // choice passes it over only because it is already marked dead.
  rakip->olu = true;
  // The death of someone other than the current target must leave the approach going.
  y->BiriOldu(oyuncu->object());
  EXPECT_EQ(y->mod, "RakibeYaklas");
  y->BiriOldu(rakip->object());
  EXPECT_EQ(y->mod, "Zafer");
  EXPECT_TRUE(Anim(y, "Zafer"));
  EXPECT_FLOAT_EQ(y->nma->speed, 0.f);
  EXPECT_EQ(y->dikkatEdilecek, oyuncu->object());
  // The pose is a passing state, and by 2.2 s the creature must have left it by itself.
  RunSeconds(2.2f);
  EXPECT_NE(y->mod, "Zafer");
}

TEST_F(CreaturePerception, DeadDogTargetSendsItBackToWanderingAfterThePlayer) {
  Yukle();
  plat::Object* kopekGO = scene().CreateObject("DogOyun1");
  kopekGO->SetTag("Kopek");
  kopekGO->transform().SetPosition({4.f, 0.f, 4.f});
  auto* kopek = kopekGO->AddComponent<game::KopekOyun>();
  YaratikAI* y = Yarat("TestYakinci", {6.f, 0.f, 0.f});
  RunSeconds(2.1f);
  y->dikkatEdilecek = kopekGO;
  // A dog's controller has a field of its own beside the one for fighters; after the dog's death
  // the fighter field has to be filled again, as the last check shows.
  y->dikkatEdilecekKopekKontrolcu = kopek;
  y->mod = "AtesEt";
  kopek->olu = true;
  // No BiriOldu call here: the creature has to find the dead dog through its own running checks.
  RunSeconds(0.55f);
  // Both modes are right, because the player is near enough to be noticed again as soon as the
  // creature is back to wandering.
  EXPECT_TRUE(y->mod == "Gezinme" || y->mod == "RakibeYaklas") << y->mod;
  EXPECT_EQ(y->dikkatEdilecek, oyuncu->object());
  EXPECT_EQ(y->dikkatEdilecekKontrolcu, oyuncu);
}

TEST_F(CreaturePerception, FiringSpotPrefersSeeingCandidatesAndAlwaysReturnsOne) {
  Yukle();
  YaratikAI* y = Yarat("TestMenzilli", {-15.f, 0.f, 0.f});
  Frames(1);
  // Candidates lie within a circle whose radius is the middle of the attack range; limits of 4 and
  // 10 would give 7.
  const float r = (y->minSaldiriMesafesi + y->maxSaldiriMesafesi) / 2.f;
  for (bool oyuncuOlu : {false, true}) {
    SCOPED_TRACE(oyuncuOlu);
    oyuncu->olu = oyuncuOlu;
    // The candidates, replayed from the same seed.
    plat::Random::Seed(11);
    std::vector<plat::Vector3> adaylar;
    for (int i = 0; i < 5; ++i) {
      const plat::Vector2 c = plat::Random::InsideUnitCircle();
      // The offsets are used as places in the world, which holds only while the player stands at
      // the origin.
      adaylar.push_back(plat::Vector3(c.x * r, 0.f, c.y * r));
    }
    // The second seeding makes the search draw the same five points, provided it takes one circle
    // point per candidate and no other random number before them.
    plat::Random::Seed(11);
    const plat::Vector3 nokta = y->AtesEtmePozisyonuBul(5);
    float enYakin = 1e9f;
    plat::Vector3 beklenen(0.f);
    for (const plat::Vector3& a : adaylar) {
      // The lowest score wins. Sight is worth 50, so a seeing spot 30 away scores -20 and beats a
      // blind one 5 away at 5.
      const float puan = plat::Distance(a, y->transform().position()) - (y->RakipGoruluyor(a) ? 50.f : 0.f);
      if (puan < enYakin) {
        enYakin = puan;
        beklenen = a;
      }
    }
    EXPECT_NEAR(plat::Distance(nokta, beklenen), 0.f, 1e-4f);
    // With the player dead no candidate sees, the bonus drops out and the nearest one is still
    // returned.
    if (oyuncuOlu) {
      EXPECT_FALSE(y->RakipGoruluyor(nokta));
    }
  }
}

TEST_F(CreaturePerception, ModeTwoRangedCreaturesCloseInWhenFewWaveCreaturesAreLeft) {
  Yukle();
  YaratikAI* y = Yarat("TestMenzilli", {-20.f, 0.f, 0.f}, 2);
  const float menzil = y->menzil;
  RunSeconds(2.6f);
  EXPECT_FLOAT_EQ(y->maxSaldiriMesafesi, 0.5f * menzil);
  EXPECT_FLOAT_EQ(y->minSaldiriMesafesi, 0.2f * menzil);
  EXPECT_EQ(y->yaklasmaSapmaRandomu, plat::Vector3(0.f));
  // One more second shows that the shortening is not repeated on the shortened value, which would
  // give a quarter of menzil.
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(y->maxSaldiriMesafesi, 0.5f * menzil);
}

TEST_F(CreaturePerception, TutorialCreatureNeverNoticesNorTurnsOnItsShooter) {
  Yukle();
  YaratikAI* y = Havuzla("TestYakinci");
  // The flag is set between pooling and spawning, so it already holds when the creature starts.
  y->ogreticiYaratik = true;
  Spawnla(y, {-4.f, 0.f, 0.f});
  RunSeconds(4.f);
  EXPECT_FALSE(y->rakipGoruluyor);
  EXPECT_NE(y->mod, "RakibeYaklas");
  // A known mode just before the hit, so any reaction to the shooter shows as a change.
  y->mod = "Gezinme";
  y->mermiYe(5.f, oyuncu->object(), {1.f, 0.f, 0.f}, 0.f, 0.f, 0.f, 0.f, 0.f, "Tabanca");
  EXPECT_EQ(y->mod, "Gezinme");
  RunSeconds(2.f);
  EXPECT_NE(y->mod, "RakibeYaklas");
  EXPECT_NE(y->mod, "AtesEt");
}

TEST_F(CreaturePerception, NearPlayerCheckIsStrictAtThirty) {
  Yukle();
  YaratikAI* yakin = Yarat("TestYakinci", {-29.99f, 0.f, 0.f});
  YaratikAI* uzak = Yarat("TestYakinci", {0.f, 0.f, -29.f});
  Frames(1);
  uzak->transform().SetPosition({0.f, 0.f, -30.f});
  // With the agent off nothing pulls the creature from exactly 30, where the check must already
  // fail; the other one passes at 29.99.
  uzak->nma->SetEnabled(false);
  RunSeconds(0.6f);
  EXPECT_TRUE(yakin->oyuncuYakinda);
  EXPECT_EQ(yakin->mod, "Gezinme");
  EXPECT_FALSE(uzak->oyuncuYakinda);
}

}  // namespace
}  // namespace creature_test

namespace creature_test {
namespace {

TEST_F(CreaturePerception, WanderWalksToANavMeshPointAroundHomeAtWalkingSpeed) {
  Yukle();
  YaratikAI* y = Yarat("TestYakinci", {-10.f, 0.f, -5.f});
  // Noticing reaches at most twice this value, so 2, while the player is 11.2 away; the walk can't
  // turn into an approach.
  y->algiMesafesi = 1.f;
  const plat::Vector3 ev = y->baslangicNoktasi;
  // First walk: start delay (at most 1.5) + 2 or 3 + 2 s.
  float basladi = -1.f;
  // One frame at a time, to catch the moment the path appears; the loop gives up after 210 frames.
  for (int i = 0; i < 30 * 7 && basladi < 0.f; ++i) {
    Frames(1);
    if (y->nma->hasPath()) basladi = plat::Time::time;
  }
  // Also fails when no walk began, since basladi is then still -1. The shortest wait is 0 + 2 + 2
  // = 4 s, the longest 1.5 + 3 + 2 = 6.5 s.
  ASSERT_GT(basladi, 4.f);
  EXPECT_LT(basladi, 6.6f);
  EXPECT_EQ(y->mod, "Gezinme");
  EXPECT_TRUE(Anim(y, "Yuru"));
  EXPECT_FLOAT_EQ(y->nma->speed, y->yurumeHizi);
  EXPECT_FALSE(y->gezinmeYurumesiBitti);
  const plat::Vector3 hedef = y->nma->destination();
  // The limit holds on each axis by itself, so a corner point may be up to 9.9 from home.
  EXPECT_LE(std::fabs(hedef.x - ev.x), 5.f + 2.f);
  EXPECT_LE(std::fabs(hedef.z - ev.z), 5.f + 2.f);
  EXPECT_GT(plat::Distance(hedef, y->transform().position()), 3.f);
}

TEST_F(CreaturePerception, BarShowsNearThePlayerAndGoesWhenFarOrDead) {
  Yukle();
  YaratikAI* yakin = Yarat("TestYakinci", {-10.f, 0.f, 0.f});
  // About 35.4 from the player, beyond the 30 of the near check.
  YaratikAI* uzak = Yarat("TestYakinci", {-25.f, 0.f, -25.f});
  for (YaratikAI* y : {yakin, uzak}) y->algiMesafesi = 1.f;
  RunSeconds(7.f);
  EXPECT_TRUE(yakin->tepeBari->activeSelf());
  EXPECT_FALSE(uzak->tepeBari->activeSelf());
  // One more than its health, so the hit kills whatever the creature started with.
  yakin->mermiYe(yakin->saglik + 1.f, nullptr, {1.f, 0.f, 0.f}, 0.f, 0.f, 0.f, 0.f, 0.f, "Tabanca");
  RunSeconds(1.6f);
  EXPECT_FALSE(yakin->tepeBari->activeSelf());
}

TEST_F(CreaturePerception, AttackNoticeReachesTheHuntedFighterEveryTwoSeconds) {
  Yukle();
  YaratikAI* y = Yarat("TestYakinci", {-20.f, 0.f, 0.f});
  Frames(1);
  // Stops the routine that the creature started itself, which would otherwise add its own notices
  // to the count.
  y->StopAllRoutines();
  oyuncu->saldiriHaberSayisi = 0;
  y->mod = "RakibeYaklas";
  y->islemlereBaslamaBeklemesi = 0.f;
  y->StartRoutine(y->SurekliSaldiriHaberi());
  // With the start delay at zero the notices fall at 0, 2 and 4 s, which makes three within 4.1 s.
  RunSeconds(4.1f);
  EXPECT_EQ(oyuncu->saldiriHaberSayisi, 3);
  // The routine is not stopped here; the mode alone has to silence it.
  y->mod = "Gezinme";
  RunSeconds(4.f);
  EXPECT_EQ(oyuncu->saldiriHaberSayisi, 3);
}

}  // namespace
}  // namespace creature_test
