#pragma once
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

// The look of one electric arc, on the lightning effect object: each time the object is switched
// on, it goes off again a moment later.
class ElektrikArki : public plat::Component {
  PLAT_COMPONENT(ElektrikArki)

 public:
  static constexpr float kGorunmeSuresi = 0.45f;

  void OnEnable() override;
  plat::Routine BekleArkKapat();

  plat::RoutineHandle bekleArkKapatRutin;
};

}  // namespace game
