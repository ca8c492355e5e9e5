// The run report's "creatures" section from a real match scene: the creatures switched on in it
// counted by state, every boss with its state, health and place, kept when the scene goes.
#include <gtest/gtest.h>

#include "game/creatures/YaratikAI.h"
#include "game/creatures/YaratikRaporu.h"
#include "match/MatchFixture.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"

namespace creature_test {
namespace {

using game::YaratikAI;

class CreatureReport : public match_test::MatchFixture {
 protected:
  YaratikAI* Koy(const char* isim, int bossNum, const char* mod, const plat::Vector3& yer) {
    plat::Object* o = scene().CreateObject(isim);
    o->SetTag("Rakip");
    o->transform().SetPosition(yer);
    auto* y = o->AddComponent<YaratikAI>();
    y->bossNum = bossNum;
    y->mod = mod;
    y->maxSaglik = 500.f;
    y->saglik = 320.f;
    return y;
  }
};

TEST_F(CreatureReport, CountsCreaturesByStateAndListsBossesAndKeepsThemAfterTheMatch) {
  auto& m = Launch(match_test::Mode(1, 2));
  // Only this test's creatures: the island's own are switched off and no more come.
  for (plat::Object* o : m.aktifYaratiklar) o->SetActive(false);
  m.aktifYaratiklar.clear();
  m.yaratikHavuzu.clear();
  m.beklenenYaratikSayisi = 0;
  Frames(2);
  Koy("Yaratik1", 0, "Gezinme", {1.f, 0.f, 1.f});
  Koy("Yaratik2", 0, "Gezinme", {2.f, 0.f, 1.f});
  Koy("Yaratik3", 0, "AtesEt", {3.f, 0.f, 1.f});
  Koy("Boss", 3, "BaslangicaDon", {4.f, 0.5f, -2.f});
  plat::Object* kapali = Koy("Kapali", 0, "Kacis", {5.f, 0.f, 1.f})->object();
  kapali->SetActive(false);

  auto v = plat::RunReport::Section("creatures");
  EXPECT_EQ(v["pool"].asInt(), 0);
  EXPECT_EQ(v["active"].asInt(), 0);
  EXPECT_EQ(v["byState"]["Gezinme"].asInt(), 2);
  EXPECT_EQ(v["byState"]["AtesEt"].asInt(), 1);
  EXPECT_EQ(v["byState"]["BaslangicaDon"].asInt(), 1);
  EXPECT_FALSE(v["byState"].Has("Kacis"));
  ASSERT_EQ(v["bosses"].size(), 1u);
  const auto& b = v["bosses"][0];
  EXPECT_EQ(b["bossNum"].asInt(), 3);
  EXPECT_EQ(b["mod"].asText(), "BaslangicaDon");
  EXPECT_EQ(b["saglik"].asReal(), 320.0);
  EXPECT_EQ(b["maxSaglik"].asReal(), 500.0);
  ASSERT_EQ(b["position"].size(), 3u);
  EXPECT_EQ(b["position"][2].asReal(), -2.0);

  std::string hata;
  ASSERT_TRUE(engine().LoadSceneNow("Arayuz", &hata)) << hata;
  EXPECT_EQ(plat::RunReport::Section("creatures")["bosses"].size(), 1u);
}

TEST_F(CreatureReport, AttackCountsStartAtZeroWithEachMatchAndAreReportedByKind) {
  // Counts left from an earlier scene do not carry into the match.
  game::YaratikSaldirilari().bombs = 5;
  Launch(match_test::Mode(1, 2));
  ++game::YaratikSaldirilari().blows;
  const plat::ReportValue a = plat::RunReport::Section("creatures")["attacks"];
  EXPECT_EQ(a.items().size(), 11u);
  EXPECT_EQ(a["blows"].asInt(), 1);
  EXPECT_EQ(a["bombs"].asInt(), 0);
  for (const char* k : {"shots", "flames", "skyDrops", "summons", "heals", "slams", "saws", "skulls", "leaps"})
    EXPECT_TRUE(a.Has(k)) << k;
}

}  // namespace
}  // namespace creature_test
