#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "platform/data/Registry.h"

namespace plat {

// Animator, Animation (legacy clip player) and LocomotionDriver.
void RegisterAnimComponents(ComponentRegistry& reg);
// Advances animators and clip players once a frame, after Update and before LateUpdate.
std::unique_ptr<EngineSystem> MakeAnimSystem();

}  // namespace plat
