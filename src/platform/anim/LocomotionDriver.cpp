/*
 * Reads movement parameters from the animator on the same object and turns them into a world-space
 * velocity every fixed step. FixedUpdate stores the result and then offers it to the hook, the
 * router and the transform in that order, stopping at the first that takes it. The router is
 * shared by all drivers in the process.
 */
#include "platform/anim/LocomotionDriver.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace plat {

namespace {
LocomotionDriver::Router& GlobalRouter() {
  static LocomotionDriver::Router r;
  return r;
}

// A direction pointing straight up or down has no ground part, so it yields zero instead of a
// division by zero.
glm::vec3 Flat(glm::vec3 d) {
  d.y = 0.f;
  const float len = glm::length(d);
  return len > 1e-6f ? d / len : glm::vec3(0.f);
}
}  // namespace

// The cached animator and last velocity also start empty, so the copy looks up the animator on its
// own object.
LocomotionDriver::LocomotionDriver(const LocomotionDriver& o)
    : Component(o),
      forwardParameter(o.forwardParameter),
      sideParameter(o.sideParameter),
      forwardSpeedPerUnit(o.forwardSpeedPerUnit),
      sideSpeedPerUnit(o.sideSpeedPerUnit),
      directionalBool(o.directionalBool),
      directionalSideParameter(o.directionalSideParameter),
      directionalForwardParameter(o.directionalForwardParameter),
      directionalMagnitudeParameter(o.directionalMagnitudeParameter),
      directionalSpeedPerUnit(o.directionalSpeedPerUnit) {}

void LocomotionDriver::SetRouter(Router router) { GlobalRouter() = std::move(router); }

Animator* LocomotionDriver::FindAnimator() {
  Animator* a = animator_.Get();
  // Looks again when the cached animator is gone or sits on another object.
  if (!a || a->object() != object()) {
    a = GetComponent<Animator>();
    animator_ = a;
  }
  return a;
}

glm::vec3 LocomotionDriver::ComputeVelocity() {
  Animator* a = FindAnimator();
  if (!a || !a->isActiveAndEnabled()) return glm::vec3(0.f);
  const float rate = std::max(a->speed, 0.f);
  if (!directionalBool.empty() && a->GetBool(directionalBool)) {
    glm::vec3 d(0.f);
    if (!directionalSideParameter.empty()) d += Flat(transform().right()) * a->GetFloat(directionalSideParameter);
    if (!directionalForwardParameter.empty())
      d += Flat(transform().forward()) * a->GetFloat(directionalForwardParameter);
    const float len = glm::length(d);
    // Also stops on NaN. Dividing by the length leaves only the direction: on an upright object,
    // side 3 and forward 4 become 0.6 and 0.8, and the magnitude alone sets the speed.
    if (!(len > 1e-6f)) return glm::vec3(0.f);
    const float m = directionalMagnitudeParameter.empty() ? 0.f : a->GetFloat(directionalMagnitudeParameter);
    return d / len * (m * directionalSpeedPerUnit * rate);
  }
  glm::vec3 v(0.f);
  if (!forwardParameter.empty())
    v += Flat(transform().forward()) * (a->GetFloat(forwardParameter) * forwardSpeedPerUnit);
  if (!sideParameter.empty()) v += Flat(transform().right()) * (a->GetFloat(sideParameter) * sideSpeedPerUnit);
  return v * rate;
}

void LocomotionDriver::FixedUpdate() {
  velocity_ = ComputeVelocity();
  if (velocityHook) {
    velocityHook(velocity_);
    return;
  }
  // A router that returns false leaves the object to the transform move below.
  if (auto& router = GlobalRouter(); router && router(*this, velocity_)) return;
  transform().Translate(velocity_ * Time::deltaTime, /*worldSpace=*/true);
}

}  // namespace plat
