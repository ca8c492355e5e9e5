/*
 * Plugs the shared HttpClient into the engine as a system whose PreUpdate polls it, whatever scene
 * is passed in.
 */
#include "platform/net/NetModule.h"

#include "platform/net/Http.h"

namespace plat {

namespace {
class NetSystem final : public EngineSystem {
 public:
  const char* name() const override { return "net"; }
  void PreUpdate(Scene&) override { HttpClient::Instance().Poll(); }
};
}  // namespace

std::unique_ptr<EngineSystem> MakeNetSystem() { return std::make_unique<NetSystem>(); }

}  // namespace plat
