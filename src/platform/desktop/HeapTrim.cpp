#include "platform/desktop/HeapTrim.h"

#include <cstdlib>  // defines __GLIBC__ where it is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat::desktop {

bool HeapTrimmer::TrimNow() {
#if defined(__GLIBC__)
  malloc_trim(0);
  return true;
#else
  return false;
#endif
}

bool HeapTrimmer::Tick(double realNow) {
  if (next_ < 0.0) next_ = realNow + interval_;
  if (realNow < next_) return false;
  next_ = realNow + interval_;
  return TrimNow();
}

}  // namespace plat::desktop
