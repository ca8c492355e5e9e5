#pragma once
#include "platform/core/Component.h"

namespace plat {
class Collider;
}

namespace game {

// The entrance volume of a house: tells the player's fighter it is inside, and whether the house
// has two storeys (its camera and the night spawns' distances follow that).
class EvGirisCikisHabercisi : public plat::Component {
  PLAT_COMPONENT(EvGirisCikisHabercisi)

 public:
  void Fields(plat::FieldVisitor& f) override { f("ikiKatliEv", ikiKatliEv); }
  void OnTriggerEnter(plat::Collider& other) override;
  void OnTriggerExit(plat::Collider& other) override;

  bool ikiKatliEv = false;
};

}  // namespace game
