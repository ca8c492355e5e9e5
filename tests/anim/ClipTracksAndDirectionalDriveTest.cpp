// Simple clip tracks (position, scale, alpha, switch-off at the end) and the locomotion driver's
// directional mode.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "anim/AnimTestSupport.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/LocomotionDriver.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

namespace {

class ClipTracks : public test::EngineFixture {};

TEST_F(ClipTracks, TracksMoveScaleAndFadeThenTheClipSwitchesItsObjectOff) {
  plat::Animation* a = nullptr;
  plat::Image* resim = nullptr;
  plat::Text* yazi = nullptr;
  LoadScene("Tracks", [&](plat::Scene& s) {
    plat::Object* o = s.CreateObject("Balloon");
    resim = o->AddComponent<plat::Image>();
    yazi = s.CreateObject("Label", o)->AddComponent<plat::Text>();
    a = o->AddComponent<plat::Animation>();
    a->clipNames = {"Pop", "Idle"};
    a->clipLengths = {1.f, 1.f};
    a->clipTracks = {"position 0 0 0 > 0 2 0; scale 0.5 > 1; alpha 1 > 0", ""};
    // Shorter than the clip list on purpose: Idle has no entry and must leave the object on when
    // it ends.
    a->clipDeactivateAtEnd = {true};
    a->playAutomatically = false;
  });
  plat::Object* o = a->object();
  ASSERT_TRUE(a->Play("Pop"));
  EXPECT_EQ(o->transform().localScale(), glm::vec3(0.5f)) << "play sets the start values";
  // Half of the 1 s clip, so each track is halfway: y is 1, scale is 0.5 + 0.5 * 0.5 = 0.75 and
  // alpha is 0.5.
  Frames(5, 0.1f);
  EXPECT_NEAR(o->transform().localPosition().y, 1.f, 1e-4f);
  EXPECT_NEAR(o->transform().localScale().x, 0.75f, 1e-4f);
  EXPECT_NEAR(resim->color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(yazi->color.a, 0.5f, 1e-4f) << "every graphic below fades too";
  // Rewinding puts the start pose back at once; no frame runs before the next check.
  a->Rewind("Pop");
  EXPECT_NEAR(o->transform().localPosition().y, 0.f, 1e-6f);
  // The full length again from zero. The end values must be written before the object goes off, so
  // y reads exactly the track's 2 and alpha its 0.
  Frames(10, 0.1f);
  EXPECT_FALSE(o->activeSelf()) << "switched off at its end";
  EXPECT_NEAR(o->transform().localPosition().y, 2.f, 1e-4f);
  EXPECT_NEAR(resim->color.a, 0.f, 1e-6f);
  // Back on, a clip without tracks moves nothing.
  o->SetActive(true);
  // A place that Pop never sets, so a track still running from it would show up as a changed
  // position.
  o->transform().SetLocalPosition({3.f, 0.f, 0.f});
  a->Play("Idle");
  Frames(12, 0.1f);
  EXPECT_EQ(o->transform().localPosition(), glm::vec3(3.f, 0.f, 0.f));
  EXPECT_TRUE(o->activeSelf());
}

TEST_F(ClipTracks, TrackTextsAreCheckedWhole) {
  std::vector<plat::AnimationTrack> t;
  // Covers the loose spellings that are allowed: one number stands for all three scale axes, the
  // two sides may differ in count, spaces around the arrow are optional and a trailing semicolon
  // adds no track.
  EXPECT_TRUE(plat::Animation::ParseTracks("scale 0 > 1 2 3;alpha 1>0 ;", t));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].kind, plat::AnimationTrackKind::Scale);
  EXPECT_EQ(t[0].to, glm::vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(t[1].kind, plat::AnimationTrackKind::Alpha);
  // In order: an unknown kind, a position with two numbers, an alpha with two, a missing end
  // value, a word for a number, and a value that is not finite. A failed parse must leave the list
  // empty.
  for (const char* bad : {"rotation 0 > 1", "position 0 0 > 1 1 1", "alpha 1 0 > 0", "scale 1", "alpha x > 0",
                          "scale 1 > nan"}) {
    std::vector<plat::AnimationTrack> u;
    EXPECT_FALSE(plat::Animation::ParseTracks(bad, u)) << bad;
    EXPECT_TRUE(u.empty()) << bad;
  }
}

// Builds a one-state graph and a driver set up for both modes. The plain forward mode and the
// directional mode read the same magnitude at the same 5.7 per unit, so flipping the bool changes
// the direction of travel but not its speed.
class DirectionalDrive : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    plat::AnimatorController g;
    g.parameters = {{"InputMagnitude"}, {"InputHorizontal"}, {"InputVertical"},
                    {"IsStrafing", plat::AnimatorParameterType::Bool}};
    g.layers.push_back({});
    g.layers[0].name = "Base";
    g.layers[0].states.push_back({});
    g.layers[0].states[0].name = "Dur";
    std::string err;
    graph_ = plat::AnimatorController::Compile(g, &err);
    // A failure here leaves SetUp before the scene is loaded, with `anim` and `driver` still null;
    // gtest then skips the test body.
    ASSERT_TRUE(graph_) << err;
    LoadScene("Drive", [&](plat::Scene& s) {
      plat::Object* o = s.CreateObject("Walker");
      anim = o->AddComponent<plat::Animator>();
      anim->SetController(graph_);
      driver = o->AddComponent<plat::LocomotionDriver>();
      driver->forwardParameter = "InputMagnitude";
      driver->forwardSpeedPerUnit = 5.7f;
      driver->directionalBool = "IsStrafing";
      driver->directionalSideParameter = "InputHorizontal";
      driver->directionalForwardParameter = "InputVertical";
      driver->directionalMagnitudeParameter = "InputMagnitude";
      driver->directionalSpeedPerUnit = 5.7f;
      o->transform().SetEulerAngles({0.f, 90.f, 0.f});  // facing +x, right is -z
    });
  }
  std::shared_ptr<const plat::AnimatorController> graph_;
  plat::Animator* anim = nullptr;
  plat::LocomotionDriver* driver = nullptr;
};

TEST_F(DirectionalDrive, StrafingTakesItsDirectionFromTheTwoParametersInTheBodysFrame) {
  anim->SetFloat("InputMagnitude", 1.f);
  // The pair has a length of about 0.85, not 1, so a driver that used it without normalizing would
  // come out too slow.
  anim->SetFloat("InputHorizontal", -0.601f);
  anim->SetFloat("InputVertical", 0.601f);
  // Not strafing: straight ahead at 5.7 per unit.
  glm::vec3 v = driver->ComputeVelocity();
  EXPECT_NEAR(v.x, 5.7f, 1e-4f);
  EXPECT_NEAR(v.z, 0.f, 1e-4f);
  anim->SetBool("IsStrafing", true);
  v = driver->ComputeVelocity();
  EXPECT_NEAR(glm::length(v), 5.7f, 1e-4f) << "the speed comes from the magnitude alone";
  // Forward is +x and left is +z, so the normalized direction is 0.7071 on both axes, about 4.03
  // units a second each.
  EXPECT_NEAR(v.x, 5.7f * 0.7071f, 1e-3f);
  EXPECT_NEAR(v.z, 5.7f * 0.7071f, 1e-3f);
  // The magnitude is still 1 here, so the zero result comes from the missing direction alone.
  anim->SetFloat("InputHorizontal", 0.f);
  anim->SetFloat("InputVertical", 0.f);
  EXPECT_EQ(driver->ComputeVelocity(), glm::vec3(0.f)) << "no direction, no movement";
  anim->SetFloat("InputVertical", 1.f);
  anim->speed = 0.f;
  EXPECT_EQ(driver->ComputeVelocity(), glm::vec3(0.f)) << "a stopped animator stops it";
  anim->speed = 1.f;
  const glm::vec3 bas = driver->transform().position();
  // Ten steps are 0.2 s, so the walker covers 5.7 * 0.2 = 1.14 units, measured from where it stood
  // before the frames ran.
  Frames(10, 0.02f);
  EXPECT_NEAR(glm::length(driver->transform().position() - bas), 5.7f * 0.2f, 1e-3f);
}

}  // namespace
