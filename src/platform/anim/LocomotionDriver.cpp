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

glm::vec3 Flat(glm::vec3 d) {
  d.y = 0.f;
  const float len = glm::length(d);
  return len > 1e-6f ? d / len : glm::vec3(0.f);
}
}  // namespace

LocomotionDriver::LocomotionDriver(const LocomotionDriver& o)
    : Component(o),
      forwardParameter(o.forwardParameter),
      sideParameter(o.sideParameter),
      forwardSpeedPerUnit(o.forwardSpeedPerUnit),
      sideSpeedPerUnit(o.sideSpeedPerUnit) {}

void LocomotionDriver::SetRouter(Router router) { GlobalRouter() = std::move(router); }

Animator* LocomotionDriver::FindAnimator() {
  Animator* a = animator_.Get();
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
  if (auto& router = GlobalRouter(); router && router(*this, velocity_)) return;
  transform().Translate(velocity_ * Time::deltaTime, /*worldSpace=*/true);
}

}  // namespace plat
