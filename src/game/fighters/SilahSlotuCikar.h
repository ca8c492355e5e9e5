#pragma once
#include "platform/core/Component.h"

namespace game {

// The remove button of the player's weapon slot: drops the slot's weapon on the ground.
class SilahSlotuCikar : public plat::Component {
  PLAT_COMPONENT(SilahSlotuCikar)

 public:
  void Fields(plat::FieldVisitor& f) override { f("slotNo", slotNo); }
  // Acts on the player's fighter "OyuncuKarakter".
  void cikar();

  int slotNo = 0;
};

}  // namespace game
