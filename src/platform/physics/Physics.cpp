/*
 * Forwards the free query functions to the active scene's physics world, looked up afresh on each
 * call. Without a scene or world, queries report no hit or a count of zero.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat {

namespace {
PhysicsWorld* ActiveWorld() {
  Scene* s = ActiveScene();
  return s ? s->FindService<PhysicsWorld>() : nullptr;
}
}  // namespace

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
             RaycastHit* hit, QueryTriggers triggers) {
  PhysicsWorld* w = ActiveWorld();
  return w && w->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
               std::vector<RaycastHit>& out, QueryTriggers triggers) {
  // Cleared before the lookup, so an earlier call's results don't survive when there is no world.
  out.clear();
  PhysicsWorld* w = ActiveWorld();
  return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, out, triggers) : 0;
}

bool Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask, RaycastHit* hit,
              QueryTriggers triggers) {
  glm::vec3 d = to - from;
  // The raw difference is the direction and its length the range: (0,0,0) to (3,0,4) reaches 5
  // units. Equal end points give a zero direction, which hits nothing.
  float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return Raycast(from, d, length, layerMask, hit, triggers);
}

int OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                  QueryTriggers triggers) {
  out.clear();
  PhysicsWorld* w = ActiveWorld();
  return w ? w->OverlapSphere(centre, radius, layerMask, out, triggers) : 0;
}

void SyncTransforms() {
  if (PhysicsWorld* w = ActiveWorld()) w->SyncTransforms();
}

}  // namespace plat
