#pragma once
// Vectors, rotations and number helpers for game code, under the names game developers know, so
// game code never needs a maths library header of its own.
//
// Conventions: +X right, +Y up, +Z forward; angles in degrees unless a name says otherwise;
// Euler angles are applied Z, then X, then Y (as scene data gives them) and read back each in
// [0, 360). Everything is single precision.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Transform.h"

namespace plat {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // w, x, y, z in its constructor; q * v turns v

// ---- numbers ---------------------------------------------------------------------------------
namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive float (a denormal), as Epsilon is known in game engines.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Abs(float v) { return std::fabs(v); }
inline int Abs(int v) { return v < 0 ? -v : v; }
// 1 for zero and above, -1 below.
inline float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Exp(float v) { return std::exp(v); }
inline float Log(float v) { return std::log(v); }
inline float Log10(float v) { return std::log10(v); }
inline float Sin(float rad) { return std::sin(rad); }
inline float Cos(float rad) { return std::cos(rad); }
inline float Tan(float rad) { return std::tan(rad); }
inline float Asin(float v) { return std::asin(v); }
inline float Acos(float v) { return std::acos(v); }
inline float Atan(float v) { return std::atan(v); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }

inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }
// Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
inline float Round(float v) { return std::nearbyint(v); }

namespace detail {
// A whole float to int, saturating at the int range; NaN gives 0.
inline int ToIntSaturated(float whole) {
  if (!(whole == whole)) return 0;
  if (whole >= 2147483648.f) return INT_MAX;
  if (whole < -2147483648.f) return INT_MIN;
  return static_cast<int>(whole);
}
}  // namespace detail
inline int FloorToInt(float v) { return detail::ToIntSaturated(std::floor(v)); }
inline int CeilToInt(float v) { return detail::ToIntSaturated(std::ceil(v)); }
// Halves to even, like Round.
inline int RoundToInt(float v) { return detail::ToIntSaturated(std::nearbyint(v)); }

inline float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
inline int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }

// t is clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
// v wrapped into [0, length).
inline float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.f, length); }
// Goes 0 -> length -> 0 as v grows.
inline float PingPong(float v, float length) {
  v = Repeat(v, length * 2.f);
  return length - std::fabs(v - length);
}
// The shortest difference from one angle to another, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.f);
  if (d > 180.f) d -= 360.f;
  return d;
}
// Blends angles the short way round (350 to 10 passes 0); t is clamped.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// Moves current toward target by at most maxDelta, never past it (a negative maxDelta moves away).
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float d = DeltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  return MoveTowards(current, current + d, maxDelta);
}
// Eases from `from` to `to` with 3t^2 - 2t^3 (t clamped): slow at both ends.
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}
// Equal up to float rounding at their scale.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8.f);
}

}  // namespace Mathf

// ---- vectors -------------------------------------------------------------------------------

inline const Vector3 kVector3Zero{0.f, 0.f, 0.f};
inline const Vector3 kVector3One{1.f, 1.f, 1.f};
inline const Vector3 kVector3Up{0.f, 1.f, 0.f};
inline const Vector3 kVector3Down{0.f, -1.f, 0.f};
inline const Vector3 kVector3Right{1.f, 0.f, 0.f};
inline const Vector3 kVector3Left{-1.f, 0.f, 0.f};
inline const Vector3 kVector3Forward{0.f, 0.f, 1.f};
inline const Vector3 kVector3Back{0.f, 0.f, -1.f};
inline const Quaternion kQuaternionIdentity{1.f, 0.f, 0.f, 0.f};

inline float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
inline float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
inline float Magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }
inline float Magnitude(const Vector2& v) { return std::sqrt(glm::dot(v, v)); }
inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
inline float Distance(const Vector3& a, const Vector3& b) { return Magnitude(b - a); }
inline float Distance(const Vector2& a, const Vector2& b) { return Magnitude(b - a); }
// Unit length, or zero for a vector of length 1e-5 or less.
inline Vector3 Normalize(const Vector3& v) {
  const float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vector3(0.f);
}
inline Vector2 Normalize(const Vector2& v) {
  const float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vector2(0.f);
}
inline Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  const float sq = SqrMagnitude(v);
  return sq > maxLength * maxLength ? v * (maxLength / std::sqrt(sq)) : v;
}
// Componentwise blend; t is clamped to [0, 1].
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
// Euler angles blended per component the short way round (LerpAngle); t is clamped. For plain
// number blending of angles, use Lerp.
inline Vector3 LerpAngles(const Vector3& a, const Vector3& b, float t) {
  return {Mathf::LerpAngle(a.x, b.x, t), Mathf::LerpAngle(a.y, b.y, t), Mathf::LerpAngle(a.z, b.z, t)};
}
// Moves in a straight line toward target by at most maxDistance, never past it.
inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  const Vector3 d = target - current;
  const float sq = SqrMagnitude(d);
  if (sq == 0.f || (maxDistance >= 0.f && sq <= maxDistance * maxDistance)) return target;
  return current + d / std::sqrt(sq) * maxDistance;
}
inline Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
  const Vector2 d = target - current;
  const float sq = SqrMagnitude(d);
  if (sq == 0.f || (maxDistance >= 0.f && sq <= maxDistance * maxDistance)) return target;
  return current + d / std::sqrt(sq) * maxDistance;
}
// The unsigned angle between two directions, 0 to 180; 0 when either has no length.
inline float Angle(const Vector3& from, const Vector3& to) {
  const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.f, 1.f)) * Mathf::Rad2Deg;
}
inline float Angle(const Vector2& from, const Vector2& to) {
  const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.f, 1.f)) * Mathf::Rad2Deg;
}
// The angle from one direction to another about an axis, -180 to 180: positive when turning
// `from` toward `to` is a turn about `axis` (forward to right about up is +90).
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float a = Angle(from, to);
  return Dot(axis, Cross(from, to)) < 0.f ? -a : a;
}
// In the plane: positive counter-clockwise (x toward y).
inline float SignedAngle(const Vector2& from, const Vector2& to) {
  const float a = Angle(from, to);
  return from.x * to.y - from.y * to.x < 0.f ? -a : a;
}
// The part of v along a direction (which need not be of unit length); zero for a zero direction.
inline Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  const float sq = SqrMagnitude(onNormal);
  if (sq < Mathf::Epsilon) return Vector3(0.f);
  return onNormal * (Dot(v, onNormal) / sq);
}
// The length of v's part along a direction, negative when it points the other way.
inline float ScalarProjection(const Vector3& v, const Vector3& onAxis) {
  const float m = Magnitude(onAxis);
  return m > 0.f ? Dot(v, onAxis) / m : 0.f;
}
// What is left of v once its part along the plane's normal is taken away.
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
inline Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.f * Dot(normal, direction) * normal;
}

// ---- rotations -----------------------------------------------------------------------------

// Degrees, applied Z, then X, then Y.
inline Quaternion Euler(float x, float y, float z) { return EulerToQuat({x, y, z}); }
inline Quaternion Euler(const Vector3& degrees) { return EulerToQuat(degrees); }
// Degrees, each in [0, 360).
inline Vector3 EulerAngles(const Quaternion& q) { return QuatToEuler(q); }
inline Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 n = Normalize(axis);
  if (n == Vector3(0.f)) return kQuaternionIdentity;
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}
inline Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
inline float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }
// The angle between two rotations, 0 to 180.
inline float Angle(const Quaternion& a, const Quaternion& b) {
  const float d = Mathf::Min(std::fabs(Dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}
// The rotation whose forward (+Z) is `forward` and whose up lies as near `up` as it can. A zero
// forward gives the identity; a forward along `up` gives the shortest turn of +Z onto it.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.f, 1.f, 0.f));
// The shortest rotation that turns one direction into another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Spherical blend the short way round; t is clamped.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear blend the short way round (cheaper than Slerp); t is clamped.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Turns `from` toward `to` by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace plat
