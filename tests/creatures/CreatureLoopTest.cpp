// The creature's decisions on the real templates, navigation mesh and animator graph: the
// boss's leash and special attacks, the attack and chase thresholds, the fifth-frame rhythm and
// a melee creature closing in on the idle player.
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/CreatureArena.h"
#include "game/creatures/GoktenYerDecal.h"
#include "game/creatures/KayaRotasyon.h"
#include "game/creatures/TepeBariGenel.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Graphic.h"

namespace creature_test {
namespace {

class CreatureLoop : public CreatureArena {
 protected:
  // A creature at `yer`, its first frames run, the player near and the target seen.
  YaratikAI* Hazir(const char* sablon, const plat::Vector3& yer, bool gorur = true) {
    YaratikAI* y = Yarat(sablon, yer);
    Frames(3);
    y->oyuncuYakinda = true;
    y->rakipGoruluyor = gorur;
    return y;
  }
};

TEST_F(CreatureLoop, BossLeashRunsItHomeBackwardsAndItWandersAgainThere) {
  Yukle();
  YaratikAI* b = Hazir("TestBoss1", {-10.f, 0.f, 0.f});
  b->baslangicNoktasi = b->transform().position() + plat::Vector3(25.f, 0.f, 0.f);
  KararKaresi();
  EXPECT_NE(b->mod, "BaslangicaDon");
  b->baslangicNoktasi = b->transform().position() + plat::Vector3(25.01f, 0.f, 0.f);
  KararKaresi();
  EXPECT_EQ(b->mod, "BaslangicaDon");
  EXPECT_TRUE(Anim(b, "GeriKos"));
  EXPECT_FALSE(b->kapsul->enabled());
  EXPECT_FLOAT_EQ(b->nma->angularSpeed, 0.f);
  EXPECT_FLOAT_EQ(b->nma->speed, 3.f * b->hiz);
  EXPECT_FLOAT_EQ(b->anim->speed, 2.f);
  // Facing away from home while it runs there.
  KararKaresi();
  EXPECT_LT(plat::Dot(b->transform().forward(), plat::Vector3(1.f, 0.f, 0.f)), -0.99f);
  for (int i = 0; i < 150 && b->mod == "BaslangicaDon"; ++i) Frames(1);
  EXPECT_EQ(b->mod, "Gezinme");
  EXPECT_LT(plat::Distance(b->transform().position(), b->baslangicNoktasi), 2.5f);
  EXPECT_TRUE(b->kapsul->enabled());
  EXPECT_FLOAT_EQ(b->nma->angularSpeed, 1000.f);
  EXPECT_FLOAT_EQ(b->kosuHizi, b->hiz);
  EXPECT_FLOAT_EQ(b->anim->speed, b->animasyonHizi);
  EXPECT_TRUE(Anim(b, "Dur"));
}

TEST_F(CreatureLoop, BossOneCastsWhenHurtAtMostEveryEightSecondsAndItsFirstCastDelaysAttackTwo) {
  Yukle();
  YaratikAI* b = Hazir("TestBoss1", {-12.f, 0.f, 0.f});
  // The timers alone: no perception routine moves the boss out of reach.
  b->StopAllRoutines();
  b->saglik = 0.85f * b->maxSaglik;
  b->sonCast2Zamani = -10.f;
  KararKaresi();
  ASSERT_EQ(b->mod, "Cast2");
  EXPECT_TRUE(Anim(b, "Cast2"));
  const float t = plat::Time::time;
  EXPECT_FLOAT_EQ(b->sonCast2Zamani, t);
  const float itme = b->sonSaldir2Zamani - t;
  EXPECT_GE(itme, 5.f);
  EXPECT_LE(itme, 9.f);
  EXPECT_FLOAT_EQ(itme, std::round(itme));
  // The cast ends (its end event is the attacks' own); the next comes 8 s later at the earliest.
  b->mod = "";
  float sonraki = -1.f;
  for (int i = 0; i < 300 && sonraki < 0.f; ++i) {
    // Held wounded: the cast heals it.
    b->saglik = 0.85f * b->maxSaglik;
    Frames(1);
    if (b->mod == "Cast2") sonraki = plat::Time::time;
  }
  EXPECT_GT(sonraki - t, 8.f);
  EXPECT_LT(sonraki - t, 8.f + 6.f / 30.f);

  // In reach of attack 2 (5..9), healthy: attack 2 waits for the pushed timer. The cast clip is
  // cut short, so its end event does not send the boss after the player.
  b->mod = "";
  b->AnimasyonDegistir("Dur");
  b->saglik = b->maxSaglik;
  b->transform().SetPosition({-7.f, 0.f, 0.f});
  float saldiri = -1.f;
  for (int i = 0; i < 600 && saldiri < 0.f; ++i) {
    Frames(1);
    if (b->mod == "AtesEt2") saldiri = plat::Time::time;
  }
  ASSERT_GT(saldiri, 0.f);
  EXPECT_GT(saldiri, t + 9.f);
  EXPECT_GT(saldiri, t + itme + 4.f);
  EXPECT_LT(saldiri, t + itme + 4.f + 6.f / 30.f);
  EXPECT_TRUE(Anim(b, "Saldir2"));
}

TEST_F(CreatureLoop, BossThreeAtEightTakesAttackTwoWhenItSeesAndCastTwoWhenItDoesNot) {
  Yukle();
  for (bool gorur : {true, false}) {
    YaratikAI* b = Hazir("TestBoss3", {-8.f, 0.f, gorur ? 0.f : 0.001f}, gorur);
    b->sonSaldir2Zamani = b->sonCast2Zamani = -100.f;
    KararKaresi();
    EXPECT_EQ(b->mod, gorur ? "AtesEt2" : "Cast2");
    // Whichever came first pushes the other's timer 5 to 9 s on.
    const float itme = gorur ? b->sonCast2Zamani - plat::Time::time : b->sonSaldir2Zamani - plat::Time::time;
    EXPECT_GE(itme, 5.f);
    EXPECT_LE(itme, 9.f);
    b->object()->SetActive(false);
  }
}

TEST_F(CreatureLoop, RangedThresholdsStartKeepAndBreakTheAttack) {
  Yukle();
  struct Durum {
    const char* once;
    float d;
    bool gorur;
    const char* sonra;
  } durumlar[] = {
      {"", 13.01f, true, ""},
      {"", 12.99f, true, "AtesEt"},
      {"", 12.99f, false, ""},
      {"AtesEt", 19.99f, true, "AtesEt"},
      {"AtesEt", 20.01f, true, "RakibeYaklas"},
      {"AtesEt", 15.f, false, "YeniPozisyonAl"},
  };
  for (const Durum& c : durumlar) {
    YaratikAI* y = Hazir("TestMenzilli", {-c.d, 0.f, 0.f}, c.gorur);
    ASSERT_FLOAT_EQ(y->minSaldiriMesafesi, 13.f);
    y->mod = c.once;
    KararKaresi();
    EXPECT_EQ(y->mod, c.sonra) << c.once << " at " << c.d << (c.gorur ? " seen" : " unseen");
    if (std::string(c.sonra) == "AtesEt" && std::string(c.once).empty()) {
      EXPECT_TRUE(Anim(y, "Saldir"));
    }
    if (std::string(c.sonra) == "RakibeYaklas") {
      EXPECT_TRUE(Anim(y, "Kos"));
      EXPECT_FLOAT_EQ(y->nma->speed, y->kosuHizi);
    }
    y->object()->SetActive(false);
  }
}

TEST_F(CreatureLoop, AnAttackAlreadyRunningSilencesTheMeleeAndSkyDropRules) {
  Yukle();
  struct Durum {
    const char* sablon;
    float d;
  } durumlar[] = {{"TestYakinci", 1.f}, {"TestGoktenIndirci", 6.f}};
  for (const Durum& c : durumlar)
    for (bool saldiriyor : {true, false}) {
      YaratikAI* y = Hazir(c.sablon, {-c.d, 0.f, 0.f});
      if (saldiriyor) y->anim->SetBool("Saldir", true);
      KararKaresi();
      EXPECT_EQ(y->mod, saldiriyor ? "" : "AtesEt") << c.sablon << (saldiriyor ? " attacking" : "");
      y->object()->SetActive(false);
    }
}

TEST_F(CreatureLoop, WithoutATargetNothingIsDecidedNothingTurnsAndThePathStays) {
  Yukle();
  YaratikAI* y = Hazir("TestYakinci", {-1.f, 0.f, 0.f});
  y->dikkatEdilecek = nullptr;
  y->mod = "AtesEt";
  ASSERT_TRUE(y->nma->SetDestination({-10.f, 0.f, 10.f}));
  const plat::Quaternion donus = y->transform().rotation();
  for (int i = 0; i < 3; ++i) KararKaresi();
  EXPECT_EQ(y->mod, "AtesEt");
  EXPECT_TRUE(y->nma->hasPath());
  EXPECT_NEAR(plat::Dot(donus, y->transform().rotation()), 1.f, 1e-6f);
}

TEST_F(CreatureLoop, DecisionsComeOnEveryFifthFrameAndOnlyForNearSentOrBossCreatures) {
  Yukle();
  YaratikAI* y = Hazir("TestMenzilli", {-12.f, 0.f, 0.f}, false);
  while (plat::Time::frameCount % 5 != 1) Frames(1);
  ASSERT_EQ(y->mod, "");
  y->rakipGoruluyor = true;
  int64_t kare = -1;
  for (int i = 0; i < 5 && kare < 0; ++i) {
    Frames(1);
    if (y->mod == "AtesEt") kare = plat::Time::frameCount;
  }
  EXPECT_EQ(kare % 5, 0);

  // Neither boss, nor sent, nor near: no decision, and the bar stays where it was.
  YaratikAI* uzak = Hazir("TestMenzilli", {0.f, 0.f, -12.f});
  uzak->oyuncuYakinda = false;
  Frames(1);
  const plat::Vector3 barYeri = uzak->tepeBari->transform().position();
  uzak->transform().SetPosition({0.f, 0.f, -12.5f});
  for (int i = 0; i < 10; ++i) Frames(1);
  EXPECT_EQ(uzak->mod, "");
  EXPECT_FALSE(uzak->tepeBariKonumGuncelle);
  EXPECT_EQ(uzak->tepeBari->transform().position(), barYeri);
  // Sent towards the player, it decides again.
  uzak->oyuncuyaYonlendirildi = true;
  for (int i = 0; i < 5; ++i) Frames(1);
  EXPECT_EQ(uzak->mod, "AtesEt");
  EXPECT_TRUE(uzak->tepeBariKonumGuncelle);
}

TEST_F(CreatureLoop, AMinionWhoseLifeEndedDiesOnTheNextDecisionFrameAndDecidesNothingMore) {
  Yukle();
  YaratikAI* s = Havuzla("TestSpawner");
  YaratikAI* m = s->spawnHavuzu[0]->GetComponent<YaratikAI>();
  Spawnla(m, {-1.f, 0.f, 0.f});
  Frames(3);
  m->oyuncuYakinda = true;
  m->spawnOlmeZamani = plat::Time::time - 0.01f;
  KararKaresi();
  EXPECT_TRUE(m->olu);
  EXPECT_EQ(m->mod, "Olu");
  EXPECT_FALSE(Anim(m, "Saldir"));  // in reach, but no melee was taken
}

TEST_F(CreatureLoop, VictoryPoseEndsInWanderingThroughItsAnimationEvent) {
  Yukle();
  YaratikAI* y = Hazir("TestYakinci", {-6.f, 0.f, 0.f});
  // The pose's end alone: the engage check would take the player on right after.
  y->StopAllRoutines();
  y->mod = "Zafer";
  y->AnimasyonDegistir("Zafer");
  RunSeconds(2.5f);
  EXPECT_EQ(y->mod, "Gezinme");
  EXPECT_TRUE(Anim(y, "Dur"));
}

TEST_F(CreatureLoop, ModeTwoMeleeCreatureReachesTheIdlePlayerAndStrikes) {
  Yukle(1);
  YaratikAI* y = Yarat("TestYakinci", {-12.f, 0.f, 0.f}, 2);
  ASSERT_EQ(y->mod, "RakibeYaklas");
  float vardi = -1.f;
  for (int i = 0; i < 150 && vardi < 0.f; ++i) {
    Frames(1);
    if (y->mod == "AtesEt") vardi = plat::Time::time;
  }
  ASSERT_GT(vardi, 0.f) << "still " << y->mod << " at "
                        << plat::Distance(y->transform().position(), oyuncu->transform().position());
  EXPECT_LE(vardi, 5.f);
  EXPECT_TRUE(Anim(y, "Saldir"));
  EXPECT_FLOAT_EQ(y->nma->speed, 0.f);
  // It looks at the player while it strikes.
  const plat::Vector3 yon = plat::Normalize(oyuncu->transform().position() - y->transform().position());
  Frames(1);
  EXPECT_GT(plat::Dot(y->transform().forward(), yon), 0.99f);
}

TEST_F(CreatureLoop, EachFamilyTakesItsOwnRuleAtItsDistances) {
  Yukle();
  struct Durum {
    const char* sablon;
    float d;
    const char* once;
    bool yerAltinda;
    const char* mod;
    const char* anim;
  } durumlar[] = {
      // A summoner in range casts; a sky-dropper closes in, strikes close or drops from the sky.
      {"TestSpawner", 10.f, "", false, "Cast", "Cast"},
      {"TestGoktenIndirci", 3.5f, "", false, "RakibeYaklas", "Kos"},
      {"TestGoktenIndirci", 0.5f, "", false, "YakinSaldiri", "YakinSaldiri"},
      {"TestGoktenIndirci", 8.f, "", false, "AtesEt", "Saldir"},
      // A burrower dives to chase and comes up to strike.
      {"TestYerAltici", 8.f, "RakibeYaklas", false, "RakibeYaklas", "YereDal"},
      {"TestYerAltici", 8.f, "RakibeYaklas", true, "RakibeYaklas", "Kos"},
      {"TestYerAltici", 1.f, "", true, "AtesEt", "YerdenCik"},
      // A flame creature attacks inside 0.65 of its range; a fleeing kind runs instead.
      {"TestAlevli", 3.f, "", false, "AtesEt", "Saldir"},
      {"TestKacici", 5.f, "", false, "Kacis", "Kos"},
      {"TestKacici", 1.f, "", false, "Kacis", "Kos"},
      // Beyond three times its perception a chaser gives up and walks home.
      {"TestYakinci", 40.f, "RakibeYaklas", false, "Gezinme", "Yuru"},
  };
  for (const Durum& c : durumlar) {
    // Far ones stand across the diagonal, still on the 60 x 60 mesh.
    const float k = c.d > 29.f ? c.d / std::sqrt(2.f) : 0.f;
    YaratikAI* y = Hazir(c.sablon, k > 0.f ? plat::Vector3(-k, 0.f, -k) : plat::Vector3(-c.d, 0.f, 0.f));
    y->mod = c.once;
    y->yerAltinda = c.yerAltinda;
    if (c.yerAltinda) y->kapsul->SetEnabled(false);
    y->baslangicNoktasi = y->transform().position() + plat::Vector3(5.f, 0.f, 0.f);
    KararKaresi();
    const std::string ne = std::string(c.sablon) + " at " + std::to_string(c.d);
    EXPECT_EQ(y->mod, c.mod) << ne;
    EXPECT_TRUE(Anim(y, c.anim)) << ne << " animates " << c.anim;
    if (std::string(c.anim) == "YerdenCik") {
      EXPECT_TRUE(y->kapsul->enabled()) << ne;
    }
    if (std::string(c.mod) == "Kacis") {
      // Away from the target: the destination lies farther from it than the creature does.
      const plat::Vector3 hedef = y->nma->destination();
      EXPECT_GT(plat::Distance(hedef, oyuncu->transform().position()), c.d) << ne;
    }
    if (std::string(c.mod) == "Gezinme") {
      EXPECT_NEAR(plat::Distance(y->nma->destination(), y->baslangicNoktasi), 0.f, 0.5f) << ne;
      EXPECT_FLOAT_EQ(y->nma->speed, y->yurumeHizi) << ne;
    }
    y->object()->SetActive(false);
  }
}

TEST_F(CreatureLoop, GivingUpWaitsForThePerceptionGraceAndAFleerRestsFarAway) {
  Yukle();
  YaratikAI* y = Hazir("TestYakinci", {-28.f, 0.f, -28.f});
  y->mod = "RakibeYaklas";
  y->algiMesafesiOnemsiz = plat::Time::time + 100.f;
  KararKaresi();
  EXPECT_EQ(y->mod, "RakibeYaklas");
  EXPECT_TRUE(Anim(y, "Kos"));

  YaratikAI* k = Hazir("TestKacici", {-25.f, 0.f, 0.f});
  k->mod = "Kacis";
  k->nma->ResetPath();
  KararKaresi();
  EXPECT_EQ(k->mod, "KacisBeklemesi");
  EXPECT_TRUE(Anim(k, "Dur"));
  EXPECT_FLOAT_EQ(k->sonDestinasyonBelirleme, -10.f);
}

TEST_F(CreatureLoop, TheNoticingSoundPlaysWithEffectsOnAndThenRestsTenToFourteenSeconds) {
  Yukle();
  YaratikAI* y = Hazir("TestYakinci", {-10.f, 0.f, 0.f});
  y->efektAcik = true;
  y->mod = "RakibeYaklas";
  KararKaresi();
  ASSERT_TRUE(y->farketmeSesi->isPlaying());
  const float ara = y->sonrakiFarketmeSesiCalma - plat::Time::time;
  EXPECT_GE(ara, 10.f);
  EXPECT_LE(ara, 14.f);
  EXPECT_FLOAT_EQ(ara, std::round(ara));
  // Renewed chases inside the rest stay silent.
  y->farketmeSesi->Stop();
  y->sonDestinasyonBelirleme = -10.f;
  KararKaresi();
  EXPECT_FALSE(y->farketmeSesi->isPlaying());
  // With effects off nothing plays even when due.
  y->efektAcik = false;
  y->sonrakiFarketmeSesiCalma = 0.f;
  y->sonDestinasyonBelirleme = -10.f;
  KararKaresi();
  EXPECT_FALSE(y->farketmeSesi->isPlaying());
}

TEST_F(CreatureLoop, TheFlameBurnsOnlyThroughTheAttackAnimation) {
  Yukle();
  YaratikAI* y = Hazir("TestAlevli", {-10.f, 0.f, 0.f});
  y->alev->SetActive(true);
  y->AnimasyonDegistir("Saldir");
  EXPECT_TRUE(y->alev->activeSelf());
  y->alevLoopSesi->Play();
  y->AnimasyonDegistir("Kos");
  EXPECT_FALSE(y->alev->activeSelf());
  EXPECT_FALSE(y->alevLoopSesi->isPlaying());
  // One bool at a time.
  int acik = 0;
  for (const char* b : {"Dur", "Kos", "Yuru", "Saldir", "Ol", "Zafer"}) acik += Anim(y, b) ? 1 : 0;
  EXPECT_EQ(acik, 1);
}

// ---------------------------------------------------------------------------------------------
// The small effect components.

TEST_F(CreatureLoop, SkyDropMarkerGrowsToItsSizeThenGoesBackToItsPool) {
  Yukle();
  struct Durum {
    float cap;
    float hedef;  // 0: never grows
  } durumlar[] = {{0.25f, 0.f}, {2.6f, 1.04f}};
  for (const Durum& c : durumlar) {
    plat::Object* o = plat::Instantiate(scene().FindTemplate("goktenInenDecal"));
    auto* g = o->GetComponent<game::GoktenYerDecal>();
    g->Genisle(c.cap, c.cap);
    const float baslangic = plat::Time::time;
    float doldu = c.hedef > 0.f ? -1.f : baslangic;
    while (o->activeSelf() && plat::Time::time - baslangic < 10.f) {
      Frames(1);
      const float olcek = o->transform().localScale().x;
      if (c.hedef > 0.f) {
        EXPECT_LE(olcek, c.hedef + 0.728f / 30.f + 1e-4f);
        if (doldu < 0.f && olcek >= c.hedef) doldu = plat::Time::time;
      } else if (o->activeSelf()) {
        EXPECT_FLOAT_EQ(olcek, 0.1f);
      }
    }
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 0.1f);
    if (c.hedef > 0.f) {
      EXPECT_NEAR(doldu - baslangic, (1.04f - 0.1f) / 0.728f, 0.05f);
    }
    EXPECT_NEAR(plat::Time::time - doldu, 3.f, 0.05f);
  }
  // A landing switches it off at once: switched on again it does not grow on.
  plat::Object* o = plat::Instantiate(scene().FindTemplate("goktenInenDecal"));
  o->GetComponent<game::GoktenYerDecal>()->Genisle(2.6f, 2.6f);
  Frames(5);
  o->SetActive(false);
  o->SetActive(true);
  const float olcek = o->transform().localScale().x;
  Frames(30);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, olcek);
  EXPECT_TRUE(o->activeSelf());
}

TEST_F(CreatureLoop, ARockStartsAtANewTurnEachTimeItIsSwitchedOn) {
  Yukle();
  plat::Object* o = scene().CreateObject("Kaya");
  o->SetActive(false);
  o->AddComponent<game::KayaRotasyon>();
  o->transform().SetRotation(plat::kQuaternionIdentity);
  o->SetActive(true);
  const plat::Quaternion ilk = o->transform().rotation();
  o->SetActive(false);
  o->transform().SetRotation(plat::kQuaternionIdentity);
  o->SetActive(true);
  EXPECT_LT(std::fabs(plat::Dot(ilk, o->transform().rotation())), 0.9999f);
}

TEST_F(CreatureLoop, DeathLookOfTheBarLeavesOnlyItsFrame) {
  Yukle();
  plat::Object* bar = plat::Instantiate(scene().FindTemplate("tepeBariYaratik"));
  auto* t = bar->GetComponent<game::TepeBariGenel>();
  t->OlumModu();
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FALSE(t->saglikArkaPlan->enabled());
  for (plat::Object* o : {t->seviyeGostergesi, t->ustIkonlar, t->saglikMetin, t->fill}) {
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->activeSelf()) << o->name();
  }
}

}  // namespace
}  // namespace creature_test
