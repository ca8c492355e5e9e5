/*
 * Passes a tap on a flag card to the menu controller, looked up afresh on each tap; without a
 * scene or controller the tap does nothing.
 */
#include "game/menu/BayrakKarti.h"

#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace game {

void BayrakKarti::KartTiklandi() {
  plat::Scene* s = scene();
  plat::Object* o = s ? s->Find("ArayuzYonetim") : nullptr;
  arayuzScript = o ? o->GetComponent<ArayuzYonetim>() : nullptr;
  if (arayuzScript) arayuzScript->BayrakKartiTiklandi(bayrakIsim);
}

}  // namespace game
