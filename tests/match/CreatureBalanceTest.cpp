// The melee kinds as a PvP match at difficulty 2 pools them on the island, before any finished
// match: their health and blows stay within a fifth of the melee family's, which a level-1
// revolver (14 a shot) ends in 2 shots at tier 1, 9 at tier 3 and 16 at tier 5, and whose blows
// do 2.8 at tier 1 and 14 at tier 5.
#include <cmath>
#include <set>
#include <vector>

#include "game/creatures/YaratikAI.h"
#include "match/MatchFixture.h"

namespace match_test {
namespace {

using game::YaratikAI;

TEST_F(MatchFixture, MeleeKindsAtDifficultyTwoStayNearTheFamilysShotsAndBlows) {
  auto& m = Launch(Mode(1, 2));
  const std::set<int> yakinTurler = {8, 10, 14, 15, 20, 23, 29, 30, 31, 35, 38, 39, 40, 43, 44};
  // The melee family's health and blow at difficulty 2 by tier.
  const float saglik[6] = {0.f, 23.4f, 65.52f, 115.83f, 168.48f, 222.3f};
  const int atis[6] = {0, 2, 5, 9, 13, 16};
  std::set<int> gorulenTierler;
  std::vector<plat::Object*> hepsi(m.yaratikHavuzu.begin(), m.yaratikHavuzu.end());
  hepsi.insert(hepsi.end(), m.aktifYaratiklar.begin(), m.aktifYaratiklar.end());
  for (plat::Object* o : hepsi) {
    const auto* y = o->GetComponent<YaratikAI>();
    if (!y || !yakinTurler.count(y->YaratikNo)) continue;
    SCOPED_TRACE(testing::Message() << "kind " << y->YaratikNo << " tier " << y->yaratikTier);
    const int t = y->yaratikTier;
    ASSERT_GE(t, 1);
    ASSERT_LE(t, 5);
    gorulenTierler.insert(t);
    EXPECT_GE(y->maxSaglik, 0.8f * saglik[t] - 0.01f);
    EXPECT_LE(y->maxSaglik, 1.2f * saglik[t] + 0.01f);
    const int vurus = static_cast<int>(std::ceil(y->maxSaglik / 14.f - 1e-4f));
    EXPECT_GE(vurus, static_cast<int>(std::floor(0.8f * static_cast<float>(atis[t]))));
    EXPECT_LE(vurus, static_cast<int>(std::ceil(1.2f * static_cast<float>(atis[t]))));
    const float darbe = 2.8f * static_cast<float>(t);
    EXPECT_GE(y->vurusHasari, 0.8f * darbe - 0.01f);
    EXPECT_LE(y->vurusHasari, 1.2f * darbe + 0.01f);
  }
  // The wave table brings melee kinds of tiers 1, 3 and 5 at least (spawned or pooled).
  for (int t : {1, 3, 5}) EXPECT_TRUE(gorulenTierler.count(t)) << t;
}

}  // namespace
}  // namespace match_test
