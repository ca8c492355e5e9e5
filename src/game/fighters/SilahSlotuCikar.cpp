/*
 * Passes the remove button's click to the player's fighter with this slot's number, or does
 * nothing when there is none.
 */
#include "game/fighters/SilahSlotuCikar.h"

#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/SilahSlotu.h"

namespace game {

void SilahSlotuCikar::cikar() {
  if (KarakterKontrolcu* k = OyuncuKontrolcusu(*this)) k->slottanSilahCikar(slotNo);
}

}  // namespace game
