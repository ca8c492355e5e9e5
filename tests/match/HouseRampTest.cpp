// The two-storey house's ramp walked on the stick through the real physics (the tutorial's house,
// made by the same generator as the island's): up from its foot to the upper floor, which then
// shows, on past its top onto the landing, and down again; its side is a ledge a walker cannot
// step onto.
#include <functional>

#include "game/match/GirisCikisUstKat.h"
#include "match/MatchFixture.h"
#include "platform/ui/Joystick.h"

namespace match_test {
namespace {

class HouseRamp : public MatchFixture {
 protected:
  void TearDown() override {
    plat::Joystick::SetExternalInputSource(nullptr);
    MatchFixture::TearDown();
  }

  // Holds the stick toward world heading (x, z) for `saniye` seconds, then lets go.
  void Yuru(glm::vec2 yon, float saniye) {
    const glm::vec2 d = glm::normalize(yon);
    const float c = 0.70710678f;  // the stick's up is the world's +z turned by 45 degrees
    const glm::vec2 cubuk{d.x * c - d.y * c, d.x * c + d.y * c};
    plat::Joystick::SetExternalInputSource([cubuk] { return cubuk; });
    RunSeconds(saniye);
    plat::Joystick::SetExternalInputSource([] { return glm::vec2(0.f); });
    Frames(30);  // settled: the ramp's top throws a running walker a little into the air
  }
};

TEST_F(HouseRamp, ThePlayerWalksUpTheRampToTheUpperFloorAndDownAgainButNotOntoItsSide) {
  LaunchTutorial();
  plat::Object* ev = Obj("OgreticiEvi");
  plat::Object* rampa = Obj("Merdiven");
  plat::Object* p = Obj("OyuncuKarakter");
  auto* ust = Obj("OgreticiEviOrta")->GetComponent<game::GirisCikisUstKat>();
  ASSERT_TRUE(ev && rampa && p && ust);
  const glm::vec3 e = ev->transform().position(), r = rampa->transform().position();

  // Beside the ramp on the ground floor, pushing east into its side: it stays on the ground.
  p->transform().SetPosition({r.x - 1.8f, 0.f, r.z});
  Frames(10);
  Yuru({1, 0}, 1.f);
  EXPECT_LT(p->transform().position().y, 0.2f);
  EXPECT_LT(p->transform().position().x, r.x - 0.9f);
  EXPECT_TRUE(ust->katGizli);

  // Just inside the south wall, in line with the ramp: north up it and on to the north wall.
  p->transform().SetPosition({r.x, 0.f, e.z - 4.f});
  Frames(10);
  Yuru({0, 1}, 1.3f);
  EXPECT_NEAR(p->transform().position().y, 3.5f, 0.15f);
  EXPECT_GT(p->transform().position().z, e.z + 3.f);
  EXPECT_FALSE(ust->katGizli) << "the upper floor shows once the player is up";

  // And back down to the ground floor.
  Yuru({0, -1}, 1.3f);
  EXPECT_LT(p->transform().position().y, 0.2f);
  EXPECT_LT(p->transform().position().z, e.z - 3.f);
  EXPECT_TRUE(ust->katGizli);
}

}  // namespace
}  // namespace match_test
