#include "platform/physics/BulletMemory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <LinearMath/btAlignedAllocator.h>

namespace plat {

namespace {

// Each block carries a 16-byte header just before what Bullet gets: where its memory starts and
// its size class (kBuyuk for one made to measure).
struct Header {
  void* base;
  std::uint32_t sizeClass;
  std::uint32_t unused;
};
static_assert(sizeof(Header) == 16);

constexpr std::size_t kClassBytes = 64;
constexpr std::uint32_t kClasses = 8;  // small blocks up to 512 bytes
constexpr std::uint32_t kLarge = 0xFFFFFFFFu;

void* g_free[kClasses] = {};  // each free block's first word points at the next
std::mutex g_lock;

void* Allocate(std::size_t size, int alignment) {
  if (alignment <= 16 && size <= kClassBytes * kClasses) {
    const std::uint32_t c = size == 0 ? 0 : static_cast<std::uint32_t>((size - 1) / kClassBytes);
    {
      std::lock_guard<std::mutex> lock(g_lock);
      if (void* p = g_free[c]) {
        g_free[c] = *static_cast<void**>(p);
        return p;
      }
    }
    char* base = static_cast<char*>(std::malloc(sizeof(Header) + (c + 1) * kClassBytes));
    if (!base) return nullptr;
    auto* h = reinterpret_cast<Header*>(base);
    h->base = base;
    h->sizeClass = c;
    return base + sizeof(Header);
  }
  const std::size_t a = alignment > 16 ? static_cast<std::size_t>(alignment) : 16;
  char* raw = static_cast<char*>(std::malloc(size + a + sizeof(Header)));
  if (!raw) return nullptr;
  const std::uintptr_t p = (reinterpret_cast<std::uintptr_t>(raw) + sizeof(Header) + a - 1) & ~(std::uintptr_t{a} - 1);
  auto* h = reinterpret_cast<Header*>(p - sizeof(Header));
  h->base = raw;
  h->sizeClass = kLarge;
  return reinterpret_cast<void*>(p);
}

void Free(void* p) {
  if (!p) return;
  auto* h = reinterpret_cast<Header*>(static_cast<char*>(p) - sizeof(Header));
  if (h->sizeClass == kLarge) {
    std::free(h->base);
    return;
  }
  std::lock_guard<std::mutex> lock(g_lock);
  *static_cast<void**>(p) = g_free[h->sizeClass];
  g_free[h->sizeClass] = p;
}

}  // namespace

BulletMemory::BulletMemory() {
  static const bool installed = [] {
    btAlignedAllocSetCustomAligned(&Allocate, &Free);
    return true;
  }();
  (void)installed;
}

}  // namespace plat
