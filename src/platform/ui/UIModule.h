#pragma once
#include <memory>

namespace plat {

class ComponentRegistry;
class EngineSystem;

// The user interface: canvases, rectangles, widgets, pointer events, layout, the on-screen stick.
void RegisterUIComponents(ComponentRegistry& reg);
std::unique_ptr<EngineSystem> MakeUISystem();

}  // namespace plat
