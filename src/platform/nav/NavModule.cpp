#include "platform/nav/NavModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavWorld.h"

namespace plat {
namespace {

class NavSystem : public EngineSystem {
 public:
  const char* name() const override { return "navigation"; }

  void OnSceneActivated(Scene& scene) override {
    // Scenes without navmeshes (menus) get no navigation state.
    if (scene.FindService<nav_detail::NavWorld>() || scene.FindObjectOfType<NavMeshSurface>(true))
      scene.Service<nav_detail::NavWorld>().OnSceneActivated();
  }

  void PostUpdate(Scene& scene) override {
    if (auto* w = scene.FindService<nav_detail::NavWorld>()) w->Update(Time::deltaTime);
  }
};

}  // namespace

void RegisterNavComponents(ComponentRegistry& reg) {
  reg.Register<NavMeshSurface>();
  reg.Register<NavMeshSource>();
  reg.Register<NavMeshAgent>();
}

std::unique_ptr<EngineSystem> MakeNavSystem() { return std::make_unique<NavSystem>(); }

}  // namespace plat
