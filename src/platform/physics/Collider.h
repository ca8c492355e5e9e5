#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Collision.h"

namespace plat {

class Rigidbody;
namespace physics_detail {
struct ColliderProxy;
struct Access;
}

// Surface response of a collider. Bounciness combines by the larger of the two sides (a bouncy
// ball bounces on any floor), friction by the average.
struct PhysicsMaterial {
  float bounciness = 0.f;  // 0 = no bounce, 1 = elastic
  float friction = 0.6f;
};

// Base of the collider components. A collider follows its object's transform (scaled by its
// lossy scale); objects may be moved by code every frame. A solid collider on the same object as a
// non-kinematic Rigidbody becomes part of that body and moves with it; every other collider is
// placed where its transform says before each physics step.
//
// Triggers report OnTriggerEnter/OnTriggerExit with any collider the layer matrix lets them meet,
// whether either side has a rigid body or not. Disabling a collider, or deactivating its object,
// ends its contacts silently: no exit is sent, and meeting again later sends a new enter.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Mesh };

  Collider() = default;
  Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), center(o.center), material(o.material) {}
  ~Collider() override;

  bool isTrigger = false;
  glm::vec3 center{0.f};  // local offset of the shape from the object's origin
  PhysicsMaterial material;

  virtual Shape shape() const = 0;
  // The Rigidbody on this object or its nearest ancestor that has one enabled, or null.
  Rigidbody* attachedRigidbody() const;

  void Fields(FieldVisitor& f) override {
    f("isTrigger", isTrigger);
    f("center", center);
    f("bounciness", material.bounciness);
    f("friction", material.friction);
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::Access;
  physics_detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace plat
