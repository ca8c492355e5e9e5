/*
 * Imitates starting online services: a start appends its environment name to a list and makes an
 * operation that completes by the frame counter alone. The static methods share one function-local
 * state object, and the status queries look at the latest start.
 */
#include "platform/device/OnlineServices.h"

#include "platform/core/Time.h"

namespace plat {

namespace {

struct State {
  std::vector<std::string> environments;
  std::shared_ptr<const PlatformOperation> last;
  int failCode = 0;
  std::string failMessage;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

std::shared_ptr<const PlatformOperation> OnlineServices::Initialize(std::string_view environmentName) {
  State& s = S();
  s.environments.emplace_back(environmentName);
  // The scripted code is copied now, so a later ScriptFailure leaves this operation alone. Asked
  // for at frame 10, it is done from frame 11.
  s.last = std::make_shared<PlatformOperation>(Time::frameCount + 1, s.failCode,
                                               s.failCode == 0 ? std::string() : s.failMessage);
  return s.last;
}

bool OnlineServices::isInitialized() { return S().last && S().last->isDone() && S().last->error() == 0; }

const std::string& OnlineServices::environmentName() {
  static const std::string kNone;
  return S().environments.empty() ? kNone : S().environments.back();
}

int OnlineServices::startCount() { return static_cast<int>(S().environments.size()); }
const std::vector<std::string>& OnlineServices::startedEnvironments() { return S().environments; }

void OnlineServices::ScriptFailure(int code, std::string message) {
  S().failCode = code;
  S().failMessage = std::move(message);
}

void OnlineServices::Reset() { S() = State{}; }

}  // namespace plat
