#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace test {

// The one reset every fixture uses, so the order of tests never matters: no scene, time at zero,
// the engine's and the game's class-wide state as a fresh process has it (the layer table from
// assets/project.json), seeded randomness.
void ResetAll();

// A fresh engine per test: engine modules installed, no scene, time at zero, seeded randomness.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds a scene in code, makes it active and wakes it.
  plat::Scene& LoadScene(const std::string& name, const std::function<void(plat::Scene&)>& build);
  // Runs frames of `dt` seconds.
  void Frames(int n, float dt = 1.f / 30.f);
  void RunSeconds(float seconds, float dt = 1.f / 30.f);
  // Runs frames of `dt` game seconds, letting a little real time pass between them so a local
  // server can answer, until `done` holds. False when it never did (a generous real-time guard,
  // not a speed check).
  bool FramesUntil(const std::function<bool()>& done, float dt = 1.f / 30.f);
  plat::Engine& engine() { return plat::Engine::Get(); }
  plat::Scene& scene() { return *plat::Engine::Get().activeScene(); }
};

}  // namespace test
