/*
 * Hides the tent's roof when the player's fighter enters the volume and shows it again on exit;
 * other objects leave it unchanged.
 */
#include "game/match/GirisCikisTekKat.h"

#include "game/NesneYardimcilari.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {

bool Oyuncu(plat::Collider& other) { return other.object() && other.object()->name() == "OyuncuKarakter"; }

}  // namespace

void GirisCikisTekKat::OnTriggerEnter(plat::Collider& other) {
  if (Oyuncu(other)) Goster(cadirUst, false);
}

void GirisCikisTekKat::OnTriggerExit(plat::Collider& other) {
  if (Oyuncu(other)) Goster(cadirUst, true);
}

}  // namespace game
