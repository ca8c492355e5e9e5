/*
 * Turns pointer positions or external vectors into one stick input. Both routes meet in
 * ApplyOffset, which drops the unused axis, lets HandleInput shape the result and then places the
 * knob. held_ and externalActive_ record which source drives the stick: a press or drag clears the
 * external flag, and external input is ignored while held_ is set. Letting go ends in ResetStick,
 * which clears both.
 */
#include "platform/ui/Joystick.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
std::function<glm::vec2()>& Source() {
  // One source shared by all sticks, built on the first call, so it can be set before any stick
  // exists.
  static std::function<glm::vec2()> s;
  return s;
}
}  // namespace

void Joystick::SetExternalInputSource(std::function<glm::vec2()> source) { Source() = std::move(source); }
bool Joystick::hasExternalInputSource() { return static_cast<bool>(Source()); }
glm::vec2 Joystick::PollExternalInputSource() { return Source() ? Source()() : glm::vec2(0.f); }

void Joystick::Awake() { EnsureRectTransform(object()); }

void Joystick::Start() {
  // Must be read before SetMode, which in Fixed mode writes fixedPosition back to the base.
  if (background) fixedPosition = background->anchoredPosition();
  SetMode(joystickType);
}

void Joystick::OnEnable() {
  if (Scene* s = scene()) s->Service<EventSystem>().AddJoystick(this);
}

void Joystick::OnDisable() {
  if (Scene* s = scene()) s->Service<EventSystem>().RemoveJoystick(this);
  // A switched-off stick hears no release: let it go now rather than leave it pushed.
  ResetStick();
}

void Joystick::SetMode(JoystickType type) {
  joystickType = type;
  if (!background) return;
  if (type == JoystickType::Fixed) {
    background->SetAnchoredPosition(fixedPosition);
    SetBaseVisible(true);
  } else {
    SetBaseVisible(false);
  }
}

void Joystick::SetBaseVisible(bool visible) {
  if (background && background->object()->activeSelf() != visible) background->object()->SetActive(visible);
}

bool Joystick::ScreenPointToBasePosition(glm::vec2 screen, glm::vec2& anchored) const {
  return background && background->ScreenPointToAnchoredPosition(screen, anchored);
}

void Joystick::OnPointerDown(PointerEventData& e) {
  if (joystickType != JoystickType::Fixed && background) {
    glm::vec2 at;
    // The base moves before OnDrag measures, so the offset is taken from its new place.
    if (ScreenPointToBasePosition(e.position, at)) background->SetAnchoredPosition(at);
    SetBaseVisible(true);
  }
  externalActive_ = false;
  held_ = true;
  OnDrag(e);
}

void Joystick::OnDrag(PointerEventData& e) {
  if (!background) return;
  held_ = true;
  externalActive_ = false;
  lastPointer_ = e.position;
  glm::vec2 c[4];
  if (!background->GetScreenCorners(c)) return;
  glm::vec2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo = glm::min(lo, c[i]);
    hi = glm::max(hi, c[i]);
  }
  const glm::vec2 radiusPx = (hi - lo) * 0.5f;
  if (radiusPx.x <= 0.f || radiusPx.y <= 0.f) return;
  // For a base spanning 100 to 300 pixels the centre is 200 and the radius 100, so a pointer at
  // 250 gives 0.5.
  ApplyOffset((e.position - (lo + hi) * 0.5f) / radiusPx);
}

void Joystick::ApplyOffset(glm::vec2 offset) {
  input_ = offset;
  if (axisOptions == AxisOptions::Horizontal) input_.y = 0.f;
  if (axisOptions == AxisOptions::Vertical) input_.x = 0.f;
  const float m = std::sqrt(input_.x * input_.x + input_.y * input_.y);
  const glm::vec2 n = m > 0.f ? input_ / m : glm::vec2(0.f);
  const glm::vec2 radius = background ? background->size() * 0.5f : glm::vec2(0.f);
  HandleInput(m, n, radius);
  if (handle) handle->SetAnchoredPosition(input_ * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) {
  // At magnitude 1.5 and threshold 1 the base moves half a radius along the offset.
  if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold && background)
    background->SetAnchoredPosition(background->anchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
  // Input past the dead zone is not rescaled: with deadZone 0.2, a magnitude of 0.2 gives 0 and
  // 0.3 stays 0.3.
  if (magnitude > deadZone) {
    if (magnitude > 1.f) input_ = normalised;
  } else {
    input_ = glm::vec2(0.f);
  }
}

void Joystick::OnPointerUp(PointerEventData&) {
  if (joystickType != JoystickType::Fixed) SetBaseVisible(false);
  ResetStick();
}

void Joystick::ResetStick() {
  input_ = glm::vec2(0.f);
  held_ = false;
  externalActive_ = false;
  if (handle) handle->SetAnchoredPosition(glm::vec2(0.f));
}

void Joystick::Release() {
  // Goes through the virtual OnPointerUp, so an override's release behaviour runs here too.
  PointerEventData d;
  d.position = d.pressPosition = lastPointer_;
  d.eventSystem = scene() ? &scene()->Service<EventSystem>() : nullptr;
  OnPointerUp(d);
}

void Joystick::SetExternalInput(glm::vec2 v) {
  if (held_) return;  // a finger on the stick wins
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  if (len == 0.f) {
    // A source resting at zero causes one release, not one per call, as ResetStick clears the
    // flag.
    if (externalActive_) Release();
    return;
  }
  if (len > 1.f) v /= len;
  externalActive_ = true;
  ApplyOffset(v);
}

}  // namespace plat
