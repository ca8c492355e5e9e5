#include "platform/core/FramePacer.h"

#include <algorithm>
#include <thread>

#include "platform/core/Time.h"

namespace plat {

FramePacer::FramePacer() : last_(Clock::now()), nextDue_(last_) {}

float FramePacer::WaitForNextFrame() {
  const int fps = Time::targetFrameRate;
  if (fps > 0) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    nextDue_ += interval;
    auto now = Clock::now();
    // After a stall, start counting again from now instead of racing to catch up.
    if (nextDue_ < now - interval) nextDue_ = now;
    std::this_thread::sleep_until(nextDue_);
  }
  auto now = Clock::now();
  float dt = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return std::max(dt, 0.f);
}

}  // namespace plat
