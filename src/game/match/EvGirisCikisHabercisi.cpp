/*
 * Reports the player's fighter entering or leaving the house volume, with the storey flag passed
 * on entry only. Other objects are ignored, as is one of the right name without a controller.
 */
#include "game/match/EvGirisCikisHabercisi.h"

#include "game/fighters/KarakterKontrolcu.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {

KarakterKontrolcu* OyuncuSavasci(plat::Collider& other) {
  plat::Object* o = other.object();
  return o && o->name() == "OyuncuKarakter" ? o->GetComponent<KarakterKontrolcu>() : nullptr;
}

}  // namespace

void EvGirisCikisHabercisi::OnTriggerEnter(plat::Collider& other) {
  if (auto* k = OyuncuSavasci(other)) k->EveGirdin(ikiKatliEv);
}

void EvGirisCikisHabercisi::OnTriggerExit(plat::Collider& other) {
  if (auto* k = OyuncuSavasci(other)) k->EvdenCiktin();
}

}  // namespace game
