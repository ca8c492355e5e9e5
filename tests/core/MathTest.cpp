// Worked values for the maths game code uses. Only the engine's Math.h is included: game code
// gets vectors and rotations without a maths library header of its own.
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace {

using namespace plat;

// A labelled pair of floats. The calls under test run while the table is being built, so at the
// comparison only the label tells which of them failed.
struct Case {
  const char* what;
  float got, want;
};

// The tolerance is absolute: 1e-4 is wide for values near 1, but only about three float steps for
// a result of 360. A failed row does not stop the loop, so the remaining rows are still checked.
void ExpectCases(const std::vector<Case>& cases, float eps = 1e-4f) {
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, eps) << c.what;
}

// Whole numbers have their own row type so that they compare exactly. Held in a float, INT_MAX
// would become 2147483648 and could not be told from its neighbours.
struct IntCase {
  const char* what;
  int got, want;
};

// Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2, 3.5 to 4. Values beyond the
// int range and NaN need an answer of their own, because casting them straight to int is undefined
// behaviour in C++: 1e10 gives INT_MAX, -1e10 gives INT_MIN and NaN gives 0.
TEST(Math, RoundingToWholeNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const IntCase cases[] = {
      {"RoundToInt(0.5) goes to even", Mathf::RoundToInt(0.5f), 0},
      {"RoundToInt(1.5)", Mathf::RoundToInt(1.5f), 2},
      {"RoundToInt(2.5)", Mathf::RoundToInt(2.5f), 2},
      {"RoundToInt(3.5)", Mathf::RoundToInt(3.5f), 4},
      {"RoundToInt(50.5), a heal's maximum", Mathf::RoundToInt(50.5f), 50},
      {"RoundToInt(-0.5)", Mathf::RoundToInt(-0.5f), 0},
      {"RoundToInt(-1.5)", Mathf::RoundToInt(-1.5f), -2},
      {"RoundToInt(2.4999)", Mathf::RoundToInt(2.4999f), 2},
      {"RoundToInt(2.5001)", Mathf::RoundToInt(2.5001f), 3},
      {"RoundToInt(1e10) saturates", Mathf::RoundToInt(1e10f), INT_MAX},
      {"RoundToInt(-1e10) saturates", Mathf::RoundToInt(-1e10f), INT_MIN},
      {"RoundToInt(NaN)", Mathf::RoundToInt(nan), 0},
      {"CeilToInt(1.0001)", Mathf::CeilToInt(1.0001f), 2},
      {"CeilToInt(2)", Mathf::CeilToInt(2.f), 2},
      {"CeilToInt(-1.5)", Mathf::CeilToInt(-1.5f), -1},
      {"CeilToInt(0.01), health left on a bar", Mathf::CeilToInt(0.01f), 1},
      {"FloorToInt(-0.5)", Mathf::FloorToInt(-0.5f), -1},
      {"Clamp(int)", Mathf::Clamp(7, 0, 5), 5},
  };
  for (const IntCase& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(Mathf::Round(2.5f), 2.f);
  EXPECT_EQ(Mathf::Round(-2.5f), -2.f);
  // 1e-7 is more than one float step at 0.5, so the sum lies just past the half and rounds up,
  // where 0.5 itself goes to 0.
  EXPECT_EQ(Mathf::Round(0.5f + 1e-7f), 1.f);
}

TEST(Math, NumberBlendsAndSteps) {
  // The stick's easing: t = clamp(dt x 20), s = 3t^2 - 2t^3, value = m x s + old x (1 - s).
  const float t = Mathf::Clamp(1.f / 60.f * 20.f, 0.f, 1.f);
  // A quarter of the way, SmoothStep is 3 x 0.0625 - 2 x 0.015625 = 0.15625; over 2 to 4 that
  // becomes 2 + 2 x 0.15625 = 2.3125. For the stick, t is 1/3 and the result about 0.259.
  // LerpAngle takes the short way but does not wrap its result: from 350 to 10 the difference is
  // 20, so halfway is 360, not 0. MoveTowardsAngle returns the target itself on arrival, 10 rather
  // than 370. An exact half turn counts as +180.
  ExpectCases({
      {"Clamp above", Mathf::Clamp(5.f, 0.f, 3.f), 3.f},
      {"Clamp below", Mathf::Clamp(-1.f, 0.f, 3.f), 0.f},
      {"Clamp01 above", Mathf::Clamp01(1.5f), 1.f},
      {"Clamp01 below", Mathf::Clamp01(-0.2f), 0.f},
      {"Lerp", Mathf::Lerp(0.f, 10.f, 0.25f), 2.5f},
      {"Lerp clamps t", Mathf::Lerp(0.f, 10.f, 1.5f), 10.f},
      {"LerpUnclamped", Mathf::LerpUnclamped(0.f, 10.f, 1.5f), 15.f},
      {"InverseLerp", Mathf::InverseLerp(2.f, 4.f, 3.f), 0.5f},
      {"InverseLerp of an empty range", Mathf::InverseLerp(2.f, 2.f, 3.f), 0.f},
      {"MoveTowards steps", Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f},
      {"MoveTowards stops at the target", Mathf::MoveTowards(0.f, 10.f, 30.f), 10.f},
      {"MoveTowards down", Mathf::MoveTowards(5.f, 0.f, 2.f), 3.f},
      {"MoveTowards with a negative step moves away", Mathf::MoveTowards(0.f, 10.f, -1.f), -1.f},
      {"SmoothStep middle", Mathf::SmoothStep(0.f, 1.f, 0.5f), 0.5f},
      {"SmoothStep quarter", Mathf::SmoothStep(0.f, 1.f, 0.25f), 0.15625f},
      {"SmoothStep over a range", Mathf::SmoothStep(2.f, 4.f, 0.25f), 2.3125f},
      {"SmoothStep clamps t", Mathf::SmoothStep(0.f, 1.f, 2.f), 1.f},
      {"stick easing at 60 fps", Mathf::SmoothStep(0.f, 1.f, t), 3.f * t * t - 2.f * t * t * t},
      {"Repeat", Mathf::Repeat(370.f, 360.f), 10.f},
      {"Repeat below zero", Mathf::Repeat(-10.f, 360.f), 350.f},
      {"PingPong", Mathf::PingPong(3.f, 2.f), 1.f},
      {"Sign of zero", Mathf::Sign(0.f), 1.f},
      {"Sign", Mathf::Sign(-2.f), -1.f},
      {"DeltaAngle across 0", Mathf::DeltaAngle(350.f, 10.f), 20.f},
      {"DeltaAngle back across 0", Mathf::DeltaAngle(10.f, 350.f), -20.f},
      {"DeltaAngle half a turn", Mathf::DeltaAngle(0.f, -180.f), 180.f},
      {"LerpAngle the short way", Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f},
      {"LerpAngle the short way back", Mathf::LerpAngle(10.f, 350.f, 0.5f), 0.f},
      {"MoveTowardsAngle across 0", Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f},
      {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350.f, 10.f, 50.f), 10.f},
      {"Deg2Rad", 180.f * Mathf::Deg2Rad, Mathf::PI},
  });
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
}

TEST(Math, VectorAnglesAndProjections) {
  const Vector3 fwd = kVector3Forward, right = kVector3Right, up = kVector3Up;
  const Vector3 v(3.f, 4.f, 0.f);
  // v is 5 long, so a step of 2.5 ends halfway along it, at (1.5, 2, 0).
  const Vector3 moved = MoveTowards(Vector3(0.f), v, 2.5f);
  const Vector3 onX = Project(v, Vector3(2.f, 0.f, 0.f));
  const Vector3 flat = ProjectOnPlane(Vector3(3.f, 4.f, 5.f), up);
  const Vector3 unit = Normalize(Vector3(0.f, 3.f, 4.f));
  // A zero vector has no direction, so Angle and Project answer 0 rather than divide by its
  // length; Normalize does the same for a length of 1e-6. SignedAngle takes its sign from the
  // axis: forward to right is +90 about up and -90 about down. ScalarProjection leaves out the
  // axis length, so (3, 4, 0) along (0, 0.5, 0) is 4, and it turns negative against the axis.
  ExpectCases({
      {"Angle square", Angle(right, up), 90.f},
      {"Angle diagonal", Angle(right, Vector3(1.f, 1.f, 0.f)), 45.f},
      {"Angle opposite", Angle(right, -right), 180.f},
      {"Angle with a zero vector", Angle(Vector3(0.f), right), 0.f},
      {"Angle ignores length", Angle(Vector3(5.f, 0.f, 0.f), Vector3(0.f, 0.f, 0.1f)), 90.f},
      {"SignedAngle forward to right about up", SignedAngle(fwd, right, up), 90.f},
      {"SignedAngle forward to left about up", SignedAngle(fwd, -right, up), -90.f},
      {"SignedAngle about down", SignedAngle(fwd, right, -up), -90.f},
      {"SignedAngle in the plane", SignedAngle(Vector2(1.f, 0.f), Vector2(0.f, 1.f)), 90.f},
      {"SignedAngle in the plane, clockwise", SignedAngle(Vector2(1.f, 0.f), Vector2(1.f, -1.f)), -45.f},
      {"Project x", onX.x, 3.f},
      {"Project y", onX.y, 0.f},
      {"Project on nothing", Magnitude(Project(v, Vector3(0.f))), 0.f},
      {"ProjectOnPlane x", flat.x, 3.f},
      {"ProjectOnPlane y", flat.y, 0.f},
      {"ProjectOnPlane z", flat.z, 5.f},
      {"ScalarProjection backwards", ScalarProjection(v, Vector3(-2.f, 0.f, 0.f)), -3.f},
      {"ScalarProjection sideways", ScalarProjection(v, Vector3(0.f, 0.5f, 0.f)), 4.f},
      {"MoveTowards x", moved.x, 1.5f},
      {"MoveTowards y", moved.y, 2.f},
      {"MoveTowards arrives", Distance(MoveTowards(Vector3(0.f), v, 9.f), v), 0.f},
      {"Normalize", unit.z, 0.8f},
      {"Normalize a tiny vector", Magnitude(Normalize(Vector3(1e-6f, 0.f, 0.f))), 0.f},
      {"Distance", Distance(Vector3(1.f, 2.f, 3.f), Vector3(4.f, 6.f, 3.f)), 5.f},
      {"Lerp clamps", Lerp(Vector3(0.f), v, 2.f).x, 3.f},
      {"ClampMagnitude", Magnitude(ClampMagnitude(v, 2.f)), 2.f},
      {"Reflect", Reflect(Vector3(1.f, -1.f, 0.f), up).y, 1.f},
      {"LerpAngles per component", LerpAngles(Vector3(350.f, 0.f, 0.f), Vector3(10.f, 90.f, 0.f), 0.5f).x, 360.f},
      {"LerpAngles y", LerpAngles(Vector3(350.f, 0.f, 0.f), Vector3(10.f, 90.f, 0.f), 0.5f).y, 45.f},
  });
}

// Compares each component as a plain number, without wrapping angles: a reading of 359.99 fails
// against an expected 0 although the directions nearly agree. Expected angles must therefore be
// given in the range EulerAngles returns, 350 and not -10.
void ExpectVec(const char* what, Vector3 got, Vector3 want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
  EXPECT_NEAR(got.z, want.z, eps) << what;
}

// Several rows turn a vector and check where it lands, because a quaternion and its negation are
// the same rotation and their four numbers would not match. Positive pitch points down, so looking
// straight up reads as 270. There forward is parallel to up, and the two alone cannot fix the
// sideways axis. A zero direction gives no turn.
TEST(Math, Rotations) {
  const Vector3 fwd = kVector3Forward, right = kVector3Right, up = kVector3Up;
  // (2, 0, 2) is 2.828 long, so each of its non-zero components becomes 2 / 2.828 = 0.7071 in the
  // unit vector.
  const float h = std::sqrt(0.5f);
  struct V {
    const char* what;
    Vector3 got, want;
  } cases[] = {
      {"Euler yaw 90 turns forward to right", Euler(0.f, 90.f, 0.f) * fwd, right},
      {"Euler pitch 90 turns forward down", Euler(90.f, 0.f, 0.f) * fwd, -up},
      {"Euler angles read back in [0, 360)", EulerAngles(Euler(30.f, 200.f, -10.f)), {30.f, 200.f, 350.f}},
      {"LookRotation right", EulerAngles(LookRotation(right)), {0.f, 90.f, 0.f}},
      {"LookRotation back", EulerAngles(LookRotation(-fwd)), {0.f, 180.f, 0.f}},
      {"LookRotation down and ahead", EulerAngles(LookRotation(Vector3(0.f, -1.f, 1.f))), {45.f, 0.f, 0.f}},
      {"LookRotation diagonal: forward", LookRotation(Vector3(2.f, 0.f, 2.f)) * fwd, {h, 0.f, h}},
      {"LookRotation diagonal: stays upright", LookRotation(Vector3(2.f, 0.f, 2.f)) * up, up},
      {"LookRotation with its own up", LookRotation(fwd, right) * up, right},
      {"LookRotation straight up", EulerAngles(LookRotation(up)), {270.f, 0.f, 0.f}},
      {"LookRotation of nothing", EulerAngles(LookRotation(Vector3(0.f))), {0.f, 0.f, 0.f}},
      {"Slerp halfway", EulerAngles(Slerp(kQuaternionIdentity, Euler(0.f, 90.f, 0.f), 0.5f)), {0.f, 45.f, 0.f}},
      {"Slerp the short way", Slerp(Euler(0.f, 350.f, 0.f), Euler(0.f, 10.f, 0.f), 0.5f) * fwd, fwd},
      {"Lerp halfway", EulerAngles(Lerp(kQuaternionIdentity, Euler(0.f, 90.f, 0.f), 0.5f)), {0.f, 45.f, 0.f}},
      {"RotateTowards steps", EulerAngles(RotateTowards(kQuaternionIdentity, Euler(0.f, 90.f, 0.f), 30.f)), {0.f, 30.f, 0.f}},
      {"RotateTowards arrives", EulerAngles(RotateTowards(kQuaternionIdentity, Euler(0.f, 90.f, 0.f), 200.f)), {0.f, 90.f, 0.f}},
      {"FromToRotation", FromToRotation(fwd, right) * fwd, right},
      {"FromToRotation opposite", FromToRotation(fwd, -fwd) * fwd, -fwd},
      {"AngleAxis", AngleAxis(90.f, up) * fwd, right},
      {"Inverse", Inverse(Euler(0.f, 90.f, 0.f)) * right, fwd},
  };
  for (const V& c : cases) ExpectVec(c.what, c.got, c.want, 2e-3f);
  EXPECT_NEAR(Angle(kQuaternionIdentity, Euler(0.f, 90.f, 0.f)), 90.f, 1e-3f);
  // Equal rotations must read as no angle at all. Worked out as twice the arc cosine of the dot
  // product, a value one float step below 1 would already give about 0.04 degrees, far over this
  // limit.
  EXPECT_NEAR(Angle(Euler(0.f, 10.f, 0.f), Euler(0.f, 10.f, 0.f)), 0.f, 1e-6f);
  // The camera's angles blend as plain numbers, then become a rotation.
  ExpectVec("camera blend", EulerAngles(Euler(Lerp(Vector3(45.f, 45.f, 0.f), Vector3(60.f, 45.f, 0.f), 0.5f))),
            {52.5f, 45.f, 0.f}, 2e-3f);
}

}  // namespace
