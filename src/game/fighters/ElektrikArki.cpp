/*
 * Switches the arc's object off 0.45 seconds after it is enabled, restarting the wait if one still
 * runs.
 */
#include "game/fighters/ElektrikArki.h"

#include "platform/core/Object.h"

namespace game {

void ElektrikArki::OnEnable() {
  StopRoutine(bekleArkKapatRutin);
  bekleArkKapatRutin = StartRoutine(BekleArkKapat());
}

plat::Routine ElektrikArki::BekleArkKapat() {
  co_await plat::WaitForSeconds(kGorunmeSuresi);
  object()->SetActive(false);
}

}  // namespace game
