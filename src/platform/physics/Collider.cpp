/*
 * Ties a collider's enabling, disabling and destruction to its scene's physics world, and finds
 * the body it belongs to.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace plat {

Collider::~Collider() {
  if (!proxy_) return;
  if (Scene* s = scene())
    if (auto* w = s->FindService<PhysicsWorld>()) w->Forget(*this);
}

void Collider::OnEnable() {
  if (Scene* s = scene()) s->Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (Scene* s = scene())
    if (auto* w = s->FindService<PhysicsWorld>()) w->Remove(*this);
}

// The walk starts at the collider's own object; a disabled body is passed over, so an enabled one
// further up is still found.
Rigidbody* Collider::attachedRigidbody() const {
  for (Object* o = object(); o; o = o->parent())
    for (auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()))
        if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

}  // namespace plat
