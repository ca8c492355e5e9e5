#pragma once
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace plat {

// A one-line text entry. A click focuses it; typed text arrives through the event system
// (EventSystem::TypeText, Backspace, Submit). Losing the focus (submit, a press elsewhere,
// DeactivateInputField) ends the edit and calls onEndEdit with the text. `characterLimit` counts
// code points (0: no limit) and also cuts text set from code. The text is the player's own, so it
// is shown with markup off.
class InputField : public Selectable, public IPointerClickHandler {
  PLAT_COMPONENT(InputField)

 public:
  int characterLimit = 0;
  Text* textComponent = nullptr;   // shows the text
  Graphic* placeholder = nullptr;  // shown while the text is empty
  UIEventOf<std::string> onValueChanged;
  UIEventOf<std::string> onEndEdit;

  void Fields(FieldVisitor& f) override {
    SelectableFields(f);
    f("text", text_);
    f("characterLimit", characterLimit);
    f("textComponent", textComponent);
    f("placeholder", placeholder);
    f("onValueChangedTargets", onValueChanged.targets);
    f("onValueChangedCalls", onValueChanged.calls);
    f("onEndEditTargets", onEndEdit.targets);
    f("onEndEditCalls", onEndEdit.calls);
  }

  const std::string& text() const { return text_; }
  void SetText(std::string t) { Set(std::move(t), true); }
  void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Editing, while focused (the event system routes keyboard text here).
  void Append(std::string_view utf8);
  void Backspace();

  void OnEnable() override {
    focused_ = false;
    UpdateVisuals();
  }
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void WarnBindingProblems() override {
    onValueChanged.WarnProblems(object(), "onValueChanged");
    onEndEdit.WarnProblems(object(), "onEndEdit");
  }
  void Set(std::string t, bool notify);
  void UpdateVisuals();
  std::string text_;
  bool focused_ = false;
};

}  // namespace plat
