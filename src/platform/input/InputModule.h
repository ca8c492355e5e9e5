#pragma once
#include <memory>

namespace plat {

class ComponentRegistry;
class EngineSystem;

// The input module has no components; its system takes in the frame's keyboard, mouse and
// overlay events before any Update.
void RegisterInputComponents(ComponentRegistry& reg);
std::unique_ptr<EngineSystem> MakeInputSystem();

}  // namespace plat
