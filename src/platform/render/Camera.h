#pragma once
#include <vector>

#include <glm/vec3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace plat {

// A view into the scene. Perspective by default (vertical field of view in degrees); an
// orthographic camera shows `orthographicSize` half-heights. It looks along its transform's
// forward direction with its up direction up.
class Camera : public Component {
  PLAT_COMPONENT(Camera)
 public:
  float fieldOfView = 60.f;
  bool orthographic = false;
  float orthographicSize = 5.f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 0.f};
  float depth = 0.f;  // cameras draw from low to high depth

  void Fields(FieldVisitor& f) override {
    f("fieldOfView", fieldOfView);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("backgroundColor", backgroundColor);
    f("depth", depth);
  }

  glm::vec3 forward() const;
  glm::vec3 up() const;
  // View and projection for a screen of `screen` pixels (aspect from it).
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(glm::vec2 screen) const;
  // World point to screen pixels, origin lower left; z is the distance in front of the camera
  // (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screen) const;

  // The first enabled camera on an active object tagged "MainCamera" in the active scene.
  static Camera* main();
  // Every enabled camera of the active scene, in the order they were enabled.
  static void allCameras(std::vector<Camera*>& out);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace plat
