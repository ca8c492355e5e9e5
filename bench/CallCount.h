#pragma once
// Marks the code that bench/callgrind-count measures. Callgrind collects instructions only inside
// the function the script names; the benchmark counts how often that function ran and, when the
// script asks (BENCH_CALL_COUNTS set), prints "bench-calls <name> <count>" at exit so the script
// can report instructions per call. Without the variable nothing is printed.
#include <cstdio>
#include <cstdlib>

namespace bench {
class CallCount {
 public:
  explicit CallCount(const char* name) : name_(name) {}
  ~CallCount() {
    if (calls_ > 0 && std::getenv("BENCH_CALL_COUNTS")) std::fprintf(stderr, "bench-calls %s %ld\n", name_, calls_);
  }
  CallCount(const CallCount&) = delete;
  CallCount& operator=(const CallCount&) = delete;
  void Add() { ++calls_; }

 private:
  const char* name_;
  long calls_ = 0;
};
}  // namespace bench
