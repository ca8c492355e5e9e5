/*
 * Forwards the end of the chest's opening animation to the menu controller found at start; without
 * a controller the event does nothing.
 */
#include "game/menu/SandikAnimScript.h"

#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace game {

void SandikAnimScript::Start() {
  plat::Object* o = object()->scene()->Find("ArayuzYonetim");
  arayuzScript = o ? o->GetComponent<ArayuzYonetim>() : nullptr;
}

void SandikAnimScript::AcilmaTamamlandi() {
  if (arayuzScript) arayuzScript->SandikAcilmaTamamlandi();
}

}  // namespace game
