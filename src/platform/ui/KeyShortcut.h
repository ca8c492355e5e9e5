#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace plat {

// A key that works the on-screen control it sits on, for keyboards: the key going down presses the
// object at its centre and, with `hold`, the key coming up releases it there (a held button);
// without `hold` the press is a click (press and release at once). It goes through the event
// system as a pointer of its own, so the control's bindings and buttons react as to a finger.
// `key` is a key name as the input knows it ("Space", "R"). Nothing happens while the object is
// inactive, not on screen, or the component disabled; a held press is let go when it is disabled.
class KeyShortcut : public Component {
  PLAT_COMPONENT(KeyShortcut)

 public:
  std::string key;
  bool hold = false;

  void Fields(FieldVisitor& f) override {
    f("key", key);
    f("hold", hold);
  }

  void Update() override;
  void OnDisable() override;

  bool held() const { return held_; }

 private:
  int PointerId() const;
  void Release();

  bool held_ = false;
  glm::vec2 at_{0.f};
};

}  // namespace plat
