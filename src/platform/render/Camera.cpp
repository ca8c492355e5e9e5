/*
 * Turns a camera's transform and lens settings into view and projection matrices and maps world
 * points to screen pixels. Enabled cameras register with their scene's RenderScene, and the static
 * lookups search that list in the active scene.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderScene.h"

namespace plat {

glm::vec3 Camera::forward() const { return transform().forward(); }
glm::vec3 Camera::up() const { return transform().up(); }

void Camera::OnEnable() {
  if (Scene* s = scene()) s->Service<RenderScene>().Add(this);
}

// FindService may return null, in which case there is no list to leave.
void Camera::OnDisable() {
  if (Scene* s = scene())
    if (auto* r = s->FindService<RenderScene>()) r->Remove(this);
}

// The first match in registration order wins; `depth` plays no part. Null when there is no active
// scene, no RenderScene or no match.
Camera* Camera::main() {
  Scene* s = ActiveScene();
  auto* r = s ? s->FindService<RenderScene>() : nullptr;
  if (!r) return nullptr;
  for (Camera* c : r->cameras())
    if (c && c->isActiveAndEnabled() && c->object()->CompareTag("MainCamera")) return c;
  return nullptr;
}

void Camera::allCameras(std::vector<Camera*>& out) {
  out.clear();
  Scene* s = ActiveScene();
  auto* r = s ? s->FindService<RenderScene>() : nullptr;
  if (!r) return;
  for (Camera* c : r->cameras())
    if (c && c->isActiveAndEnabled()) out.push_back(c);
}

glm::mat4 Camera::ViewMatrix() const {
  glm::vec3 eye = transform().position();
  // Left-handed: the camera looks down its +Z.
  return glm::lookAtLH(eye, eye + forward(), up());
}

glm::mat4 Camera::ProjectionMatrix(glm::vec2 screen) const {
  // A screen of zero height would divide by zero, so it counts as square.
  float aspect = screen.y > 0 ? screen.x / screen.y : 1.f;
  if (orthographic) {
    // Size 5 on a 1920x1080 screen shows 10 units in height and about 17.8 in width.
    float h = orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

// A point behind a perspective camera has negative w and lands mirrored on the screen, so check
// that z is positive before using x and y.
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screen) const {
  glm::vec4 clip = ProjectionMatrix(screen) * ViewMatrix() * glm::vec4(world, 1.f);
  float depth = glm::dot(world - transform().position(), forward());
  // A point level with the eye has w near 0 and no finite screen position.
  if (std::abs(clip.w) < 1e-6f) return {0.f, 0.f, depth};
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, depth};
}

}  // namespace plat
