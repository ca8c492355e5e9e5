#pragma once

namespace plat {

// Bullet's memory, kept for reuse: its small blocks (the broadphase tree's nodes, contact records)
// go back to lists of their size when freed and are handed out again, so a world whose colliders
// keep moving in and out of the broadphase's sets allocates nothing once it has its size. The
// allocator is installed once, before Bullet makes anything, and stays for the process; blocks are
// never returned to the system. Bullet runs on the main thread, but the lists are locked anyway.
struct BulletMemory {
  BulletMemory();  // installs the allocator (once)
};

}  // namespace plat
