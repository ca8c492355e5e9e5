/*
 * Passes the card's click to the player's fighter with the card's ability number; with no fighter
 * found, nothing happens.
 */
#include "game/fighters/YetenekSecimButonu.h"

#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/SilahSlotu.h"

namespace game {

void YetenekSecimButonu::tiklandi() {
  if (KarakterKontrolcu* k = OyuncuKontrolcusu(*this)) k->YetenekSecimButonuTiklandi(yetenekNo);
}

}  // namespace game
