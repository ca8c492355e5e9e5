#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"

namespace plat {

class Collider;
class Rigidbody;

// The per-scene physics world (Bullet). Colliders and rigid bodies register themselves while
// active and enabled. One Step per engine fixed step: transforms moved by code go to the world,
// the simulation runs one step of `dt`, dynamic bodies write their poses back, then the contacts
// of the step are worked out exactly at the new poses and their enter/exit callbacks delivered.
class PhysicsWorld : public SceneService {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Step(float dt);
  void SyncTransforms();

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& g);

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
               RaycastHit* hit, QueryTriggers triggers);
  int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                 std::vector<RaycastHit>& out, QueryTriggers triggers);
  int OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                    QueryTriggers triggers);

  // Registered colliders and bodies, and contacts (trigger and solid pairs) touching after the last step.
  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  std::size_t contactCount() const;

  // Registers every enabled collider and rigid body of a tree that is about to wake (a scene's
  // roots as it activates, an object switched on or instantiated), so queries made in the tree's
  // Awake and OnEnable see the whole world. One that something switches off before its OnEnable
  // is dropped again.
  static void StandUp(Scene& scene, Object& root);

  // Called by the components.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Forget(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void Forget(Rigidbody& rb);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
