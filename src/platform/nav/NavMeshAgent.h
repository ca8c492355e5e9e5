#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/nav/NavMesh.h"

namespace plat {

namespace nav_detail {
struct AgentState;
struct Access;
}

// Walks its object over the active navmesh. Paths are computed at once when a destination is
// set (pathPending is always false). Every frame, after Update, the agent writes its position to
// the object (when updatePosition) and turns it towards its motion at angularSpeed, keeping it
// upright (when updateRotation). A move of the object by code since the last frame (knockback,
// placement while the agent was off) is taken on: the agent continues from there.
//
// Arrival: the agent brakes to stop at stoppingDistance from the end of its path. With a
// stopping distance of 0 the path ends on arrival (hasPath false, remainingDistance 0); with a
// larger one the path stays and remainingDistance reads what is left (at most stoppingDistance).
class NavMeshAgent : public Component {
  PLAT_COMPONENT(NavMeshAgent)
 public:
  NavMeshAgent();
  NavMeshAgent(const NavMeshAgent& o);
  ~NavMeshAgent() override;

  float speed = 3.5f;
  float acceleration = 8.f;
  float angularSpeed = 120.f;  // degrees per second; 0 never turns
  float stoppingDistance = 0.f;
  float radius = 0.5f;
  float height = 2.f;
  bool updatePosition = true;
  bool updateRotation = true;
  bool isStopped = false;
  int areaMask = kAllAreas;

  void Fields(FieldVisitor& f) override {
    f("speed", speed);
    f("acceleration", acceleration);
    f("angularSpeed", angularSpeed);
    f("stoppingDistance", stoppingDistance);
    f("radius", radius);
    f("height", height);
    f("updatePosition", updatePosition);
    f("updateRotation", updateRotation);
    f("areaMask", areaMask);
  }

  // False when the agent is not on a navmesh (then nothing changes).
  bool SetDestination(const glm::vec3& target);
  // The destination as placed on the navmesh.
  glm::vec3 destination() const;
  // Along the path; 0 with no path.
  float remainingDistance() const;
  bool hasPath() const;
  bool pathPending() const { return false; }
  bool isOnNavMesh() const;
  void ResetPath();
  // Moves the agent (and its object) to the navmesh point nearest `position`, clearing its path.
  // False, with nothing changed, when no navmesh is near or the agent is not enabled.
  bool Warp(const glm::vec3& position);
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  // The agent's own simulated position (differs from the object's with updatePosition off).
  glm::vec3 nextPosition() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct nav_detail::Access;
  std::unique_ptr<nav_detail::AgentState> state_;
};

}  // namespace plat
