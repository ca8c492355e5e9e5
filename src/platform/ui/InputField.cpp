/*
 * Keeps the text of an entry and its visuals in step. Typing arrives through Append or Backspace
 * and code through the setters, and both routes end in Set, which cuts, stores, shows and then
 * reports the text. Ending an edit clears focused_ before the event system is told, so a nested
 * call returns at once.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace plat {

void InputField::Set(std::string t, bool notify) {
  // The cut falls between code points: a limit of 3 turns "héllo" into "hél", which is 4 bytes.
  if (characterLimit > 0) t.resize(Utf8Prefix(t, static_cast<std::size_t>(characterLimit)).size());
  if (t == text_) {
    UpdateVisuals();
    return;
  }
  text_ = std::move(t);
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateVisuals() {
  if (textComponent) {
    textComponent->supportRichText = false;
    textComponent->SetText(text_);
  }
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  if (Scene* s = scene()) s->Service<EventSystem>().SetFocused(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  if (Scene* s = scene()) s->Service<EventSystem>().ClearFocused(this);
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Switched off mid-edit: the edit is dropped, not reported (the field may be going away).
  if (focused_) {
    focused_ = false;
    if (Scene* s = scene()) s->Service<EventSystem>().ClearFocused(this);
  }
}

void InputField::Append(std::string_view utf8) {
  if (!focused_) return;
  // One line: control characters (line feeds, tabs) are not taken.
  std::string add;
  add.reserve(utf8.size());
  // Bytes of multi-byte characters are 0x80 and up; the unsigned cast keeps them from testing as
  // negative.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) add.push_back(c);
  if (characterLimit > 0) {
    const std::size_t have = Utf8Length(text_);
    // With a limit of 5 and 3 code points held, room is 2, so "abcd" adds "ab".
    const std::size_t room = have >= static_cast<std::size_t>(characterLimit) ? 0 : characterLimit - have;
    add.resize(Utf8Prefix(add, room).size());
  }
  if (add.empty()) return;
  Set(text_ + add, true);
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  Set(std::string(Utf8DropLast(text_)), true);
}

void InputField::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) ActivateInputField();
}

}  // namespace plat
