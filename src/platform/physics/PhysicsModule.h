#pragma once
#include <memory>

namespace plat {

class ComponentRegistry;
class EngineSystem;

void RegisterPhysicsComponents(ComponentRegistry& reg);
// Steps each scene's physics world in the fixed step and hands code-moved transforms to it before
// the frame's update.
std::unique_ptr<EngineSystem> MakePhysicsSystem();

}  // namespace plat
