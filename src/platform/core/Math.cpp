/*
 * Builds rotations from directions and blends between rotations, normalising computed results so
 * rounding does not build up. Directions too short to normalise give the identity.
 */
#include "platform/core/Math.h"

namespace plat {
namespace {

// q and -q are the same rotation, so flipping b when the dot is negative makes the blend take the
// shorter arc.
Quaternion Shortest(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b) < 0.f ? -b : b; }

}  // namespace

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 f = Normalize(from), t = Normalize(to);
  if (f == Vector3(0.f) || t == Vector3(0.f)) return kQuaternionIdentity;
  const float d = Dot(f, t);
  if (d >= 1.f - 1e-6f) return kQuaternionIdentity;
  if (d <= -1.f + 1e-6f) {
    // Opposite: half a turn about any axis square to the direction.
    Vector3 axis = Cross(kVector3Right, f);
    // When f lies along X the first cross product vanishes, so up supplies the axis.
    if (SqrMagnitude(axis) < 1e-6f) axis = Cross(kVector3Up, f);
    return glm::angleAxis(Mathf::PI, glm::normalize(axis));
  }
  const Vector3 axis = Cross(f, t);
  // Gives the half angle without trigonometry: for a 90 degree turn d is 0 and the axis has length
  // 1, so w normalises to 0.707, the cosine of 45.
  return glm::normalize(Quaternion(1.f + d, axis.x, axis.y, axis.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = Normalize(forward);
  if (f == Vector3(0.f)) return kQuaternionIdentity;
  Vector3 right = Cross(up, f);
  // Parallel up and forward leave no sideways direction to build a basis from.
  if (SqrMagnitude(right) < 1e-12f) return FromToRotation(kVector3Forward, f);  // forward along up
  right = glm::normalize(right);
  const Vector3 u = Cross(f, right);
  // Columns right, up, forward.
  glm::mat3 m(right, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  const Quaternion c = Shortest(a, b);
  return glm::normalize(Quaternion(a.w + (c.w - a.w) * t, a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t,
                                   a.z + (c.z - a.z) * t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Also prevents the division by zero below.
  if (angle == 0.f) return to;
  // The share of the arc to cover: 30 degrees allowed out of 90 gives a third, and the cap at 1
  // prevents overshoot.
  const float t = Mathf::Min(1.f, maxDegrees / angle);
  return glm::normalize(glm::slerp(from, to, t));
}

}  // namespace plat
