#pragma once
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

// A particle effect that stops emitting 5 s after its first frame (the particles already out live
// on) and removes its object 5 s later.
class OkKopru : public plat::Component {
  PLAT_COMPONENT(OkKopru)

 public:
  void Start() override;
  plat::Routine Sonlandir();
};

// Marks a blood effect; it has no behaviour of its own.
class KanScript : public plat::Component {
  PLAT_COMPONENT(KanScript)
};

}  // namespace game
