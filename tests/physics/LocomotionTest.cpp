/*
 * Drives a small walking scene through the engine and checks how a float animator parameter turns
 * into physical movement. LocomotionDriver reads the parameter from the animator on the same
 * object, scales it to a speed and moves the dynamic capsule, while the physics step resolves
 * gravity and floor contact. The test lets the body settle, walks it for a second, then stops it,
 * comparing positions between the phases.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/LocomotionDriver.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

using Locomotion = test::EngineFixture;

// The player's walk: the animator's "Hiz" parameter pushes the capsule's rigid body, which
// gravity keeps on the ground, instead of the transform being moved through the floor.
TEST_F(Locomotion, MovementParametersDriveTheRigidBody) {
  auto graph = plat::AnimatorController::Parse(
      R"({"parameters": [{"name": "Hiz", "type": "float"}],
          "layers": [{"name": "Base", "defaultState": "Yuru", "states": [{"name": "Yuru", "loop": true}]}]})",
      "walk", nullptr);
  ASSERT_TRUE(graph);
  plat::Animator* anim = nullptr;
  plat::Object* hero = nullptr;
  LoadScene("Walk", [&](plat::Scene& s) {
    auto* floor = s.CreateObject("Floor");
    floor->AddComponent<plat::BoxCollider>()->size = {100, 1, 100};
    // Centred half a metre down with a height of 1, so the top surface lies at y = 0.
    floor->transform().SetPosition({0, -0.5f, 0});
    hero = s.CreateObject("Hero");
    hero->transform().SetPosition({0, 1.0f, 0});
    auto* cap = hero->AddComponent<plat::CapsuleCollider>();
    cap->radius = 0.4f;
    cap->height = 2.f;
    auto* body = hero->AddComponent<plat::Rigidbody>();
    body->constraints = 112;  // no tipping over
    anim = hero->AddComponent<plat::Animator>();
    anim->SetController(graph);
    auto* drive = hero->AddComponent<plat::LocomotionDriver>();
    drive->forwardParameter = "Hiz";
    drive->forwardSpeedPerUnit = 4.f;
  });
  // Lets the capsule come to rest first, so settledY is a standing height and not one from
  // mid-fall.
  RunSeconds(0.5f);
  const float settledY = hero->transform().position().y;
  anim->SetFloat("Hiz", 1.f);
  RunSeconds(1.f);
  glm::vec3 p = hero->transform().position();
  EXPECT_NEAR(p.z, 4.f, 0.3f) << "four metres a second forward";
  EXPECT_NEAR(p.y, settledY, 0.05f) << "still standing on the floor";
  // A body that kept its speed would cover another 2 m in this half second; 0.1 m leaves room for
  // little more than braking.
  anim->SetFloat("Hiz", 0.f);
  RunSeconds(0.5f);
  EXPECT_NEAR(hero->transform().position().z, p.z, 0.1f);
}

}  // namespace
