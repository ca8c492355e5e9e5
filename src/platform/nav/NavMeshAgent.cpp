#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavWorld.h"

namespace plat {

using nav_detail::AgentState;
using nav_detail::NavWorld;

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<AgentState>()) {}

// A copy has the settings only: it is placed where its own object stands when enabled.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Component(o),
      speed(o.speed),
      acceleration(o.acceleration),
      angularSpeed(o.angularSpeed),
      stoppingDistance(o.stoppingDistance),
      radius(o.radius),
      height(o.height),
      updatePosition(o.updatePosition),
      updateRotation(o.updateRotation),
      isStopped(o.isStopped),
      areaMask(o.areaMask),
      state_(std::make_unique<AgentState>()) {}

NavMeshAgent::~NavMeshAgent() {
  if (state_->world) state_->world->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() {
  if (Scene* s = scene()) s->Service<NavWorld>().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
  if (state_->world) state_->world->RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  return state_->world ? state_->world->SetDestination(*this, target) : false;
}

glm::vec3 NavMeshAgent::destination() const { return state_->destination; }

float NavMeshAgent::remainingDistance() const {
  return state_->world ? state_->world->RemainingDistance(*this) : 0.f;
}

bool NavMeshAgent::hasPath() const { return state_->hasPath; }

bool NavMeshAgent::isOnNavMesh() const {
  if (!state_->world) return false;
  state_->world->Refresh();
  return state_->surface != nullptr;
}

void NavMeshAgent::ResetPath() {
  if (state_->world) state_->world->ResetPath(*this);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  return state_->world ? state_->world->Warp(*this, position) : false;
}

glm::vec3 NavMeshAgent::velocity() const {
  return state_->world ? state_->world->Velocity(*this) : glm::vec3(0.f);
}

void NavMeshAgent::SetVelocity(const glm::vec3& v) {
  if (state_->world) state_->world->SetVelocity(*this, v);
}

glm::vec3 NavMeshAgent::nextPosition() const {
  return state_->world ? state_->world->Position(*this) : transform().position();
}

}  // namespace plat
