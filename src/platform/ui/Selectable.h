#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace plat {

// Base of the widgets a player operates. A widget reacts only while it is interactable and every
// canvas group above it is; it still catches the pointer either way (events do not pass through
// a switched-off button to what lies behind it). Its target graphic is tinted by its state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;
  glm::vec4 normalColor{1.f};
  glm::vec4 pressedColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1.f};
  glm::vec4 disabledColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 128.f / 255.f};

  void Awake() override;
  void OnDisable() override { pressed_ = false; }

  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // The tint the front end multiplies into the target graphic's colour.
  glm::vec4 CurrentTint() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void SelectableFields(FieldVisitor& f) {
    f("interactable", interactable);
    f("targetGraphic", targetGraphic);
    f("normalColor", normalColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
  }

 private:
  bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
  PLAT_COMPONENT(Button)

 public:
  UIEvent onClick;

  void Fields(FieldVisitor& f) override {
    SelectableFields(f);
    f("onClickTargets", onClick.targets);
    f("onClickCalls", onClick.calls);
  }

  void OnPointerClick(PointerEventData& e) override;

 protected:
};

class Toggle;

// At most one toggle of a group is on; with `allowSwitchOff` false, exactly one once any is.
class ToggleGroup : public Component {
  PLAT_COMPONENT(ToggleGroup)

 public:
  bool allowSwitchOff = false;
  ToggleGroup() = default;
  // A copy starts with no members: its toggles join it as they are enabled.
  ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}

  void Fields(FieldVisitor& f) override { f("allowSwitchOff", allowSwitchOff); }

  bool AnyTogglesOn() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool notify);
  std::vector<Ref<Toggle>> toggles_;
};

// A switch. Setting `isOn` calls the handlers only when the value changes; a click flips it.
class Toggle : public Selectable, public IPointerClickHandler {
  PLAT_COMPONENT(Toggle)

 public:
  Graphic* graphic = nullptr;  // the check mark, shown while on
  UIEventOf<bool> onValueChanged;

  void Fields(FieldVisitor& f) override {
    SelectableFields(f);
    f("isOn", isOn_);
    f("graphic", graphic);
    f("group", group_);
    f("onValueChangedTargets", onValueChanged.targets);
    f("onValueChangedCalls", onValueChanged.calls);
  }

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_; }
  void SetGroup(ToggleGroup* g);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckMark();
  bool isOn_ = true;
  ToggleGroup* group_ = nullptr;
  ToggleGroup* registeredWith_ = nullptr;
};

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between `minValue` and `maxValue`, shown by stretching `fillRect` and placing
// `handleRect`; dragged along its length while interactable. Setting the value calls the
// handlers only when it changes.
class Slider : public Selectable, public IDragHandler {
  PLAT_COMPONENT(Slider)

 public:
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  SliderDirection direction = SliderDirection::LeftToRight;
  bool wholeNumbers = false;
  UIEventOf<float> onValueChanged;

  void Fields(FieldVisitor& f) override {
    SelectableFields(f);
    f("fillRect", fillRect);
    f("handleRect", handleRect);
    f("direction", direction);
    f("minValue", minValue_);
    f("maxValue", maxValue_);
    f("wholeNumbers", wholeNumbers);
    f("value", value_);
    f("onValueChangedTargets", onValueChanged.targets);
    f("onValueChangedCalls", onValueChanged.calls);
  }

  float value() const { return Clamp(value_); }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  // The value as a fraction of the range, 0 to 1.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnEnable() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  // Places the fill and the handle for the current value.
  void UpdateVisuals();

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void FollowPointer(const PointerEventData& e);
  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  float value_ = 0.f;
};

}  // namespace plat
