/*
 * Gives each engine test the same starting point and drives the engine by hand. ResetAll runs both
 * before and after a test, so neither leftovers of an earlier test nor its own remain. Scenes are
 * registered as build callbacks and loaded at once, and time moves only when a test asks for
 * frames.
 */
#include "support/EngineFixture.h"

#include <chrono>
#include <thread>

#include "game/GameModule.h"
#include "platform/core/StaticState.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "support/Recorder.h"

namespace test {

void ResetAll() {
  plat::InstallEngineModules();
  game::RegisterGameComponents(plat::ComponentRegistry::Get());
  // The scene goes first: its last callbacks may still write class-wide state.
  plat::Engine::Get().Reset();
  plat::ResetStaticState();
  plat::Random::Seed(12345);
  // Emptied after the engine reset, since recorders torn down with the scene may still write their
  // last entries.
  Recorder::Log().clear();
}

void EngineFixture::SetUp() { ResetAll(); }

void EngineFixture::TearDown() { ResetAll(); }

plat::Scene& EngineFixture::LoadScene(const std::string& name, const std::function<void(plat::Scene&)>& build) {
  // The callback is captured by value because the engine keeps the registration after this call
  // returns.
  plat::Engine::Get().RegisterScene(name, [build](plat::Scene& s, std::string*) {
    build(s);
    return true;
  });
  std::string err;
  EXPECT_TRUE(plat::Engine::Get().LoadSceneNow(name, &err)) << err;
  return *plat::Engine::Get().activeScene();
}

void EngineFixture::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) plat::Engine::Get().Frame(dt);
}

void EngineFixture::RunSeconds(float seconds, float dt) { plat::Engine::Get().RunFor(seconds, dt); }

bool EngineFixture::FramesUntil(const std::function<bool()>& done, float dt) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The condition is tested before the clock and before any frame, so one that already holds runs
  // no frame at all.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Frames(1, dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test
