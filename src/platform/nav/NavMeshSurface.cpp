#include "platform/nav/NavMeshSurface.h"

#include "platform/core/Scene.h"
#include "platform/nav/NavWorld.h"

namespace plat {

using nav_detail::NavWorld;
using nav_detail::SurfaceState;

NavMeshSurface::NavMeshSurface() : state_(std::make_unique<SurfaceState>()) { state_->owner = this; }

// A copy has the settings only; it builds its own mesh where it stands.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& o)
    : Component(o),
      agentRadius(o.agentRadius),
      agentHeight(o.agentHeight),
      maxClimb(o.maxClimb),
      maxSlope(o.maxSlope),
      cellSize(o.cellSize),
      cellHeight(o.cellHeight),
      boundsCenter(o.boundsCenter),
      boundsSize(o.boundsSize),
      areaMask(o.areaMask),
      collect(o.collect),
      sources(o.sources),
      state_(std::make_unique<SurfaceState>()) {
  state_->owner = this;
}

NavMeshSurface::~NavMeshSurface() {
  if (state_->world) state_->world->Untrack(*state_);
}

void NavMeshSurface::OnEnable() {
  if (Scene* s = scene()) s->Service<NavWorld>().Track(*state_);
}

bool NavMeshSurface::BuildNavMesh() {
  if (!state_->world) {
    if (Scene* s = scene()) s->Service<NavWorld>().Track(*state_);
  }
  if (state_->world)
    state_->world->SurfaceRebuilt(*state_);
  else
    nav_detail::BuildSurface(*this, *state_);
  return hasNavMesh();
}

bool NavMeshSurface::hasNavMesh() const { return state_->mesh != nullptr; }

int NavMeshSurface::polygonCount() const { return state_->polyCount; }

}  // namespace plat
