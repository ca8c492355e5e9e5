#include "support/EngineFixture.h"

#include "platform/data/EngineModules.h"

namespace test {

void EngineFixture::SetUp() {
  plat::InstallEngineModules();
  plat::Engine::Get().Reset();
  plat::Random::Seed(12345);
}

void EngineFixture::TearDown() { plat::Engine::Get().Reset(); }

plat::Scene& EngineFixture::LoadScene(const std::string& name, const std::function<void(plat::Scene&)>& build) {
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

}  // namespace test
