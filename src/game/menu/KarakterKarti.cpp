/*
 * Plays the menu's card sound on a press, through a controller looked up when the card starts; if
 * the scene object or its component isn't found, the press stays silent.
 */
#include "game/menu/KarakterKarti.h"

#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace game {

namespace {
constexpr int kKartSesi = 8;
}

void SecimKarti::KontrolcuyuBul(plat::Component& kart) {
  if (plat::Scene* s = kart.scene())
    if (plat::Object* o = s->Find("ArayuzYonetim")) arayuzScript = o->GetComponent<ArayuzYonetim>();
}

void SecimKarti::OnPointerDown(plat::PointerEventData&) {
  if (arayuzScript) arayuzScript->EfektCal(kKartSesi);
}

}  // namespace game
