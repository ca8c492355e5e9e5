#pragma once
#include <cstdint>
#include <functional>

namespace plat {

// Frame timing as the game sees it. Game time stops at time scale 0; real time never does.
struct Time {
  static float time;               // game seconds since the scene set started; inside a fixed step
                                   // (FixedUpdate, contacts, fixed-step waits) the step's own time
  static float deltaTime;          // game seconds of this frame (fixedDeltaTime inside FixedUpdate)
  static float unscaledDeltaTime;  // real seconds of this frame
  static float fixedDeltaTime;     // 0.02 by default
  static float fixedTime;          // game time of the current fixed step
  static float timeScale;
  static float maximumDeltaTime;   // a longer frame is clamped to this much game time
  static double realtimeSinceStartup;
  static int64_t frameCount;       // frames since start; counts up as each frame begins
  static int targetFrameRate;      // -1 = as fast as possible
  static bool inFixedStep;

  static void Reset();
};

// The device's wall clock, local time, in seconds since the epoch. Tests replace it.
//
// A simulated run (headless, faster than real time) makes the clock follow its own time: it reads
// the real clock once, when FollowRunTime is called, and from then on adds the run's real time
// since start (Time::realtimeSinceStartup, which such a run advances frame by frame), so an
// absence inside the run measures as it would on a device. The override, when set, comes first.
struct DeviceClock {
  static int64_t NowUnixSeconds();
  static int64_t NowLocalSeconds();  // wall clock shifted by the local UTC offset
  static void SetOverride(std::function<int64_t()> nowUnixSeconds);
  // The same clock to the millisecond, for spans shorter than a second matters in. The millisecond
  // override, when set, drives both readings; setting either override clears the other.
  static int64_t NowUnixMillis();
  static int64_t NowLocalMillis();
  static void SetOverrideMillis(std::function<int64_t()> nowUnixMillis);
  // Starts following the run's time from the real clock as it is now (or from `startUnixSeconds`).
  static void FollowRunTime();
  static void FollowRunTime(int64_t startUnixSeconds);
  // Back to the real clock.
  static void StopFollowingRunTime();
  static bool followsRunTime();
};

}  // namespace plat
