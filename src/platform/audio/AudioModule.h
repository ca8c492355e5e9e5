#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "platform/data/Registry.h"

namespace plat {

// AudioSource and AudioListener.
void RegisterAudioComponents(ComponentRegistry& reg);
// Moves the backend's clock once a frame, after LateUpdate, by the frame's game time.
std::unique_ptr<EngineSystem> MakeAudioSystem();

}  // namespace plat
