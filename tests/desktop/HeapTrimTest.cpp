#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/Desktop.h"
#include "platform/desktop/HeapTrim.h"

namespace {

using plat::desktop::HeapTrimmer;

double Mb(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// What a long window run leaves behind: many small blocks, most of them freed again, the few
// kept ones spread all through the heap so that nothing can be given back from its top. The
// trimmer's pass must hand the free pages back to the system.
TEST(HeapTrim, FreedHolesInTheHeapGoBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has its own heap";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer has its own heap";
#endif
#endif
#if !defined(__GLIBC__)
  GTEST_SKIP() << "only the GNU C library can hand free heap pages back";
#endif
  constexpr std::size_t kBlock = 2048, kBlocks = 60000;  // ~120 MB, below the mmap threshold
  std::vector<char*> blocks(kBlocks);
  for (auto& b : blocks) {
    b = static_cast<char*>(std::malloc(kBlock));
    ASSERT_NE(b, nullptr);
    for (std::size_t i = 0; i < kBlock; i += 512) b[i] = 1;  // touch every page
  }
  const std::size_t full = plat::desktop::ResidentMemoryBytes();
  ASSERT_GT(full, 0u) << "resident memory cannot be read here";
  for (std::size_t i = 0; i < kBlocks; ++i)
    if (i % 64 != 0) {
      std::free(blocks[i]);
      blocks[i] = nullptr;
    }
  const std::size_t holed = plat::desktop::ResidentMemoryBytes();

  HeapTrimmer trimmer(10.0);
  EXPECT_FALSE(trimmer.Tick(100.0)) << "the first call only starts the clock";
  EXPECT_FALSE(trimmer.Tick(109.9));
  EXPECT_TRUE(trimmer.Tick(110.0));
  const std::size_t trimmed = plat::desktop::ResidentMemoryBytes();
  EXPECT_FALSE(trimmer.Tick(115.0)) << "then not again before the interval is over";
  EXPECT_TRUE(trimmer.Tick(120.5));

  EXPECT_GT(Mb(holed) - Mb(trimmed), 60.0)
      << "full " << Mb(full) << " MB, with holes " << Mb(holed) << " MB, trimmed " << Mb(trimmed) << " MB";
  for (char* b : blocks) std::free(b);
}

}  // namespace
