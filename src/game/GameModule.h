#pragma once

namespace plat {
class ComponentRegistry;
}

namespace game {

// Registers every game component class (and the methods animation events and buttons call by
// name) with the engine's registry, and how the game's class-wide state is reset. Called once at
// start-up; safe to call again.
void RegisterGameComponents(plat::ComponentRegistry& reg);

}  // namespace game
