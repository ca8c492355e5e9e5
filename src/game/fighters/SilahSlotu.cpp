/*
 * Passes a weapon slot button's click to the player's fighter with the button's slot number, and
 * supplies the fighter lookup that other buttons share. Without a scene, fighter or controller a
 * click does nothing.
 */
#include "game/fighters/SilahSlotu.h"

#include "game/fighters/KarakterKontrolcu.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace game {

KarakterKontrolcu* OyuncuKontrolcusu(const plat::Component& c) {
  plat::Scene* s = c.scene();
  plat::Object* oyuncu = s ? s->Find("OyuncuKarakter") : nullptr;
  return oyuncu ? oyuncu->GetComponent<KarakterKontrolcu>() : nullptr;
}

void SilahSlotu::Tiklandi() {
  if (KarakterKontrolcu* k = OyuncuKontrolcusu(*this)) k->slotTiklandi(slotNo);
}

}  // namespace game
