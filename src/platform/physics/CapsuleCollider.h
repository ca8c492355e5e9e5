#pragma once
#include "platform/physics/Collider.h"

namespace plat {

// A capsule along a local axis. `height` is the full length including both caps; a height below
// twice the radius gives a sphere. The radius scales by the larger of the two other axes' scales.
class CapsuleCollider : public Collider {
  PLAT_COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;  // 0 = X, 1 = Y, 2 = Z

  Shape shape() const override { return Shape::Capsule; }
  void Fields(FieldVisitor& f) override {
    Collider::Fields(f);
    f("radius", radius);
    f("height", height);
    f("direction", direction);
  }
};

}  // namespace plat
