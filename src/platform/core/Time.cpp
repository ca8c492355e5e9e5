/*
 * Holds the global frame-time values and a device clock that can be replaced. The clock asks its
 * sources in a fixed order: the millisecond override, the second override, the run's own time if
 * followed, then the system clock. The local-time methods build on the Unix ones and so follow the
 * same choice.
 */
#include "platform/core/Time.h"

#include <chrono>
#include <ctime>

namespace plat {

float Time::time = 0.f;
float Time::deltaTime = 0.f;
float Time::unscaledDeltaTime = 0.f;
float Time::fixedDeltaTime = 0.02f;
float Time::fixedTime = 0.f;
float Time::timeScale = 1.f;
float Time::maximumDeltaTime = 1.f / 3.f;
double Time::realtimeSinceStartup = 0.0;
int64_t Time::frameCount = 0;
int Time::targetFrameRate = -1;
bool Time::inFixedStep = false;

// Leaves the device clock's overrides and following alone. A followed clock then reads its start
// value until run time passes the recorded start again.
void Time::Reset() {
  time = 0.f;
  deltaTime = 0.f;
  unscaledDeltaTime = 0.f;
  fixedDeltaTime = 0.02f;
  fixedTime = 0.f;
  timeScale = 1.f;
  maximumDeltaTime = 1.f / 3.f;
  realtimeSinceStartup = 0.0;
  frameCount = 0;
  targetFrameRate = -1;
  inFixedStep = false;
}

namespace {
std::function<int64_t()>& ClockOverride() {
  static std::function<int64_t()> f;
  return f;
}
std::function<int64_t()>& MillisOverride() {
  static std::function<int64_t()> f;
  return f;
}

struct RunClock {
  bool on = false;
  int64_t startUnix = 0;     // the device clock when following began
  double startRealtime = 0;  // the run's real time then
};
RunClock& Following() {
  static RunClock c;
  return c;
}

int64_t RealUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

int64_t DeviceClock::NowUnixSeconds() {
  if (MillisOverride()) {
    const int64_t ms = MillisOverride()();
    // Rounds down for negative times too, where plain division would round towards zero: -1500 ms
    // gives -(2499 / 1000) = -2, and -1000 gives -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  }
  if (ClockOverride()) return ClockOverride()();
  const RunClock& c = Following();
  if (c.on) {
    // Whole seconds of run time, as a device's clock ticks (the small margin keeps thirty frames of
    // a thirtieth from reading 0.99999 s); time reset by a test never runs the clock back.
    const double elapsed = Time::realtimeSinceStartup - c.startRealtime + 1e-6;
    return c.startUnix + (elapsed > 0 ? static_cast<int64_t>(elapsed) : 0);
  }
  return RealUnixSeconds();
}

void DeviceClock::FollowRunTime() { FollowRunTime(RealUnixSeconds()); }

void DeviceClock::FollowRunTime(int64_t startUnixSeconds) {
  Following() = RunClock{true, startUnixSeconds, Time::realtimeSinceStartup};
}

void DeviceClock::StopFollowingRunTime() { Following() = RunClock{}; }

bool DeviceClock::followsRunTime() { return Following().on; }

// The result is shifted by the zone's offset at that moment, so it is no longer a Unix time: 1000
// at an offset of 3600 gives 4600.
int64_t DeviceClock::NowLocalSeconds() {
  int64_t now = NowUnixSeconds();
  std::time_t t = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&t, &local);
  return now + local.tm_gmtoff;
}

// Each setter drops the other's override, so the latest call wins. An empty function brings back
// the followed or system clock.
void DeviceClock::SetOverride(std::function<int64_t()> f) {
  ClockOverride() = std::move(f);
  MillisOverride() = nullptr;
}

void DeviceClock::SetOverrideMillis(std::function<int64_t()> f) {
  MillisOverride() = std::move(f);
  ClockOverride() = nullptr;
}

int64_t DeviceClock::NowUnixMillis() {
  if (MillisOverride()) return MillisOverride()();
  if (ClockOverride()) return ClockOverride()() * 1000;
  const RunClock& c = Following();
  if (c.on) {
    const double elapsed = Time::realtimeSinceStartup - c.startRealtime;
    // The margin is a thousandth of a millisecond: a product of 29.9999 is read as 30, not cut to
    // 29.
    return c.startUnix * 1000 + (elapsed > 0 ? static_cast<int64_t>(elapsed * 1000.0 + 1e-3) : 0);
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int64_t DeviceClock::NowLocalMillis() {
  const int64_t ms = NowUnixMillis();
  std::time_t t = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
  std::tm local{};
  localtime_r(&t, &local);
  return ms + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace plat
