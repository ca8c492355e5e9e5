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

void CollectSurfaces(Object& o, std::vector<NavMeshSurface*>& out) {
  if (o.destroyed()) return;
  o.GetComponents<NavMeshSurface>(out);
  for (Object* c : o.children()) CollectSurfaces(*c, out);
}

class NavSystem : public EngineSystem {
 public:
  const char* name() const override { return "navigation"; }

  // Surfaces of a tree about to wake are known (and built at the first query) before its Awake.
  void BeforeWake(Scene& scene, Object& root) override {
    std::vector<NavMeshSurface*> found;
    CollectSurfaces(root, found);
    for (NavMeshSurface* s : found) scene.Service<nav_detail::NavWorld>().Track(nav_detail::State(*s));
  }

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
