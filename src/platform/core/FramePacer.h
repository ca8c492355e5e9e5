#pragma once
#include <chrono>

namespace plat {

// Paces a windowed main loop to Time::targetFrameRate (or runs flat out when it is -1) and
// measures the real time between frames. Headless runs do not use it: they step fixed frames.
class FramePacer {
 public:
  FramePacer();
  // Sleeps until the next frame is due and returns the real seconds since the previous one.
  float WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_;
  Clock::time_point nextDue_;
};

}  // namespace plat
