/*
 * Describes a box to the physics code by shape tag and edge lengths, visiting the base collider's
 * fields first.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace plat {

class BoxCollider : public Collider {
  PLAT_COMPONENT(BoxCollider)
 public:
  glm::vec3 size{1.f};  // full edge lengths, local

  Shape shape() const override { return Shape::Box; }
  void Fields(FieldVisitor& f) override {
    Collider::Fields(f);
    f("size", size);
  }
};

}  // namespace plat
