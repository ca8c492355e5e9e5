#include "platform/nav/NavMesh.h"

#include "platform/core/Scene.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavWorld.h"

namespace plat {

using nav_detail::NavWorld;

bool SamplePosition(const glm::vec3& p, NavMeshHit* hit, float maxDistance, int areaMask) {
  if (hit) *hit = NavMeshHit{};
  Scene* scene = ActiveScene();
  if (!scene) return false;
  NavWorld& w = scene->Service<NavWorld>();
  w.Refresh();
  nav_detail::NearestResult r;
  if (!w.NearestActive(p, maxDistance, areaMask, r)) return false;
  if (hit) {
    hit->position = r.point;
    hit->distance = r.distance;
    hit->mask = r.surface->owner->areaMask;
    hit->hit = true;
  }
  return true;
}

bool CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask, NavMeshPath* path) {
  if (path) path->ClearCorners();
  Scene* scene = ActiveScene();
  if (!scene) return false;
  NavWorld& w = scene->Service<NavWorld>();
  w.Refresh();
  std::vector<glm::vec3> corners;
  bool complete = false;
  if (!w.CalculatePath(source, target, areaMask, corners, complete)) return false;
  if (path) {
    path->corners = std::move(corners);
    path->status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  }
  return true;
}

}  // namespace plat
