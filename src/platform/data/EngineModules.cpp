#include "platform/data/EngineModules.h"

#include "platform/core/Engine.h"
#include "platform/data/Registry.h"
#include "platform/anim/AnimModule.h"
#include "platform/render/RenderModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/device/DeviceModule.h"
#include "platform/input/InputModule.h"
#include "platform/net/NetModule.h"
#include "platform/nav/NavModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/ui/UIModule.h"

namespace plat {

void InstallEngineModules() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  [[maybe_unused]] auto& reg = ComponentRegistry::Get();
  [[maybe_unused]] auto& engine = Engine::Get();
  // Each engine module contributes its components and its per-frame system. Systems run in this
  // order within each hook: input and HTTP replies first, so Update sees this frame's events;
  // physics in the fixed step; agents and animators after Update; UI layout before drawing.
  RegisterInputComponents(reg); engine.AddSystem(MakeInputSystem());
  engine.AddSystem(MakeNetSystem());
  RegisterPhysicsComponents(reg); engine.AddSystem(MakePhysicsSystem());
  RegisterNavComponents(reg); engine.AddSystem(MakeNavSystem());
  RegisterAnimComponents(reg); engine.AddSystem(MakeAnimSystem());
  RegisterUIComponents(reg); engine.AddSystem(MakeUISystem());
  RegisterRenderComponents(reg); engine.AddSystem(MakeRenderSystem());
  RegisterAudioComponents(reg); engine.AddSystem(MakeAudioSystem());
  RegisterDeviceComponents(reg);
}

}  // namespace plat
