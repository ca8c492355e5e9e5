// The least of what creatures call on a fighter until the dog and the levels land: the attack
// notice is counted, the life steal changes nothing.
#include "game/fighters/KarakterKontrolcu.h"

namespace game {

void KarakterKontrolcu::SanaSaldiriyorum(plat::Object* saldiran) {
  (void)saldiran;
  ++saldiriHaberSayisi;
}

void KarakterKontrolcu::canEm(float olenMaxHP) {
  (void)olenMaxHP;
  ++canEmmeSayisi;
}

}  // namespace game
