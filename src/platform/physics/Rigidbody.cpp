/*
 * Queues forces, velocity changes and moves in pending_ for the next physics step, and registers
 * the body with its scene's PhysicsWorld while it is enabled.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat {

// pending_ and proxy_ keep their defaults, so a copy takes over the velocities but no queued force
// and no link to the source's simulated body.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass(o.mass),
      drag(o.drag),
      angularDrag(o.angularDrag),
      useGravity(o.useGravity),
      isKinematic(o.isKinematic),
      constraints(o.constraints),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_) {}

Rigidbody::~Rigidbody() {
  if (!proxy_) return;
  if (Scene* s = scene())
    if (auto* w = s->FindService<PhysicsWorld>()) w->Forget(*this);
}

void Rigidbody::OnEnable() {
  if (Scene* s = scene()) s->Service<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
  if (Scene* s = scene())
    if (auto* w = s->FindService<PhysicsWorld>()) w->Remove(*this);
}

void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
  // A mass of zero or less counts as 1e-6, which keeps the Impulse division finite; at mass 2 an
  // impulse of 3 adds 1.5 to deltaV.
  const float m = std::max(mass, 1e-6f);
  switch (mode) {
    case ForceMode::Force: pending_.force += f; break;
    case ForceMode::Acceleration: pending_.force += f * m; break;
    case ForceMode::Impulse: pending_.deltaV += f / m; break;
    case ForceMode::VelocityChange: pending_.deltaV += f; break;
  }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  pending_.movePosition = position;
  pending_.move = true;
}

}  // namespace plat
