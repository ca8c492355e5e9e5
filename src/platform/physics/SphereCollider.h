#pragma once
#include "platform/physics/Collider.h"

namespace plat {

// The radius scales by the largest absolute component of the object's lossy scale.
class SphereCollider : public Collider {
  PLAT_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;

  Shape shape() const override { return Shape::Sphere; }
  void Fields(FieldVisitor& f) override {
    Collider::Fields(f);
    f("radius", radius);
  }
};

}  // namespace plat
