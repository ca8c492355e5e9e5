/*
 * Steps a clip player and a parameter-driven mover through frames of fixed length and checks the
 * clip times, play state and positions that result. The clip tests build one object with two
 * clips, start or stop them, and expect times that are sums of the steps. The locomotion tests put
 * an animator and a driver on one object, set float parameters and read back where the object
 * went. The velocity router is static and shared between drivers, so that fixture clears it after
 * each test.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "anim/AnimTestSupport.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LocomotionDriver.h"
#include "platform/core/Transform.h"

using namespace animtest;

namespace {

class ClipPlayerTest : public test::EngineFixture {
 protected:
  // The three lists are matched by index: Pulse lasts 1 s and ends, Fade lasts 0.5 s and loops.
  // `clip` stays unset here, so Play() without a name falls to the first entry, Pulse.
  plat::Animation* Player(bool playAutomatically) {
    plat::Animation* anim = nullptr;
    LoadScene("Clips", [&](plat::Scene& s) {
      anim = s.CreateObject("Label")->AddComponent<plat::Animation>();
      anim->clipNames = {"Pulse", "Fade"};
      anim->clipLengths = {1.f, 0.5f};
      anim->clipLoops = {false, true};
      anim->playAutomatically = playAutomatically;
    });
    return anim;
  }
};

TEST_F(ClipPlayerTest, PlayRunsTheDefaultClipOnceFromItsStart) {
  auto* a = Player(false);
  EXPECT_FALSE(a->isPlaying());
  ASSERT_TRUE(a->Play());
  EXPECT_TRUE(a->IsPlaying("Pulse"));
  EXPECT_FALSE(a->IsPlaying("Fade"));
  Frames(9, 0.1f);
  EXPECT_NEAR(a->ClipTime("Pulse"), 0.9f, 1e-5f);
  EXPECT_TRUE(a->isPlaying());
  Frames(1, 0.1f);
  EXPECT_FALSE(a->isPlaying()) << "a clip that does not loop ends at its length";
  ASSERT_TRUE(a->Play());
  EXPECT_FLOAT_EQ(a->ClipTime("Pulse"), 0.f) << "and plays again from the start";
}

TEST_F(ClipPlayerTest, PlayByNameStopsTheOthersAndLoopsWhereAsked) {
  auto* a = Player(false);
  a->Play("Pulse");
  Frames(2, 0.1f);
  ASSERT_TRUE(a->Play("Fade"));
  EXPECT_FALSE(a->IsPlaying("Pulse"));
  EXPECT_TRUE(a->IsPlaying("Fade"));
  // Twelve steps make 1.2 s, which is two full rounds of 0.5 s and 0.2 s into the third.
  Frames(12, 0.1f);
  EXPECT_TRUE(a->IsPlaying("Fade"));
  EXPECT_NEAR(a->ClipTime("Fade"), 0.2f, 1e-4f);
  // An unknown name returns false and leaves the running clip alone.
  EXPECT_FALSE(a->Play("Missing"));
  EXPECT_TRUE(a->IsPlaying("Fade"));
}

TEST_F(ClipPlayerTest, StopRewindAndReplay) {
  auto* a = Player(false);
  a->Play();
  Frames(4, 0.1f);
  a->Play();  // already playing: keeps its time
  EXPECT_NEAR(a->ClipTime("Pulse"), 0.4f, 1e-5f);
  a->Rewind();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FLOAT_EQ(a->ClipTime("Pulse"), 0.f);
  Frames(3, 0.1f);
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  a->Play();  // stop then play replays from the start
  Frames(1, 0.1f);
  EXPECT_NEAR(a->ClipTime("Pulse"), 0.1f, 1e-5f);
}

TEST_F(ClipPlayerTest, PlaysAutomaticallyWhenSwitchedOnAndStopsWhenOff) {
  auto* a = Player(true);
  EXPECT_TRUE(a->IsPlaying("Pulse"));
  a->object()->SetActive(false);
  EXPECT_FALSE(a->isPlaying());
  // Changed while the object is off, so switching it on must start the new default and not resume
  // Pulse.
  a->clip = "Fade";
  a->object()->SetActive(true);
  EXPECT_TRUE(a->IsPlaying("Fade"));
}

// ---- locomotion ---------------------------------------------------------------------------

class LocomotionTest : public AnimFixture {
 protected:
  // A test's router captures its locals by reference, so it must be gone before another test moves
  // a driver.
  void TearDown() override {
    plat::LocomotionDriver::SetRouter(nullptr);
    AnimFixture::TearDown();
  }
  plat::LocomotionDriver* Walker() {
    using T = plat::AnimatorParameterType;
    auto* a = Hero(Graph({Param("YurumeHizi", T::Float), Param("Yan", T::Float)}, {Layer("Base", {State("Walk", 1, true)})}));
    a->transform().SetEulerAngles({0.f, 90.f, 0.f});  // facing +x
    auto* d = a->object()->AddComponent<plat::LocomotionDriver>();
    d->forwardParameter = "YurumeHizi";
    d->sideParameter = "Yan";
    d->forwardSpeedPerUnit = 1.5f;
    d->sideSpeedPerUnit = 0.5f;
    return d;
  }
};

TEST_F(LocomotionTest, MovementParametersMoveTheObjectAlongItsFacing) {
  auto* d = Walker();
  auto* a = d->GetComponent<plat::Animator>();
  a->SetFloat("YurumeHizi", 2.f);
  // 2 times 1.5 per unit is 3 units a second, held for 50 steps of 0.02 s.
  Frames(50, 0.02f);  // 1 s
  glm::vec3 p = d->transform().position();
  EXPECT_NEAR(p.x, 3.f, 1e-3f);
  EXPECT_NEAR(p.z, 0.f, 1e-3f);
  EXPECT_NEAR(d->velocity().x, 3.f, 1e-4f);

  a->SetFloat("YurumeHizi", 0.f);
  // The side speed is 2 times 0.5, so one second adds 1 unit along -z while x stays at 3.
  a->SetFloat("Yan", 2.f);  // right of +x is -z
  Frames(50, 0.02f);
  p = d->transform().position();
  EXPECT_NEAR(p.x, 3.f, 1e-3f);
  EXPECT_NEAR(p.z, -1.f, 1e-3f);
}

TEST_F(LocomotionTest, AFrozenOrSwitchedOffAnimatorDoesNotMove) {
  auto* d = Walker();
  auto* a = d->GetComponent<plat::Animator>();
  a->SetFloat("YurumeHizi", 2.f);
  a->speed = 0.f;
  Frames(10, 0.02f);
  EXPECT_FLOAT_EQ(glm::length(d->transform().position()), 0.f);
  a->speed = 0.5f;  // half-speed animation walks at half speed
  Frames(50, 0.02f);
  EXPECT_NEAR(d->transform().position().x, 1.5f, 1e-3f);
  a->SetEnabled(false);
  Frames(10, 0.02f);
  EXPECT_NEAR(d->transform().position().x, 1.5f, 1e-3f);
}

TEST_F(LocomotionTest, HookAndRouterTakeTheVelocityInsteadOfTheTransform) {
  auto* d = Walker();
  d->GetComponent<plat::Animator>()->SetFloat("YurumeHizi", 1.f);
  int routed = 0;
  // Returning true marks the velocity as taken, so the driver leaves the transform at the origin.
  plat::LocomotionDriver::SetRouter([&](plat::LocomotionDriver& drv, const glm::vec3& v) {
    EXPECT_EQ(&drv, d);
    EXPECT_NEAR(v.x, 1.5f, 1e-5f);
    ++routed;
    return true;
  });
  Frames(5, 0.02f);
  EXPECT_EQ(routed, 5);
  glm::vec3 hooked(0.f);
  d->velocityHook = [&](glm::vec3 v) { hooked = v; };
  Frames(1, 0.02f);
  EXPECT_EQ(routed, 5) << "the object's own hook comes first";
  EXPECT_NEAR(hooked.x, 1.5f, 1e-5f);
  EXPECT_FLOAT_EQ(glm::length(d->transform().position()), 0.f);
}

}  // namespace
