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
struct DeviceClock {
  static int64_t NowUnixSeconds();
  static int64_t NowLocalSeconds();  // wall clock shifted by the local UTC offset
  static void SetOverride(std::function<int64_t()> nowUnixSeconds);
};

}  // namespace plat
