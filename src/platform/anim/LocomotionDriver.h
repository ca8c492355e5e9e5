#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace plat {

class Animator;

// Stands in for root motion: each fixed step it turns the movement parameters of the animator
// on the same object into a velocity along the object's forward and right directions (flattened
// to the ground plane), scaled by the animator's speed, as root motion would be:
//   velocity = forward * value(forwardParameter) * forwardSpeedPerUnit
//            + right   * value(sideParameter)    * sideSpeedPerUnit
// Directional mode: while the bool parameter `directionalBool` is true, the direction comes from
// two parameters read in the object's own frame (right, forward) and the speed from a third:
//   velocity = normalise(right * value(directionalSideParameter)
//                        + forward * value(directionalForwardParameter))
//            * value(directionalMagnitudeParameter) * directionalSpeedPerUnit
// (no movement while the direction is zero). Otherwise the plain formula above applies.
// Nothing moves while the animator is missing, off or at speed 0.
//
// Where the velocity goes: the object's own `velocityHook` if set, else the process-wide router
// (physics or navigation can claim the object there, e.g. set its rigid body's velocity), else
// the transform moves by velocity x fixed step.
class LocomotionDriver : public Component {
  PLAT_COMPONENT(LocomotionDriver)
 public:
  LocomotionDriver() = default;
  // A copy drives its own object: the hook is not copied.
  LocomotionDriver(const LocomotionDriver& o);

  std::string forwardParameter;  // empty = no forward movement
  std::string sideParameter;     // empty = no sideways movement
  float forwardSpeedPerUnit = 1.f;
  float sideSpeedPerUnit = 1.f;
  std::string directionalBool;  // empty = never directional
  std::string directionalSideParameter;
  std::string directionalForwardParameter;
  std::string directionalMagnitudeParameter;
  float directionalSpeedPerUnit = 1.f;

  void Fields(FieldVisitor& f) override {
    f("forwardParameter", forwardParameter);
    f("sideParameter", sideParameter);
    f("forwardSpeedPerUnit", forwardSpeedPerUnit);
    f("sideSpeedPerUnit", sideSpeedPerUnit);
    f("directionalBool", directionalBool);
    f("directionalSideParameter", directionalSideParameter);
    f("directionalForwardParameter", directionalForwardParameter);
    f("directionalMagnitudeParameter", directionalMagnitudeParameter);
    f("directionalSpeedPerUnit", directionalSpeedPerUnit);
  }

  std::function<void(glm::vec3 velocity)> velocityHook;

  // Returns true when it applied the velocity to the driver's object.
  using Router = std::function<bool(LocomotionDriver& driver, const glm::vec3& velocity)>;
  static void SetRouter(Router router);

  // The velocity of the last fixed step.
  const glm::vec3& velocity() const { return velocity_; }
  // The velocity the parameters ask for now.
  glm::vec3 ComputeVelocity();

  void FixedUpdate() override;

 private:
  Animator* FindAnimator();

  Ref<Animator> animator_;
  glm::vec3 velocity_{0.f};
};

}  // namespace plat
