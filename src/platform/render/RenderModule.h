#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "platform/data/Registry.h"

namespace plat {

// Camera, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, Light, ParticleSystem,
// TrailRenderer and LightningEffect: state the game sets and the window draws.
void RegisterRenderComponents(ComponentRegistry& reg);
// Advances particle lifetimes and samples trails once a frame, after LateUpdate.
std::unique_ptr<EngineSystem> MakeRenderSystem();

}  // namespace plat
