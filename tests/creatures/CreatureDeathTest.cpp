// Creature deaths in the real match scene "Ada" with its pickup pools and fighters: the points,
// the pickups thrown on the ring with their amounts, the life steal, the notices to the match and
// the tutorial, and the body's collider, sinking and removal. The test creatures of
// scenes/Yaratik.json join the scene's templates; the death's draws are steered by seeds found
// by replaying them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/LootDusme.h"
#include "game/match/Ogretici.h"
#include "game/match/PowerUpKontrol.h"
#include "match/MatchFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"

namespace creature_test {
namespace {

using game::KarakterKontrolcu;
using game::OyunYonetimi;
using game::PowerUpKontrol;
using game::YaratikAI;

// A test calls Mac first, since Yarat reads the two fighters that Mac looks up. Yarat then places
// a creature, a few frames run, and Oldur kills it with a seed that Tohum usually picks. The
// match's pools and counters are read right after the hit, with no frame in between.
class CreatureDeath : public match_test::MatchFixture {
 protected:
  // Health given to both fighters at launch. Life steal is judged by whether the killer stands
  // above this value afterwards, not by an exact gain.
  static constexpr float kYarali = 10.f;
  // Table tests call this once per row, and each call sets both fighter pointers anew. Take the
  // creature and the pools from the match returned for that row, not from an earlier one.
  OyunYonetimi& Mac(int zorluk) {
    OyunYonetimi& m = Launch(match_test::Mode(1, zorluk));
    std::string hata;
    // A failed load is reported with EXPECT because gtest's ASSERT macros return without a value
    // and so cannot be used in a function that returns a reference.
    EXPECT_TRUE(plat::LoadSceneFromJson(R"({"include": ["scenes/Yaratik.json"]})", scene(), &hata)) << hata;
    Frames(1);
    oyuncu = match_test::Savasci(Obj("OyuncuKarakter"));
    rakip = match_test::Savasci(Obj("DusmanKarakter1"));
    // Both fighters steal life at its first level and stand wounded, so a kill's life steal shows.
    for (KarakterKontrolcu* k : {oyuncu, rakip}) {
      k->canEmmeSeviye = 1;
      k->saglik = kYarali;
    }
    return m;
  }

  // A creature made as the match's pool makes it, switched on beside the player.
  YaratikAI* Yarat(OyunYonetimi& m, const char* sablon, const plat::Vector3& yer) {
    plat::Object* t = scene().FindTemplate(sablon);
    EXPECT_NE(t, nullptr) << sablon;
    plat::Object* o = plat::Instantiate(t);
    auto* y = o->GetComponent<YaratikAI>();
    // The lists, the mode, the camera and the match are filled in by hand before HavuzStart, so
    // its setup runs with them already in place.
    y->oyuncularList = {oyuncu->object(), rakip->object()};
    y->oyunModu = 1;
    y->kameraGO = m.kameraGO;
    y->kameraKomponent = m.kameraKomponent;
    y->oyunYonetimiScript = &m;
    y->HavuzStart();
    // Switching off, moving and switching on again makes the activation happen at the final
    // position instead of where the template was instantiated.
    o->SetActive(false);
    o->transform().SetPosition(yer);
    o->SetActive(true);
    // The death has to take the creature out of this list. Without this entry the later checks for
    // a count of 0 would pass without proving anything.
    m.aktifYaratiklar.push_back(o);
    y->oyuncuYakinda = true;
    return y;
  }

  // A seed whose death draws (ring direction, d, e) satisfy `kosul`.
  static uint64_t Tohum(const std::function<bool(int, int)>& kosul) {
    // The draws here must keep the order and ranges of the death's own: first the ring point,
    // whose result is dropped but which still advances the generator, then d, then e. A draw added
    // to the death ahead of e has to be added here too, or the seeds found no longer steer it.
    for (uint64_t s = 1; s < 100000; ++s) {
      plat::Random::Seed(s);
      KarakterKontrolcu::CemberdeRastgeleNokta(1.f);
      const int d = plat::Random::Range(0, 100);
      const int e = plat::Random::Range(0, 100);
      if (kosul(d, e)) return s;
    }
    // Marks the test as failed but still returns a seed, so the caller runs on.
    ADD_FAILURE() << "no seed";
    return 1;
  }

  // The thrown pickups of one pool that are switched on, by amount.
  static std::vector<PowerUpKontrol*> Atilanlar(const std::vector<plat::Object*>& havuz) {
    // The result keeps pool order. The ring test relies on this when it takes the index as the
    // number of steps from the first pickup.
    std::vector<PowerUpKontrol*> out;
    for (plat::Object* o : havuz)
      if (o->activeSelf()) out.push_back(o->GetComponent<PowerUpKontrol>());
    return out;
  }

  void Oldur(YaratikAI* y, KarakterKontrolcu* katil, uint64_t tohum) {
    // Seeding comes last before the hit. The search in Tohum has moved the generator on, but it
    // runs while the arguments are evaluated, so this line still decides the death's draws. Damage
    // of the current health plus one kills in a single hit, and a null killer is passed on as no
    // shooter.
    plat::Random::Seed(tohum);
    y->mermiYe(y->saglik + 1.f, katil ? katil->object() : nullptr, {1.f, 0.f, 0.f}, 0.f, 0.f, 0.f, 0.f, 0.f,
               "Tabanca");
  }

  KarakterKontrolcu* oyuncu = nullptr;
  KarakterKontrolcu* rakip = nullptr;
};

TEST_F(CreatureDeath, KillsPayPointsThrowPickupsAndStealLife) {
  struct Durum {
    const char* ad;
    int zorluk;
    int tier;
    bool rakipOldurur;
    float para;
    // A d of -1 leaves that draw free. The rows sit on both sides of each limit: e 70 throws
    // experience and 71 does not, while d 74 throws gold and 75 does not.
    int d, e;
    int puan;
    std::vector<int> xp, altin;
  } durumlar[] = {
      {"tier 1 by the player, e 70", 0, 1, false, 0.f, -1, 70, 2, {12}, {}},
      {"tier 1 by the player, e 71", 0, 1, false, 0.f, -1, 71, 2, {}, {}},
      {"tier 2 by a rival with gold drop", 2, 2, true, 1.f, 74, 70, 4, {22}, {9}},
      {"tier 2 by a rival, d 75", 2, 2, true, 1.f, 75, 70, 4, {22}, {}},
  };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.ad);
    OyunYonetimi& m = Mac(c.zorluk);
    KarakterKontrolcu* katil = c.rakipOldurur ? rakip : oyuncu;
    katil->paraDusurmeMiktari = c.para;
    const int slot = c.rakipOldurur ? 1 : 0;
    const int oncekiPuan = m.oyuncuPuanlari[slot];
    YaratikAI* y = Yarat(m, "TestYakinci", oyuncu->transform().position() + plat::Vector3(3.f, 0.f, 0.f));
    // The tier is set after Yarat has finished the setup and before the frames run, so the death
    // pays by the row's tier: 2 points for tier 1 and 4 for tier 2.
    y->yaratikTier = c.tier;
    Frames(2);
    // Read after the two frames, so that the difference below covers this kill alone.
    const int olenOnce = m.sayilanOlumSayisi;
    Oldur(y, katil, Tohum([&](int d, int e) { return e == c.e && (c.d < 0 || d == c.d); }));
    EXPECT_TRUE(y->olu);
    EXPECT_EQ(y->mod, "Olu");
    EXPECT_EQ(m.oyuncuPuanlari[slot] - oncekiPuan, c.puan);
    std::vector<int> xp, altin;
    for (auto* p : Atilanlar(m.xpLootHavuzu)) xp.push_back(p->miktar);
    for (auto* p : Atilanlar(m.paraLootHavuzu)) altin.push_back(p->miktar);
    // Comparing whole lists checks the number of pickups as well as their amounts, so one pickup
    // too many fails even when its amount is right.
    EXPECT_EQ(xp, c.xp);
    EXPECT_EQ(altin, c.altin);
    EXPECT_GT(katil->saglik, kYarali) << "life steal";
    EXPECT_EQ(m.sayilanOlumSayisi, olenOnce + 1);
    EXPECT_EQ(std::count(m.aktifYaratiklar.begin(), m.aktifYaratiklar.end(), y->object()), 0);
    EXPECT_EQ(m.yaratikOldurmeleri[katil->name()], 1);
    // This entry counts throws, not experience: a single pickup of 12 gives 1, and an empty row
    // gives 0.
    EXPECT_EQ(m.xpDusmeleri[0], static_cast<int>(c.xp.size()));
  }
}

TEST_F(CreatureDeath, RingPointsTurnByEqualStepsAtTheRadiusOfTheBody) {
  // The chest: five gold pickups at 0, 60 .. 240 degrees; worth ceil(0.2f x (10 m + z) x 5).
  struct Durum {
    int zorluk;
    float para;
    // With m as para and z as zorluk, the second row gives 0.2 x (10 + 2) x 5 = 12 and the first
    // 0.2 x 1 x 5 = 1. The last row gives 0, yet its five pickups are still thrown.
    int deger;
  } durumlar[] = {{1, 0.f, 1}, {2, 1.f, 12}, {0, 0.f, 0}};
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.zorluk);
    OyunYonetimi& m = Mac(c.zorluk);
    oyuncu->paraDusurmeMiktari = c.para;
    // Beyond the pickups' pull towards the player (5).
    const plat::Vector3 yer = oyuncu->transform().position() + plat::Vector3(12.f, 0.f, 0.f);
    YaratikAI* y = Yarat(m, "TestSandik", yer);
    Frames(2);
    // The seed only settles where the ring starts. The angles below are measured from the first
    // pickup, so the starting direction drops out.
    Oldur(y, oyuncu, 3);
    const auto altin = Atilanlar(m.paraLootHavuzu);
    ASSERT_EQ(altin.size(), 5u);
    EXPECT_TRUE(Atilanlar(m.xpLootHavuzu).empty());
    EXPECT_GT(oyuncu->saglik, kYarali) << "life steal";
    const plat::Vector3 govde = y->transform().position();
    const float r = 0.3f * y->yaricap + 1.4f;
    plat::Vector3 ilk(0.f);
    for (std::size_t i = 0; i < altin.size(); ++i) {
      EXPECT_EQ(altin[i]->miktar, c.deger);
      // The landing point is measured, not the pickup's present position, and its height is
      // dropped because the radius and the angles are taken on the ground plane.
      plat::Vector3 v = altin[i]->GetComponent<game::LootDusme>()->Target - govde;
      v.y = 0.f;
      EXPECT_NEAR(plat::Magnitude(v), r, 0.05f);
      if (i == 0) {
        ilk = v;
        continue;
      }
      const float aci = 60.f * static_cast<float>(i);
      // The angle between two vectors does not exceed 180 degrees, so steps past the half turn are
      // folded back: the fifth pickup at 240 is expected at 120.
      EXPECT_NEAR(plat::Angle(ilk, v), std::fmin(aci, 360.f - aci), 0.5f);
    }
  }
}

// The three deaths share one match and their order matters. Points add up from 4 to 4 to 6, and
// the player has to stay at the wounded health through both minions for the boss's life steal to
// show.
TEST_F(CreatureDeath, MinionsBossesAndTheTutorialCreature) {
  OyunYonetimi& m = Mac(0);
  const plat::Vector3 yan = oyuncu->transform().position() + plat::Vector3(3.f, 0.f, 0.f);

  // A minion killed by the player: points, nothing thrown, no life steal, not among the expected.
  YaratikAI* minyon = Yarat(m, "TestMinyon", yan);
  minyon->spawned = true;
  // The lifetime is pushed well ahead so that the shot ends this minion, not its own timer.
  minyon->spawnOlmeZamani = plat::Time::time + 100.f;
  minyon->yaratikTier = 2;
  Frames(2);
  int olen = m.sayilanOlumSayisi;
  // With e below 71 an ordinary creature would throw experience, so the empty pool comes from the
  // minion rule and not from an unlucky draw.
  Oldur(minyon, oyuncu, Tohum([](int, int e) { return e < 71; }));
  EXPECT_EQ(m.oyuncuPuanlari[0], 4);
  EXPECT_TRUE(Atilanlar(m.xpLootHavuzu).empty());
  EXPECT_FLOAT_EQ(oyuncu->saglik, kYarali) << "no life steal";
  EXPECT_EQ(m.sayilanOlumSayisi, olen);
  EXPECT_EQ(std::count(m.aktifYaratiklar.begin(), m.aktifYaratiklar.end(), minyon->object()), 0);
  // Its agent stays on for the next summon.
  EXPECT_TRUE(minyon->nma->enabled());

  // A minion past its lifetime dies on the next decision frame with no killer.
  YaratikAI* omru = Yarat(m, "TestMinyon", yan + plat::Vector3(0.f, 0.f, 2.f));
  omru->spawned = true;
  omru->spawnOlmeZamani = plat::Time::time + 100.f;
  Frames(2);
  omru->spawnOlmeZamani = plat::Time::time;
  // At least one frame runs after the deadline is set, and the loop stops on a frame number
  // divisible by five, so the wait is five frames at most.
  do Frames(1);
  while (plat::Time::frameCount % 5 != 0);
  EXPECT_TRUE(omru->olu);
  EXPECT_EQ(omru->mod, "Olu");
  EXPECT_EQ(m.oyuncuPuanlari[0], 4);

  // A boss: points and life steal, nothing thrown, the boss notice; the body stays.
  YaratikAI* boss = Yarat(m, "TestBoss1", yan + plat::Vector3(0.f, 0.f, -4.f));
  Frames(2);
  Oldur(boss, oyuncu, Tohum([](int, int e) { return e < 71; }));
  // The 4 points of the first minion plus 2 for the boss.
  EXPECT_EQ(m.oyuncuPuanlari[0], 6);
  EXPECT_GT(oyuncu->saglik, kYarali) << "life steal";
  EXPECT_TRUE(Atilanlar(m.xpLootHavuzu).empty());
  EXPECT_TRUE(m.oyunBitti);
  // Longer than the eleven seconds after which an ordinary body is switched off.
  RunSeconds(12.f);
  EXPECT_TRUE(boss->object()->activeSelf());
}

TEST_F(CreatureDeath, TutorialCreatureTellsTheTutorialAndThrowsNothing) {
  OyunYonetimi& m = Mac(0);
  plat::Object* o = scene().CreateObject("Ogretici");
  auto* ogretici = o->AddComponent<game::Ogretici>();
  YaratikAI* y = Yarat(m, "TestYakinci", oyuncu->transform().position() + plat::Vector3(3.f, 0.f, 0.f));
  y->ogreticiYaratik = true;
  // The tutorial is told the object's name, so the creature is renamed after it has been made from
  // its template and before it dies.
  y->object()->SetName("RakipWerewolf");
  Frames(2);
  Oldur(y, oyuncu, Tohum([](int, int e) { return e < 71; }));
  EXPECT_EQ(ogretici->sonOlenYaratik, "RakipWerewolf");
  EXPECT_TRUE(Atilanlar(m.xpLootHavuzu).empty());
  EXPECT_GT(oyuncu->saglik, kYarali) << "life steal";
}

TEST_F(CreatureDeath, FourBossesBeatenEveryOrdinaryKillThrowsExperience) {
  OyunYonetimi& m = Mac(0);
  YaratikAI* y = Yarat(m, "TestYakinci", oyuncu->transform().position() + plat::Vector3(3.f, 0.f, 0.f));
  y->kristalAtma = true;
  Frames(2);
  // An e of 99 lies far above the limit of 70 and would normally throw nothing, so the one pickup
  // is owed to kristalAtma.
  Oldur(y, oyuncu, Tohum([](int, int e) { return e == 99; }));
  EXPECT_EQ(Atilanlar(m.xpLootHavuzu).size(), 1u);
}

TEST_F(CreatureDeath, BodyLosesItsColliderSinksAndGoesAfterElevenSeconds) {
  OyunYonetimi& m = Mac(0);
  YaratikAI* y = Yarat(m, "TestYakinci", oyuncu->transform().position() + plat::Vector3(3.f, 0.f, 0.f));
  YaratikAI* sandik = Yarat(m, "TestSandik", oyuncu->transform().position() + plat::Vector3(-3.f, 0.f, 0.f));
  Frames(2);
  Oldur(y, oyuncu, 5);
  Oldur(sandik, oyuncu, 5);
  // Later waits are given as a target time minus the time already passed since this moment, so the
  // rounding of each run to whole frames does not add up.
  const float t0 = plat::Time::time;
  const float y0 = y->transform().position().y;
  RunSeconds(0.05f);
  // The two checks bracket the moment the collider goes: still on after about 0.05 s, off after
  // about 0.15 s.
  EXPECT_TRUE(y->kapsul->enabled());
  RunSeconds(0.1f);
  EXPECT_FALSE(y->kapsul->enabled());
  RunSeconds(2.f - (plat::Time::time - t0));
  // Two seconds after the death the body has not started to sink. By 3.1 s it is expected about
  // 0.3 lower.
  EXPECT_NEAR(y->transform().position().y, y0, 1e-4f);
  RunSeconds(3.1f - (plat::Time::time - t0));
  EXPECT_NEAR(y0 - y->transform().position().y, 0.3f, 0.03f);
  RunSeconds(10.9f - (plat::Time::time - t0));
  EXPECT_TRUE(y->object()->activeSelf());
  EXPECT_TRUE(sandik->object()->activeSelf());
  RunSeconds(11.2f - (plat::Time::time - t0));
  EXPECT_FALSE(y->object()->activeSelf());
  // The chest's animator stands still; its body goes at the same time.
  EXPECT_FALSE(sandik->object()->activeSelf());
}

}  // namespace
}  // namespace creature_test

namespace creature_test {
namespace {

TEST_F(CreatureDeath, BloodOfTheCreaturesKindSpraysBackFromTheCapsuleNearThePlayerOnly) {
  OyunYonetimi& m = Mac(0);
  YaratikAI* y = Yarat(m, "TestMenzilli", oyuncu->transform().position() + plat::Vector3(6.f, 0.f, 0.f));
  // Enough health for the creature to survive both one-point hits, so the effects counted come
  // from hits and not from a death.
  y->maxSaglik = y->saglik = 1000.f;
  Frames(2);
  auto acik = [&] {
    int n = 0;
    for (plat::Object* o : m.kanEfektHavuzu[static_cast<std::size_t>(y->kanTuru)]) n += o->activeSelf() ? 1 : 0;
    return n;
  };
  // Effects already switched on are counted first, so each hit is judged by the change: none while
  // the player is far, exactly one while near.
  const int once = acik();
  y->oyuncuYakinda = false;
  y->mermiYe(1.f, nullptr, {0.f, 0.f, 1.f}, 0.f, 0.f, 0.f, 0.f, 0.f, "Tabanca");
  EXPECT_EQ(acik(), once);
  y->oyuncuYakinda = true;
  y->mermiYe(1.f, nullptr, {0.f, 0.f, 1.f}, 0.f, 0.f, 0.f, 0.f, 0.f, "Tabanca");
  ASSERT_EQ(acik(), once + 1);
  plat::Object* kan = nullptr;
  for (plat::Object* o : m.kanEfektHavuzu[static_cast<std::size_t>(y->kanTuru)])
    if (o->activeSelf()) kan = o;
  // The shot travels along +z, so it meets the capsule on its -z side, one radius back from the
  // centre. The effect's forward must point against the shot, hence a dot product close to -1.
  const plat::Vector3 beklenen = y->transform().position() + y->kapsul->center - plat::Vector3(0.f, 0.f, y->kapsul->radius);
  EXPECT_NEAR(plat::Distance(kan->transform().position(), beklenen), 0.f, 1e-3f);
  EXPECT_LT(plat::Dot(kan->transform().forward(), plat::Vector3(0.f, 0.f, 1.f)), -0.99f);
}

}  // namespace
}  // namespace creature_test

namespace creature_test {
namespace {

TEST_F(CreatureDeath, ReportCountsKillsByKillerAndThePickupsThrown) {
  OyunYonetimi& m = Mac(0);
  YaratikAI* y = Yarat(m, "TestYakinci", oyuncu->transform().position() + plat::Vector3(3.f, 0.f, 0.f));
  Frames(2);
  Oldur(y, oyuncu, Tohum([](int, int e) { return e < 71; }));
  auto v = plat::RunReport::Section("creatures");
  EXPECT_EQ(v["kills"]["OyuncuKarakter"].asInt(), 1);
  // The experience entry is a pair, the number of throws and then their total amount: one pickup
  // of 12 gives 1 and 12. The size is asserted first because both places are read below.
  ASSERT_EQ(v["drops"]["xp"].size(), 2u);
  EXPECT_EQ(v["drops"]["xp"][0].asInt(), 1);
  EXPECT_EQ(v["drops"]["xp"][1].asInt(), 12);
  EXPECT_EQ(v["drops"]["gold"][0].asInt(), 0);
}

}  // namespace
}  // namespace creature_test
