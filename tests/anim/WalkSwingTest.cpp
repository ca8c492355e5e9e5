// Limbs that swing while their figure walks and rest while it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/WalkSwing.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

class WalkSwingTest : public test::EngineFixture {
 protected:
  // A walker (with an animator, the figure's root) under a still parent, its two legs in opposite
  // phase, the left one resting turned 90 degrees about y.
  void Build() {
    LoadScene("Walk", [&](plat::Scene& s) {
      plat::Object* group = s.CreateObject("Group");
      walker = s.CreateObject("Walker", group);
      walker->AddComponent<plat::Animator>();
      plat::Object* body = s.CreateObject("Body", walker);
      plat::Object* l = s.CreateObject("LegL", body);
      l->transform().SetLocalEulerAngles({0.f, 90.f, 0.f});
      left = l->AddComponent<plat::WalkSwing>();
      right = s.CreateObject("LegR", body)->AddComponent<plat::WalkSwing>();
      right->phase = 180.f;
      for (plat::WalkSwing* w : {left, right}) {
        w->amplitude = 30.f;
        w->strideLength = 1.2f;
        w->fullSpeed = 3.f;
      }
    });
  }
  // Moves the walker along x at `speed` for `seconds` (30 frames a second); the largest angle seen.
  float Walk(float speed, float seconds) {
    float most = 0.f;
    const int n = static_cast<int>(seconds * 30.f + 0.5f);
    for (int i = 0; i < n; ++i) {
      walker->transform().SetPosition(walker->transform().position() + glm::vec3(speed / 30.f, 0.f, 0.f));
      Frames(1);
      most = std::max(most, std::fabs(left->angle()));
      EXPECT_NEAR(left->angle(), -right->angle(), 1e-3f) << "the legs swing opposite";
    }
    return most;
  }
  plat::Object* walker = nullptr;
  plat::WalkSwing *left = nullptr, *right = nullptr;
};

TEST_F(WalkSwingTest, SwingsWithTheWalkersSpeedAndComesToRestWhenItStands) {
  Build();
  const glm::quat rest = left->transform().localRotation();
  Frames(30);
  EXPECT_EQ(left->angle(), 0.f) << "still while standing";
  EXPECT_EQ(left->transform().localRotation(), rest);

  // Full speed: the full swing both ways, about the limb's own x axis from its rest pose.
  float lowest = 0.f, highest = 0.f;
  for (int i = 0; i < 60; ++i) {
    Walk(3.f, 1.f / 30.f);
    lowest = std::min(lowest, left->angle());
    highest = std::max(highest, left->angle());
  }
  EXPECT_GT(highest, 27.f);
  EXPECT_LT(lowest, -27.f);
  EXPECT_LE(highest, 30.f + 1e-3f);
  const glm::quat expected = rest * glm::angleAxis(glm::radians(left->angle()), glm::vec3(1.f, 0.f, 0.f));
  EXPECT_NEAR(std::fabs(glm::dot(left->transform().localRotation(), expected)), 1.f, 1e-5f);

  // A slower walk swings less.
  Walk(1.f, 1.f);
  const float slow = Walk(1.f, 2.f);
  EXPECT_GT(slow, 8.f);
  EXPECT_LT(slow, 12.f) << "a third of full speed, a third of the swing";

  // Standing again: back to rest within a second.
  Frames(30);
  EXPECT_NEAR(left->angle(), 0.f, 0.05f);
  EXPECT_NEAR(std::fabs(glm::dot(left->transform().localRotation(), rest)), 1.f, 1e-5f);
}

TEST_F(WalkSwingTest, APlacementIsNoStepAndAMoverByReferenceDrivesIt) {
  Build();
  Frames(2);
  walker->transform().SetPosition({50.f, 0.f, 0.f});  // placed at a spawn point
  Frames(10);
  EXPECT_EQ(left->angle(), 0.f);
  // Driven by another object: the walker's own moves no longer count.
  plat::Object* cart = scene().CreateObject("Cart");
  left->mover = cart;
  right->mover = cart;
  Frames(2);
  EXPECT_EQ(Walk(3.f, 1.f), 0.f);
  for (int i = 0; i < 30; ++i) {
    cart->transform().SetPosition(cart->transform().position() + glm::vec3(0.f, 0.f, 0.1f));
    Frames(1);
  }
  EXPECT_GT(std::fabs(left->angle()) + std::fabs(right->angle()), 0.f);
  EXPECT_GT(left->weight(), 0.9f);
  // Vertical movement alone (a fall) is no walk.
  for (int i = 0; i < 30; ++i) {
    cart->transform().SetPosition(cart->transform().position() + glm::vec3(0.f, -0.2f, 0.f));
    Frames(1);
  }
  EXPECT_LT(left->weight(), 0.01f);
}

}  // namespace
