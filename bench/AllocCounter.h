#pragma once
// Counts heap allocations by replacing the global allocator. Include in exactly one source file
// of a benchmark executable; read bench::Allocations() around the code being measured.
#include <atomic>
#include <cstdlib>
#include <new>

// GCC mistakes the pairing of a replaced allocator with free().
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
inline std::atomic<long> g_allocations{0};
inline long Allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t n) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
