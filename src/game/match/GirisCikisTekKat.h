#pragma once
#include "platform/core/Component.h"

namespace plat {
class Collider;
class Object;
}

namespace game {

// A tent: its roof goes while the player's fighter is inside and comes back when it leaves.
class GirisCikisTekKat : public plat::Component {
  PLAT_COMPONENT(GirisCikisTekKat)

 public:
  void Fields(plat::FieldVisitor& f) override { f("cadirUst", cadirUst); }
  void OnTriggerEnter(plat::Collider& other) override;
  void OnTriggerExit(plat::Collider& other) override;

  plat::Object* cadirUst = nullptr;
};

}  // namespace game
