#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/PlatformOperation.h"

namespace plat {

// The platform's online services, as a layer of our own: nothing on a desktop needs them, so a
// start only records the environment it names and finishes on the next frame. Tests can make
// starts fail; a failure is an error value on the operation, never an exception.
class OnlineServices {
 public:
  static std::shared_ptr<const PlatformOperation> Initialize(std::string_view environmentName);

  // The last start finished without an error.
  static bool isInitialized();
  static const std::string& environmentName();  // of the last start; "" before any
  static int startCount();
  static const std::vector<std::string>& startedEnvironments();  // one entry per start, in order

  // A non-zero code makes every later start fail with it and `message`; 0 lets starts succeed.
  static void ScriptFailure(int code, std::string message = "online services unavailable");
  static void Reset();
};

}  // namespace plat
