#include "platform/physics/BulletAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace plat::physics_detail {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = kLargestPooled / kGranule;
constexpr uint32_t kUnpooled = 0xFFFFFFFFu;

// Each block starts with this header; the caller's memory follows, aligned as asked.
struct alignas(16) Header {
  void* raw;        // what the system handed out (for an unpooled block)
  uint32_t sizeClass;
  uint32_t magic;
};
constexpr uint32_t kMagic = 0x42554C4Cu;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::mutex lock;
  FreeBlock* free[kClasses] = {};
  std::size_t made = 0;
  std::size_t waiting = 0;
};

Pool& ThePool() {
  static Pool* pool = new Pool();  // outlives every world, also at process exit
  return *pool;
}

void* Allocate(size_t size, int alignment) {
  const std::size_t align = alignment > 16 ? static_cast<std::size_t>(alignment) : 16;
  if (align == 16 && size + sizeof(Header) <= kLargestPooled) {
    const std::size_t cls = (size + sizeof(Header) + kGranule - 1) / kGranule - 1;
    Pool& p = ThePool();
    Header* h = nullptr;
    {
      std::lock_guard<std::mutex> g(p.lock);
      if (FreeBlock* b = p.free[cls]) {
        p.free[cls] = b->next;
        --p.waiting;
        h = reinterpret_cast<Header*>(b);
      }
    }
    if (!h) {
      void* raw = std::aligned_alloc(16, (cls + 1) * kGranule);
      if (!raw) return nullptr;
      h = static_cast<Header*>(raw);
      std::lock_guard<std::mutex> g(p.lock);
      ++p.made;
    }
    h->raw = h;
    h->sizeClass = static_cast<uint32_t>(cls);
    h->magic = kMagic;
    return h + 1;
  }
  // Large or over-aligned: straight from the system, with room to align after the header.
  void* raw = std::malloc(size + sizeof(Header) + align);
  if (!raw) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(Header);
  const std::uintptr_t user = (start + align - 1) & ~(static_cast<std::uintptr_t>(align) - 1);
  Header* h = reinterpret_cast<Header*>(user) - 1;
  h->raw = raw;
  h->sizeClass = kUnpooled;
  h->magic = kMagic;
  return reinterpret_cast<void*>(user);
}

void Free(void* ptr) {
  if (!ptr) return;
  Header* h = static_cast<Header*>(ptr) - 1;
  if (h->magic != kMagic) std::abort();  // not a block of this allocator: never free it blindly
  if (h->sizeClass == kUnpooled) {
    h->magic = 0;
    std::free(h->raw);
    return;
  }
  const uint32_t cls = h->sizeClass;
  h->magic = 0;
  auto* b = reinterpret_cast<FreeBlock*>(h);
  Pool& p = ThePool();
  std::lock_guard<std::mutex> g(p.lock);
  b->next = p.free[cls];
  p.free[cls] = b;
  ++p.waiting;
}

}  // namespace

void UsePooledBulletAllocator() {
  static std::once_flag once;
  std::call_once(once, [] { btAlignedAllocSetCustomAligned(&Allocate, &Free); });
}

BulletPoolStats BulletPoolStatistics() {
  Pool& p = ThePool();
  std::lock_guard<std::mutex> g(p.lock);
  return {p.made, p.waiting};
}

}  // namespace plat::physics_detail
