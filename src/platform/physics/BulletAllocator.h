#pragma once
#include <cstddef>

namespace plat::physics_detail {

// Routes Bullet's memory through size-class free lists, so a world whose colliders move every
// step (the broadphase takes nodes out and puts them back as proxies change sets) runs without
// touching the heap once it has grown to its working size. Installed once, before the first
// world allocates anything; blocks of up to kLargestPooled bytes are kept for reuse, larger ones
// go back to the system.
void UsePooledBulletAllocator();

struct BulletPoolStats {
  std::size_t pooledBlocks = 0;  // made for the pool so far
  std::size_t freeBlocks = 0;    // waiting in the free lists
};
BulletPoolStats BulletPoolStatistics();

inline constexpr std::size_t kLargestPooled = 1024;

}  // namespace plat::physics_detail
