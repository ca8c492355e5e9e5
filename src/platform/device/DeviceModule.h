#pragma once

namespace plat {

class ComponentRegistry;

// The device module has no components and no per-frame system: its platform operations finish
// by frame count, and focus and quit go straight to the engine.
void RegisterDeviceComponents(ComponentRegistry& reg);

}  // namespace plat
