#include "platform/ui/KeyShortcut.h"

#include <cstdint>
#include <functional>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace plat {

// Pointer ids of key presses sit far above any finger or mouse button, one per key name.
int KeyShortcut::PointerId() const { return 1000 + static_cast<int>(std::hash<std::string>{}(key) % 100000u); }

void KeyShortcut::Update() {
  if (key.empty()) return;
  EventSystem* es = EventSystem::Current();
  if (!es) return;
  if (held_ && Input::GetKeyUp(key)) Release();
  if (!Input::GetKeyDown(key) || held_) return;
  const auto centre = es->ScreenCenterOf(object());
  if (!centre) return;
  at_ = *centre;
  es->PointerDown(at_, PointerId());
  if (hold)
    held_ = true;
  else
    es->PointerUp(at_, PointerId());
}

void KeyShortcut::Release() {
  held_ = false;
  if (EventSystem* es = EventSystem::Current()) es->PointerUp(at_, PointerId());
}

void KeyShortcut::OnDisable() {
  if (held_) Release();
}

}  // namespace plat
