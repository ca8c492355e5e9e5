#pragma once
#include "platform/core/Component.h"

namespace game {

class KarakterKontrolcu;

// The controller of the player's fighter "OyuncuKarakter" in the component's scene, or none.
KarakterKontrolcu* OyuncuKontrolcusu(const plat::Component& c);

// The slot button of the player's weapon slot: takes the slot's weapon into the hand.
class SilahSlotu : public plat::Component {
  PLAT_COMPONENT(SilahSlotu)

 public:
  void Fields(plat::FieldVisitor& f) override { f("slotNo", slotNo); }
  // Acts on the player's fighter "OyuncuKarakter".
  void Tiklandi();

  int slotNo = 0;
};

}  // namespace game
