/*
 * Hands the card animation's end event to the menu controller found at start, and ignores it when
 * there is none.
 */
#include "game/menu/SandikKartiAnim.h"

#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace game {

void SandikKartiAnim::Start() {
  plat::Object* o = object()->scene()->Find("ArayuzYonetim");
  arayuzScript = o ? o->GetComponent<ArayuzYonetim>() : nullptr;
}

void SandikKartiAnim::KartAnimTamam() {
  if (arayuzScript) arayuzScript->SandikKartiAnimTamamlandi();
}

}  // namespace game
