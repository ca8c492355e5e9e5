/*
 * Turns pointer events and setter calls into press state, clicks, on/off switches and range
 * values. A toggle joins its group while enabled, and the group is told of changes from
 * Toggle::Set. The group answers by calling Set on its other members, so the two call each other
 * and depend on state being written before the group is told. Slider presses, drags and setters
 * all end in Slider::Set, which clamps, places the visuals and then raises the event.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace plat {

// ---- Selectable ----------------------------------------------------------------------------

void Selectable::Awake() {
  EnsureRectTransform(object());
}

bool Selectable::IsInteractable() const { return interactable && GroupEffectAt(object()).interactable; }

glm::vec4 Selectable::CurrentTint() const {
  // Tested before the press, so a widget switched off while held down shows the disabled colour at
  // once.
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

// Clears without asking IsInteractable, otherwise a widget switched off during a press would stay
// pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

// ---- Button --------------------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ---- ToggleGroup ---------------------------------------------------------------------------

void ToggleGroup::Register(Toggle* t) {
  for (auto& r : toggles_)
    if (r.Get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  // Entries whose toggle no longer exists are dropped along with `t`.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [t](const Ref<Toggle>& r) { return !r || r.Get() == t; }),
                 toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& r : toggles_)
    if (Toggle* t = r.Get(); t && t->isOn_) return true;
  return false;
}

// `on` already has isOn_ set when this runs, so AnyTogglesOn is true and the others may go off
// even when allowSwitchOff is false.
void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // A copy: handlers of the toggles switched off may switch toggles off or on in turn.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (auto& r : members) {
    Toggle* t = r.Get();
    if (!t || t == on) continue;
    t->Set(false, notify);
  }
}

void ToggleGroup::SetAllTogglesOff() {
  const bool keep = allowSwitchOff;
  // Without this the last toggle still on would be turned back on by Toggle::Set. Handlers called
  // from the loop see the raised flag too.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> members = toggles_;
  for (auto& r : members)
    if (Toggle* t = r.Get()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

// ---- Toggle --------------------------------------------------------------------------------

void Toggle::OnEnable() {
  registeredWith_ = nullptr;
  if (group_) {
    group_->Register(this);
    registeredWith_ = group_;
  }
  ShowCheckMark();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  // Leaves the group actually joined, which can differ from group_ because Fields exposes group_
  // directly.
  if (registeredWith_) registeredWith_->Unregister(this);
  registeredWith_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (registeredWith_) registeredWith_->Unregister(this);
  registeredWith_ = nullptr;
  group_ = g;
  // A toggle that is not active and enabled only remembers the group; OnEnable registers it later.
  if (g && isActiveAndEnabled()) {
    g->Register(this);
    registeredWith_ = g;
    if (isOn_) g->NotifyToggleOn(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  // Also ends the recursion through the group, since members already off return here.
  if (isOn_ == on) return;
  const bool before = isOn_;
  isOn_ = on;
  ToggleGroup* g = registeredWith_;
  if (g && g->isActiveAndEnabled()) {
    if (isOn_)
      g->NotifyToggleOn(this, notify);
    else if (!g->allowSwitchOff && !g->AnyTogglesOn())
      isOn_ = true;  // the group keeps one toggle on
  }
  ShowCheckMark();
  // Compared with the state on entry, so a refused switch-off is silent: the only toggle on goes
  // true, false, then back to true, and no handler runs.
  if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckMark() {
  if (graphic) graphic->rendererAlpha = isOn_ ? 1.f : 0.f;
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

// ---- Slider --------------------------------------------------------------------------------

float Slider::Clamp(float v) const {
  // The ends may be given in either order, and fmax turns a NaN value into the lower end.
  const float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
  v = std::fmin(std::fmax(v, lo), hi);
  return wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float before = value();
  value_ = Clamp(v);
  UpdateVisuals();
  if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below. A reversed one works: from 10 to 0, the value 2.5
  // gives -7.5 / -10 = 0.75.
  if (minValue_ == maxValue_) return 0.f;
  const float t = (value() - minValue_) / (maxValue_ - minValue_);
  return std::fmin(std::fmax(t, 0.f), 1.f);
}

void Slider::SetNormalizedValue(float t) {
  t = std::fmin(std::fmax(t, 0.f), 1.f);
  // The result may be rounded: 0.26 of 0 to 10 is 2.6, which becomes 3 with wholeNumbers, and the
  // handle then sits at 0.3.
  SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (fillRect) {
    glm::vec2 lo(0.f), hi(1.f);
    auto* img = fillRect->GetComponent<Image>();
    // A filled image keeps its full rectangle and is cut by its fill amount; other fills are
    // stretched through their anchors. At 0.25 from right to left, the anchors run from 0.75 to 1.
    if (img && img->type == ImageType::Filled) {
      img->SetFillAmount(t);
    } else if (reverse) {
      lo[axis] = 1.f - t;
    } else {
      hi[axis] = t;
    }
    fillRect->SetAnchors(lo, hi);
  }
  if (handleRect) {
    glm::vec2 lo(0.f), hi(1.f);
    lo[axis] = hi[axis] = reverse ? 1.f - t : t;
    handleRect->SetAnchors(lo, hi);
  }
}

void Slider::FollowPointer(const PointerEventData& e) {
  // Measures against the rectangle the handle's anchors refer to, so the handle lands under the
  // pointer; the fill's parent and then the slider's own rectangle stand in for it.
  RectTransform* area = handleRect ? handleRect->parentRect() : nullptr;
  if (!area && fillRect) area = fillRect->parentRect();
  if (!area) area = GetComponent<RectTransform>();
  glm::vec2 local;
  if (!area || !area->ScreenPointToLocalPoint(e.position, local)) return;
  const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  const Rect r = area->rect();
  if (r.size[axis] <= 0.f) return;
  // With r.min at -50 and a size of 200, a local position of 100 gives 0.75, or 0.25 in a reversed
  // direction.
  float t = (local[axis] - r.min[axis]) / r.size[axis];
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (isActiveAndEnabled() && IsInteractable()) FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (isActiveAndEnabled() && IsInteractable()) FollowPointer(e);
}

}  // namespace plat
