/*
 * Passes a trigger's message to the tutorial when the object entering bears the player's fighter's
 * name, then switches the trigger off.
 */
#include "game/match/OgreticiTetik.h"

#include "game/match/Ogretici.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace game {

void OgreticiTetik::OnTriggerEnter(plat::Collider& other) {
  if (!other.object() || other.object()->name() != "OyuncuKarakter") return;
  if (ogreticiScript) ogreticiScript->ColliderTetiklendi(object(), ogreticiyeMesaj);
  object()->SetActive(false);
}

}  // namespace game
