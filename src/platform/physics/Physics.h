#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace plat {

class Collider;
class Object;
class Rigidbody;

// Queries on the active scene's physics world. Layer mask bit i stands for layer i. Inactive
// objects and disabled colliders are never found.
//
// Triggers: queries find trigger colliders unless told QueryTriggers::Ignore.
// A ray that starts inside a box, sphere or capsule does not hit that collider.
// Queries see colliders where the last physics step, the start of the frame's update, or
// SyncTransforms() placed them (kinematic bodies: the last step); a collider switched on since
// is placed where it stands at the first query or step after that.
enum class QueryTriggers { Collide, Ignore };

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"

struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
  Rigidbody* rigidbody = nullptr;
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  float distance = 0.f;
};

// The first collider along the ray from `origin` (direction need not be normalised; a zero
// direction hits nothing) within maxDistance (may be infinite).
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
             RaycastHit* hit = nullptr, QueryTriggers triggers = QueryTriggers::Collide);
// Every collider along the ray, nearest first, into `out` (cleared). Returns the count.
int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
               std::vector<RaycastHit>& out, QueryTriggers triggers = QueryTriggers::Collide);
// Whether any collider lies on the segment from `from` to `to`; the nearest into `hit`.
bool Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask, RaycastHit* hit = nullptr,
              QueryTriggers triggers = QueryTriggers::Collide);
// Colliders touching or inside the sphere into `out` (cleared), in the order they were enabled.
int OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                  QueryTriggers triggers = QueryTriggers::Collide);
// Hands every transform moved by code to the physics world now (queries then see them).
void SyncTransforms();

}  // namespace plat
