#include "platform/physics/PhysicsModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletAllocator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace plat {

namespace {
class PhysicsSystem : public EngineSystem {
 public:
  const char* name() const override { return "physics"; }
  // Colliders and bodies of a tree about to wake are in the world before its first Awake.
  void BeforeWake(Scene& s, Object& root) override { PhysicsWorld::StandUp(s, root); }
  void FixedStep(Scene& s) override {
    if (auto* w = s.FindService<PhysicsWorld>()) w->Step(Time::fixedDeltaTime);
  }
  // Queries made during the update see what code moved since the last step.
  void PreUpdate(Scene& s) override {
    if (auto* w = s.FindService<PhysicsWorld>()) w->SyncTransforms();
  }
};
}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& reg) {
  reg.Register<BoxCollider>();
  reg.Register<SphereCollider>();
  reg.Register<CapsuleCollider>();
  reg.Register<MeshCollider>();
  reg.Register<Rigidbody>();
}

std::unique_ptr<EngineSystem> MakePhysicsSystem() {
  physics_detail::UsePooledBulletAllocator();
  return std::make_unique<PhysicsSystem>();
}

}  // namespace plat
