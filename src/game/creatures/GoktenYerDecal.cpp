/*
 * Grows a ground decal frame by frame in a routine, then resets its scale and switches its object
 * off.
 */
#include "game/creatures/GoktenYerDecal.h"

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace game {

void GoktenYerDecal::Genisle(float cap, float hiz) {
  transform().SetLocalScale(plat::Vector3(0.1f));
  StartRoutine(GenislemeSureci(cap, hiz));
}

plat::Routine GoktenYerDecal::GenislemeSureci(float cap, float hiz) {
  float genislik = transform().localScale().x;
  const float hedef = 0.4f * cap;
  const float oran = 0.28f * hiz;
  // With cap and hiz both 1 the scale climbs from 0.1 to about 0.4 in roughly 1.07 s.
  while (hedef > genislik) {
    genislik += plat::Time::deltaTime * oran;
    transform().SetLocalScale(plat::Vector3(genislik));
    co_await plat::NextFrame();
  }
  co_await plat::WaitForSeconds(3.f);
  transform().SetLocalScale(plat::Vector3(0.1f));
  object()->SetActive(false);
}

}  // namespace game
