#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace plat {

enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

// The on-screen stick. The component sits on the touch area (an object with a graphic to catch
// the pointer); `background` is the stick's base inside it and `handle` the knob inside the base.
//
// Pressing and dragging set the input: the pointer's offset from the base's centre in base radii,
// at most 1 long, and 0 inside `deadZone`. The knob follows at `handleRange` radii. Modes:
//   Fixed     the base stays at its place (remembered at Start as `fixedPosition`);
//   Floating  the base jumps to the press and is hidden on release;
//   Dynamic   like Floating, and the base is dragged along once the pointer is more than
//             `moveThreshold` radii away.
// Releasing (a real or a synthesised pointer-up) centres the stick.
//
// Keyboard or gamepad input can drive a stick that no pointer holds: SetExternalInput, or one
// source for every stick polled each frame before Update (SetExternalInputSource).
//
// Game code may extend the stick: Start, SetMode, HandleInput and the pointer handlers are
// virtual, and ResetStick / PlaceBase are there for overrides that replace the release or mode
// behaviour.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
  PLAT_COMPONENT(Joystick)

 public:
  RectTransform* background = nullptr;
  RectTransform* handle = nullptr;
  float handleRange = 1.f;
  float deadZone = 0.f;
  float moveThreshold = 1.f;
  AxisOptions axisOptions = AxisOptions::Both;
  JoystickType joystickType = JoystickType::Fixed;
  glm::vec2 fixedPosition{0.f};

  void Fields(FieldVisitor& f) override {
    f("background", background);
    f("handle", handle);
    f("handleRange", handleRange);
    f("deadZone", deadZone);
    f("moveThreshold", moveThreshold);
    f("axisOptions", axisOptions);
    f("joystickType", joystickType);
  }

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  glm::vec2 Direction() const { return input_; }
  // A pointer (or external input) is moving the stick.
  bool isHeld() const { return held_ || externalActive_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void SetMode(JoystickType type);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  // A pointer-up from code, so the stick does not stay pushed (a window opening over it, a pause).
  void Release();

  // Stick input from outside the pointer (length is clamped to 1). Zero lets the stick go.
  void SetExternalInput(glm::vec2 v);
  static void SetExternalInputSource(std::function<glm::vec2()> source);
  static bool hasExternalInputSource();
  static glm::vec2 PollExternalInputSource();

 protected:
  // Turns a raw offset (in base radii) into the input; the dynamic mode moves the base here.
  virtual void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius);
  // Input to zero, knob centred, no pointer holding the stick.
  void ResetStick();
  // The base's anchored position for a screen point.
  bool ScreenPointToBasePosition(glm::vec2 screen, glm::vec2& anchored) const;
  void SetBaseVisible(bool visible);
  void ApplyOffset(glm::vec2 offsetInRadii);

  glm::vec2 input_{0.f};

 private:
  bool held_ = false;
  bool externalActive_ = false;
  glm::vec2 lastPointer_{0.f};
};

}  // namespace plat
