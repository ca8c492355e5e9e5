/*
 * Connects input to the engine: the system made here starts the frame for Input and then Overlay
 * in PreUpdate, while component registration does nothing.
 */
#include "platform/input/InputModule.h"

#include "platform/core/Engine.h"
#include "platform/data/Registry.h"
#include "platform/input/Input.h"
#include "platform/input/Overlay.h"

namespace plat {

namespace {

class InputSystem : public EngineSystem {
 public:
  const char* name() const override { return "input"; }
  void PreUpdate(Scene&) override {
    Input::BeginFrame();
    Overlay::BeginFrame();
  }
};

}  // namespace

void RegisterInputComponents(ComponentRegistry&) {}

std::unique_ptr<EngineSystem> MakeInputSystem() { return std::make_unique<InputSystem>(); }

}  // namespace plat
