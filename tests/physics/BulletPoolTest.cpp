// Colliders moved by code every frame (creatures walked by their agents, bars and pickups) make
// the broadphase take nodes out and put them back; once the world has grown to its working size
// that reuses Bullet's pooled blocks instead of making new ones.
#include "physics/PhysicsTestSupport.h"
#include "platform/physics/BulletAllocator.h"

namespace physics_test {
namespace {

using plat::Object;
using plat::Scene;

class BulletPool : public test::EngineFixture {};

TEST_F(BulletPool, MovingCollidersReuseTheirBlocksOnceTheWorldHasItsWorkingSize) {
  std::vector<Object*> kutular;
  LoadScene("pool", [&](Scene& s) {
    Object* zemin = s.CreateObject("Zemin");
    zemin->transform().SetLocalScale({200.f, 1.f, 200.f});
    zemin->transform().SetPosition({0.f, -0.5f, 0.f});
    zemin->AddComponent<plat::BoxCollider>();
    for (int i = 0; i < 60; ++i) {
      Object* o = s.CreateObject("Kutu" + std::to_string(i));
      o->AddComponent<plat::CapsuleCollider>();
      o->transform().SetPosition({static_cast<float>(i % 10) * 3.f, 0.f, static_cast<float>(i / 10) * 3.f});
      kutular.push_back(o);
    }
  });
  // Each walks its own circle, so boxes keep meeting and leaving one another.
  auto yuru = [&](int kareler) {
    for (int k = 0; k < kareler; ++k) {
      const float t = plat::Time::time;
      for (std::size_t i = 0; i < kutular.size(); ++i) {
        const float a = t * (0.5f + 0.05f * static_cast<float>(i));
        const glm::vec3 merkez{static_cast<float>(i % 10) * 3.f, 0.f, static_cast<float>(i / 10) * 3.f};
        kutular[i]->transform().SetPosition(merkez + 4.f * glm::vec3(std::cos(a), 0.f, std::sin(a)));
      }
      Frames(1, 1.f / 30.f);
    }
  };
  yuru(300);
  const auto once = plat::physics_detail::BulletPoolStatistics();
  yuru(600);
  const auto sonra = plat::physics_detail::BulletPoolStatistics();
  EXPECT_GT(once.pooledBlocks, 0u);
  EXPECT_EQ(sonra.pooledBlocks, once.pooledBlocks);
  // A scene that goes gives its blocks back to the lists for the next one.
  engine().Reset();
  EXPECT_GT(plat::physics_detail::BulletPoolStatistics().freeBlocks, sonra.freeBlocks);
}

}  // namespace
}  // namespace physics_test
