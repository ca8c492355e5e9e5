#include "platform/render/Camera.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderScene.h"

namespace plat {

glm::vec3 Camera::forward() const { return transform().forward(); }
glm::vec3 Camera::up() const { return transform().up(); }

void Camera::OnEnable() {
  if (Scene* s = scene()) s->Service<RenderScene>().Add(this);
}

void Camera::OnDisable() {
  if (Scene* s = scene())
    if (auto* r = s->FindService<RenderScene>()) r->Remove(this);
}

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

}  // namespace plat
