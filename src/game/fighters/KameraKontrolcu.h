#pragma once
#include "platform/core/Component.h"

namespace plat {
class Object;
}

namespace game {

// The match camera's controller. The match sets its default size at creation and points it at
// the boss at a boss victory; the camera's own work comes with the fighter issues.
class KameraKontrolcu : public plat::Component {
  PLAT_COMPONENT(KameraKontrolcu)

 public:
  void Fields(plat::FieldVisitor& f) override {
    f("varsayilanSize", varsayilanSize);
    f("maximumSize", maximumSize);
    f("player", player);
  }

  float varsayilanSize = 19.f;
  float maximumSize = 26.f;
  plat::Object* player = nullptr;  // what the camera follows
};

}  // namespace game
