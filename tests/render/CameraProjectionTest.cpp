/*
 * Checks how a camera turns world points into pixels and depth, first in perspective and then
 * orthographic, and that the UI's own conversion agrees. One camera serves the whole test and is
 * changed along the way, so the later checks rely on the steps before them.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace {

using CameraProjection = test::EngineFixture;

TEST_F(CameraProjection, WorldPointsLandWhereTheCameraSeesThem) {
  plat::Camera* cam = nullptr;
  LoadScene("Cam", [&](plat::Scene& s) {
    auto* o = s.CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 10, -10});
    o->transform().LookAt({0, 0, 0});
    cam = o->AddComponent<plat::Camera>();
  });
  const glm::vec2 screen{1280, 720};
  glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0}, screen);
  EXPECT_NEAR(centre.x, 640.f, 0.5f);
  EXPECT_NEAR(centre.y, 360.f, 0.5f);
  // Depth runs along the view: the root of 10 x 10 + 10 x 10, about 14.14.
  EXPECT_NEAR(centre.z, std::sqrt(200.f), 1e-3f);
  glm::vec3 right = cam->WorldToScreenPoint({2, 0, 0}, screen);
  EXPECT_GT(right.x, 640.f) << "+X is to the right";
  glm::vec3 up = cam->WorldToScreenPoint({0, 0, 3}, screen);
  EXPECT_GT(up.y, 360.f) << "farther along the ground is higher on the screen";
  EXPECT_LT(cam->WorldToScreenPoint({0, 20, -20}, screen).z, 0.f) << "behind the camera";

  cam->orthographic = true;
  cam->orthographicSize = 5.f;
  cam->transform().SetPosition({0, 0, -10});
  cam->transform().LookAt({0, 0, 0});
  // Half the height is 5 units over 360 pixels, so y = 5 lands at 360 + 360 = 720.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 5, 0}, screen).y, 720.f, 0.5f) << "size is half the height";

  // Overhead bars go through the same camera.
  plat::UI::SetScreenSize(screen);
  ASSERT_TRUE(plat::UI::hasWorldToScreen());
  EXPECT_NEAR(plat::UI::WorldToScreen(nullptr, {0, 0, 0}).x, 640.f, 0.5f);
}

}  // namespace
