/*
 * Ends a particle effect in two waits of five seconds, so the particles already out can fade
 * before the object goes.
 */
#include "game/match/OkKopru.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void OkKopru::Start() { StartRoutine(Sonlandir()); }

plat::Routine OkKopru::Sonlandir() {
  co_await plat::WaitForSeconds(5.f);
  if (auto* ps = GetComponent<plat::ParticleSystem>()) ps->Stop(true);
  co_await plat::WaitForSeconds(5.f);
  plat::Destroy(object());
}

}  // namespace game
