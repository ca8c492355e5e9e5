#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace plat {

// Swings its object to and fro about a local axis while something walks: a limb of a figure
// built of parts. The swing follows the horizontal speed of `mover` (null: the top object of
// this object's hierarchy), measured from how far it went each frame:
//   angle = amplitude * weight * sin(360 * walked / strideLength + phase)
// where `walked` is the ground distance covered so far and `weight` eases (over about
// `easeSeconds`) towards min(speed / fullSpeed, 1), so the limb comes to rest when the mover
// stands. A jump of more than `teleportDistance` in one frame is a placement, not a step.
// The rest pose is the local rotation the object had when it woke.
class WalkSwing : public Component {
  PLAT_COMPONENT(WalkSwing)
 public:
  float amplitude = 30.f;  // degrees at full speed
  float phase = 0.f;       // degrees: 180 swings opposite to 0
  float strideLength = 1.2f;
  float fullSpeed = 3.f;
  float easeSeconds = 0.15f;
  float teleportDistance = 2.f;
  glm::vec3 axis{1.f, 0.f, 0.f};
  Object* mover = nullptr;

  void Fields(FieldVisitor& f) override {
    f("amplitude", amplitude);
    f("phase", phase);
    f("strideLength", strideLength);
    f("fullSpeed", fullSpeed);
    f("easeSeconds", easeSeconds);
    f("teleportDistance", teleportDistance);
    f("axis", axis);
    f("mover", mover);
  }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  float angle() const { return angle_; }    // degrees, this frame
  float weight() const { return weight_; }  // 0 standing to 1 at full speed

 private:
  Object* Mover() const;

  glm::quat rest_{1.f, 0.f, 0.f, 0.f};
  bool restKnown_ = false;
  glm::vec3 last_{0.f};
  bool lastKnown_ = false;
  float walked_ = 0.f;
  float weight_ = 0.f;
  float angle_ = 0.f;
};

}  // namespace plat
