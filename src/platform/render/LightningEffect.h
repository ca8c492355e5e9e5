#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace plat {

class Object;

// An electric arc between two objects, drawn in `segments` jagged pieces while `active` and
// switched on. A missing end point stands at the effect's own position.
class LightningEffect : public Component {
  PLAT_COMPONENT(LightningEffect)
 public:
  Object* startPoint = nullptr;
  Object* endPoint = nullptr;
  bool active = true;
  int segments = 8;
  glm::vec4 color{0.6f, 0.8f, 1.f, 1.f};
  float width = 0.1f;

  void Fields(FieldVisitor& f) override {
    f("startPoint", startPoint);
    f("endPoint", endPoint);
    f("active", active);
    f("segments", segments);
    f("color", color);
    f("width", width);
  }

  glm::vec3 StartPosition() const;
  glm::vec3 EndPosition() const;
  bool isShowing() const { return active && isActiveAndEnabled(); }
};

}  // namespace plat
