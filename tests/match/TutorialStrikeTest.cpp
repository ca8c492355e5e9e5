// The tutorial's first creature under the player's held fire on the real scene "Ogretici": the
// fire button pressed through the UI, the strikes landing through the fighter's animation events,
// the knockback through the creature's own routine. A tutorial creature neither hunts nor flees,
// so a player who stands and holds fire must keep it in reach until it dies; it must never be
// knocked through the second obstacle, behind which the player cannot follow.
#include <algorithm>
#include <string>

#include "game/creatures/YaratikAI.h"
#include "game/match/Ogretici.h"
#include "match/MatchFixture.h"
#include "platform/ui/EventSystem.h"

namespace match_test {
namespace {

struct StrikeCase {
  const char* name;
  bool takesAxe;      // walks into the axe in the first circle first
  const char* held;   // the weapon in the hand at the creature
  int maxBlows;       // blows that land before it dies (25 health)
};

class TutorialStrike : public MatchFixture, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(TutorialStrike, HeldFireKillsTheFirstCreatureWithoutKnockingItOutOfReach) {
  const StrikeCase& c = GetParam();
  LaunchTutorial();
  plat::Object* oyuncu = Obj("OyuncuKarakter");
  plat::Object* kurt = Obj("RakipWerewolf");
  game::KarakterKontrolcu* k = Savasci(oyuncu);
  auto* ai = kurt->GetComponent<game::YaratikAI>();
  ASSERT_TRUE(k && ai);
  if (c.takesAxe) {
    oyuncu->transform().SetPosition(Obj("OgreticiBalta")->transform().position() - glm::vec3(0, 0.3f, 0));
    Frames(3);
  }
  EXPECT_EQ(k->seciliSilah, c.held);
  const glm::vec3 k0 = kurt->transform().position();
  oyuncu->transform().SetPosition(k0 - glm::vec3(0, 0, 2));
  Frames(2);

  ASSERT_TRUE(plat::EventSystem::Current()->PressObject("AtesEtmeButonu"));
  const float obstacle = Obj("ikinciEngel2")->transform().position().z;
  float farthest = 0.f;
  const bool died = FramesUntil([&] {
    if (!ai->olu) farthest = std::max(farthest, kurt->transform().position().z - k0.z);
    return ai->olu || plat::Time::time > 20.f;
  });
  plat::EventSystem::Current()->ReleaseAll();
  ASSERT_TRUE(died);
  EXPECT_TRUE(ai->olu) << "health left " << ai->saglik << " after " << k->vuruslar << " blows, pushed " << farthest
                       << " m";
  EXPECT_LE(k->vuruslar, c.maxBlows);
  EXPECT_LT(k0.z + farthest, obstacle - 1.f) << "knocked toward the second obstacle";
  EXPECT_LT(farthest, 0.25f * static_cast<float>(c.maxBlows)) << "each blow may move it a step at most";
  EXPECT_EQ(Obj("OyunYonetimi")->GetComponent<game::Ogretici>()->asamaNo, 9);
}

INSTANTIATE_TEST_SUITE_P(Weapons, TutorialStrike,
                         ::testing::Values(StrikeCase{"Fist", false, "Yumruk", 5},
                                           StrikeCase{"Axe", true, "SM_Wep_Fireaxe_01", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace match_test
