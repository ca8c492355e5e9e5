/*
 * Wires the engine's modules together. One guarded call registers their component types, adds the
 * per-frame systems, names the enum values that data may use, and installs two functions that join
 * modules to each other: one sends an animated walk to physics or navigation, the other projects
 * world points onto the screen for the UI. The same call registers named callbacks that put
 * class-wide state back to its starting values. Component types are looked up by name in the
 * shared registry, so the call has to come before anything creates them from data.
 */
#include "platform/data/EngineModules.h"

#include "platform/core/Engine.h"
#include "platform/data/Registry.h"
#include "platform/anim/AnimModule.h"
#include "platform/anim/LocomotionDriver.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Settings.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/OnlineServices.h"
#include "platform/device/StoreReview.h"
#include "platform/input/Input.h"
#include "platform/input/Overlay.h"
#include "platform/net/Http.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/device/DeviceModule.h"
#include "platform/input/InputModule.h"
#include "platform/net/NetModule.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIModule.h"

namespace plat {
namespace {

// The walk came from root motion: the animator's movement parameters become the velocity of the
// body that carries the object — its dynamic rigid body (gravity keeps the vertical part) or its
// navigation agent — and only otherwise move the transform.
bool RouteLocomotion(LocomotionDriver& driver, const glm::vec3& velocity) {
  // The body is tried before the agent, so an object with both is driven through its body. A
  // disabled or kinematic body does not end the search; the agent is still tried.
  Object* o = driver.object();
  if (auto* body = o->GetComponent<Rigidbody>(); body && body->enabled() && !body->isKinematic) {
    // Only x and z are replaced. A body falling at (1, -4, 0) that gets a walk of (2, 0, 3) ends
    // up with (2, -4, 3), so walking does not cancel the fall.
    glm::vec3 v = body->velocity();
    body->SetVelocity({velocity.x, v.y, velocity.z});
    return true;
  }
  if (auto* agent = o->GetComponent<NavMeshAgent>(); agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) {
    // Unlike the body above, the agent takes the whole velocity, vertical part included.
    agent->SetVelocity(velocity);
    return true;
  }
  // Neither carrier was usable; false leaves the move to the caller.
  return false;
}

// World canvases (overhead bars) reach the screen through a camera: the one named, else the main one.
glm::vec3 WorldToScreen(const Object* cameraObject, const glm::vec3& world) {
  // A named object that has no Camera gives null here; it does not fall back to the main camera.
  const Camera* cam = cameraObject ? cameraObject->GetComponent<Camera>() : Camera::main();
  // Without a camera there is nothing to project through, so the answer is a fixed point with a
  // negative z, whatever the world position was.
  if (!cam) return {0.f, 0.f, -1.f};
  return cam->WorldToScreenPoint(world, UI::screenSize());
}

// Scene data may name the values of the engine's enum fields.
void RegisterEnumNames(ComponentRegistry& reg) {
  // The strings are what data files spell and the enumerators are what the code uses. Changing a
  // string breaks the data that names it, and a new enumerator cannot be named in data until it
  // gets a row in its table.
  reg.RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                {"WorldSpace", RenderMode::WorldSpace}});
  reg.RegisterEnum<CanvasScaleMode>({{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                     {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
  reg.RegisterEnum<ImageType>({{"Simple", ImageType::Simple},
                               {"Sliced", ImageType::Sliced},
                               {"Tiled", ImageType::Tiled},
                               {"Filled", ImageType::Filled}});
  reg.RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                                {"Vertical", FillMethod::Vertical},
                                {"Radial90", FillMethod::Radial90},
                                {"Radial180", FillMethod::Radial180},
                                {"Radial360", FillMethod::Radial360}});
  reg.RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                {"UpperCenter", TextAnchor::UpperCenter},
                                {"UpperRight", TextAnchor::UpperRight},
                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                {"MiddleRight", TextAnchor::MiddleRight},
                                {"LowerLeft", TextAnchor::LowerLeft},
                                {"LowerCenter", TextAnchor::LowerCenter},
                                {"LowerRight", TextAnchor::LowerRight}});
  reg.RegisterEnum<GridCorner>({{"UpperLeft", GridCorner::UpperLeft},
                                {"UpperRight", GridCorner::UpperRight},
                                {"LowerLeft", GridCorner::LowerLeft},
                                {"LowerRight", GridCorner::LowerRight}});
  // Tables are kept per enum type, so a name has to be unique only within its own table:
  // Horizontal also appears under FillMethod and AxisOptions, with a separate value in each.
  reg.RegisterEnum<GridAxis>({{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  reg.RegisterEnum<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                    {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                    {"FixedRowCount", GridConstraint::FixedRowCount}});
  reg.RegisterEnum<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight},
                                     {"RightToLeft", SliderDirection::RightToLeft},
                                     {"BottomToTop", SliderDirection::BottomToTop},
                                     {"TopToBottom", SliderDirection::TopToBottom}});
  reg.RegisterEnum<JoystickType>({{"Fixed", JoystickType::Fixed},
                                  {"Floating", JoystickType::Floating},
                                  {"Dynamic", JoystickType::Dynamic}});
  reg.RegisterEnum<AxisOptions>({{"Both", AxisOptions::Both},
                                 {"Horizontal", AxisOptions::Horizontal},
                                 {"Vertical", AxisOptions::Vertical}});
  reg.RegisterEnum<LightType>({{"Directional", LightType::Directional},
                               {"Point", LightType::Point},
                               {"Spot", LightType::Spot}});
  reg.RegisterEnum<AnimatorCullingMode>({{"AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate},
                                         {"CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms},
                                         {"CullCompletely", AnimatorCullingMode::CullCompletely}});
}

}  // namespace

void InstallEngineModules() {
  static bool installed = false;
  if (installed) return;
  // Set before the work starts, so a call made from within one of the registrations below returns
  // at once. A second pass would hand the engine another full set of newly made systems.
  installed = true;
  [[maybe_unused]] auto& reg = ComponentRegistry::Get();
  [[maybe_unused]] auto& engine = Engine::Get();
  // Each engine module contributes its components and its per-frame system. Systems run in this
  // order within each hook: input and HTTP replies first, so Update sees this frame's events;
  // physics in the fixed step; agents and animators after Update; UI layout before drawing.
  RegisterInputComponents(reg); engine.AddSystem(MakeInputSystem());
  // The net module brings a system but no component types; the device module further down brings
  // types but no system.
  engine.AddSystem(MakeNetSystem());
  RegisterPhysicsComponents(reg); engine.AddSystem(MakePhysicsSystem());
  RegisterNavComponents(reg); engine.AddSystem(MakeNavSystem());
  RegisterAnimComponents(reg); engine.AddSystem(MakeAnimSystem());
  RegisterUIComponents(reg); engine.AddSystem(MakeUISystem());
  RegisterRenderComponents(reg); engine.AddSystem(MakeRenderSystem());
  RegisterAudioComponents(reg); engine.AddSystem(MakeAudioSystem());
  RegisterDeviceComponents(reg);
  RegisterEnumNames(reg);
  // Animation and UI call out through these two hooks, and the functions above deal with bodies,
  // agents and cameras on their behalf.
  LocomotionDriver::SetRouter(RouteLocomotion);
  UI::SetWorldToScreen(WorldToScreen);
  // Under the same guard as the rest, so repeated installs do not register the resets again.
  RegisterEngineStaticResets();
}

// The callbacks capture nothing and reach their state through static calls, so they can run at any
// later time without keeping an object alive.
void RegisterEngineStaticResets() {
  // What the engine keeps class-wide, put back as a fresh process has it.
  RegisterStaticReset("engine.assets", [] { ResetAssetsDir(); });
  // Defaults go in first and the project's settings are loaded after them. A failed load is logged
  // as a warning and does not stop the reset.
  RegisterStaticReset("engine.layers", [] {
    Layers::ResetDefaults();
    std::string err;
    if (!LoadProjectSettings(&err)) LogWarning("layers: " + err);
  });
  RegisterStaticReset("engine.settings", [] { Settings::Clear(); });
  // One call is enough for both overrides, since setting either the second or the millisecond
  // override clears the other.
  RegisterStaticReset("engine.clock", [] { DeviceClock::SetOverride(nullptr); });
  RegisterStaticReset("engine.device", [] {
    DeviceInfo::Reset();
    OnlineServices::Reset();
    StoreReview::Reset();
    Application::Reset();
    GarbageCollector::Reset();
  });
  RegisterStaticReset("engine.input", [] {
    Input::Reset();
    Overlay::Reset();
  });
  RegisterStaticReset("engine.ui", [] {
    UI::Reset();
    // Has to follow UI::Reset, so that whatever the reset does to the hook, the projection is in
    // place afterwards.
    UI::SetWorldToScreen(WorldToScreen);  // wiring, not state: it stays
    Joystick::SetExternalInputSource(nullptr);  // a window sets it while it runs
  });
  RegisterStaticReset("engine.render", [] { RenderSettings::Reset(); });
  RegisterStaticReset("engine.http", [] {
    // Requests from before the reset are cancelled as well as the timeouts restored, so that old
    // replies do not turn up in the state that follows.
    HttpClient::Instance().CancelAll();
    HttpClient::Instance().SetTimeouts(HttpClient::kDefaultConnectSeconds, HttpClient::kDefaultLowSpeedSeconds);
  });
}

}  // namespace plat
