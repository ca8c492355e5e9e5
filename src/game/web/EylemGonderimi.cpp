/*
 * Carries action and trophy values to the web service in coroutines that share the record behind
 * Gonderilenler(). Each routine writes its value there before its first wait, so one stopped
 * during its delay leaves an entry although its form never went out.
 */
#include "game/web/EylemGonderimi.h"

#include "game/web/GonderimKaydi.h"
#include "game/web/WebServis.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"

namespace game::web {

plat::Routine AnindaEylemGonder(std::string eylem) {
  Gonderilenler().eylemler.push_back(eylem);
  auto istek = EylemFormuGonder(eylem);
  co_await YanitBekle(istek);
}

// The text is taken by value because the routine still needs it after the wait, when a reference
// to the caller's string could be dead.
plat::Routine GecikmeliEylemGonder(std::string eylem) {
  Gonderilenler().eylemler.push_back(eylem);
  co_await plat::WaitForSeconds(plat::Random::Range(0.2f, 0.4f));
  auto istek = EylemFormuGonder(eylem);
  co_await YanitBekle(istek);
}

plat::Routine KupaGonder(std::string veri) {
  Gonderilenler().kupalar.push_back(veri);
  co_await plat::WaitForSeconds(plat::Random::Range(0.1f, 0.5f));
  auto istek = KupaFormuGonder(veri);
  co_await YanitBekle(istek);
}

plat::Routine OgreticiEylemGonder(plat::RoutineHandle* vtyeEylemGonderRutin, std::string eylem) {
  Gonderilenler().eylemler.push_back(eylem);
  co_await plat::WaitForSeconds(0.3f);
  auto istek = EylemFormuGonder(eylem);
  co_await YanitBekle(istek);
  if (vtyeEylemGonderRutin) *vtyeEylemGonderRutin = plat::RoutineHandle();
}

bool OgreticiEylemBaslat(plat::Component& ogretici, plat::RoutineHandle& vtyeEylemGonderRutin, std::string eylem) {
  if (vtyeEylemGonderRutin.IsRunning()) return false;
  // The routine waits before it clears the slot, so the handle stored here is already in place by
  // then.
  vtyeEylemGonderRutin = ogretici.StartRoutine(OgreticiEylemGonder(&vtyeEylemGonderRutin, std::move(eylem)));
  return vtyeEylemGonderRutin.IsRunning();
}

}  // namespace game::web
