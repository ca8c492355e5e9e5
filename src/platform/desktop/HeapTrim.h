#pragma once

namespace plat::desktop {

// The driver and the frame's own short-lived allocations leave free holes all through the C
// heap; the allocator keeps those pages, so a window left open for minutes grows its resident
// memory although what is in use stays flat. Every `interval` seconds of real time this hands
// the free pages back to the system. Where the C library cannot do that, it does nothing.
class HeapTrimmer {
 public:
  explicit HeapTrimmer(double interval = 10.0) : interval_(interval) {}
  // Call once a frame with the real time in seconds; true when it trimmed in this call.
  bool Tick(double realNow);
  // Hands the free pages back now; false where the C library has no way to.
  static bool TrimNow();

 private:
  double interval_;
  double next_ = -1.0;
};

}  // namespace plat::desktop
