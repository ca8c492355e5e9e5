/*
 * Turns the avatar from the rotation saved at the press, not from the last drag event, so repeated
 * events don't add up.
 */
#include "game/menu/KarakterSwipe.h"

#include "platform/core/Object.h"

namespace game {

void KarakterSwipe::OnPointerDown(plat::PointerEventData& e) {
  startPosX = e.position.x;
  if (oyuncuKarakterGO) baslangicRotasyonu = oyuncuKarakterGO->transform().rotation();
}

void KarakterSwipe::OnDrag(plat::PointerEventData& e) {
  currentPosX = e.position.x;
  if (!oyuncuKarakterGO) return;
  plat::Vector3 aci = plat::EulerAngles(baslangicRotasyonu);
  // A leftward drag raises the angle: from x 300 to 200 it adds 50 degrees.
  aci.y += (startPosX - currentPosX) * 0.5f;
  oyuncuKarakterGO->transform().SetRotation(plat::Euler(aci));
}

}  // namespace game
