/*
 * Turns the ground distance a mover covers into a swinging local rotation. LateUpdate measures a
 * step from last_, which OnEnable invalidates, then advances walked_, eases weight_ and rotates
 * from the rest pose Awake took.
 */
#include "platform/anim/WalkSwing.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace plat {

void WalkSwing::Awake() {
  if (restKnown_) return;  // a copy keeps the rest pose of what it was copied from
  rest_ = transform().localRotation();
  restKnown_ = true;
}

void WalkSwing::OnEnable() { lastKnown_ = false; }

Object* WalkSwing::Mover() const {
  // An explicit mover wins, then the nearest ancestor with an Animator, then the top of the
  // hierarchy.
  if (mover) return mover;
  Object* o = object();
  for (Object* a = o->parent(); a; a = a->parent())
    if (a->GetComponent<Animator>()) return a;
  while (o->parent()) o = o->parent();
  return o;
}

void WalkSwing::LateUpdate() {
  const float dt = Time::deltaTime;
  const glm::vec3 p = Mover()->transform().position();
  float step = 0.f;
  if (lastKnown_) {
    step = std::hypot(p.x - last_.x, p.z - last_.z);
    if (step > teleportDistance) step = 0.f;
  }
  last_ = p;
  lastKnown_ = true;
  // No time means no speed to divide out; last_ has already moved, so this frame's distance is not
  // counted later.
  if (dt <= 0.f) return;
  const float target = fullSpeed > 0.f ? std::min(step / dt / fullSpeed, 1.f) : 0.f;
  const float ease = easeSeconds > 0.f ? std::min(dt / easeSeconds, 1.f) : 1.f;
  weight_ += (target - weight_) * ease;
  if (weight_ < 1e-3f && target == 0.f) weight_ = 0.f;
  // Only the fraction of a stride is kept: with strideLength 1.2, a step of 0.3 adds 0.25, a
  // quarter of the cycle.
  if (strideLength > 0.f) walked_ = std::fmod(walked_ + step / strideLength, 1.f);
  angle_ = amplitude * weight_ * std::sin(glm::radians(360.f * walked_ + phase));
  const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
  const glm::vec3 a = len > 1e-6f ? axis / len : glm::vec3(1.f, 0.f, 0.f);
  transform().SetLocalRotation(rest_ * glm::angleAxis(glm::radians(angle_), a));
}

}  // namespace plat
