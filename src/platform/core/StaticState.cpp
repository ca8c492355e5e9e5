/*
 * Keeps named reset functions in a list built on first use and runs them on request.
 */
#include "platform/core/StaticState.h"

#include <utility>
#include <vector>

namespace plat {
namespace {
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
  static std::vector<std::pair<std::string, std::function<void()>>> r;
  return r;
}
}  // namespace

void RegisterStaticReset(std::string name, std::function<void()> reset) {
  for (auto& [n, f] : Resets())
    if (n == name) {
      // The entry keeps its old place in the running order.
      f = std::move(reset);
      return;
    }
  Resets().emplace_back(std::move(name), std::move(reset));
}

void ResetStaticState() {
  // The size is read at each step, so a reset appended meanwhile is reached too.
  for (std::size_t i = 0; i < Resets().size(); ++i)
    if (Resets()[i].second) Resets()[i].second();
}

}  // namespace plat
