// An animator graph file holding anything: it compiles or fails with a message.
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto graph = plat::AnimatorController::Parse(fuzz::Bytes(data, size), "fuzz", &error);
  if (!graph && error.empty()) std::abort();
  return 0;
}
