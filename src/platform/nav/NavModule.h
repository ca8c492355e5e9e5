#pragma once
#include <memory>

namespace plat {

class ComponentRegistry;
class EngineSystem;

// NavMeshSurface, NavMeshSource and NavMeshAgent, and the system that builds navmeshes when a
// scene activates and moves the agents after Update.
void RegisterNavComponents(ComponentRegistry& reg);
std::unique_ptr<EngineSystem> MakeNavSystem();

}  // namespace plat
