#pragma once
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace plat {

enum class LightType { Directional, Point, Spot };

// A light; directional lights shine along their transform's forward direction.
class Light : public Component {
  PLAT_COMPONENT(Light)
 public:
  LightType type = LightType::Directional;
  glm::vec4 color{1.f};
  float intensity = 1.f;
  float range = 10.f;      // point and spot
  float spotAngle = 30.f;  // spot, degrees

  void Fields(FieldVisitor& f) override {
    f("type", type);
    f("color", color);
    f("intensity", intensity);
    f("range", range);
    f("spotAngle", spotAngle);
  }
};

}  // namespace plat
