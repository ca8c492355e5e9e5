// The least of what creatures call on a fighter until the dog lands: the attack notice is counted.
#include "game/fighters/KarakterKontrolcu.h"

namespace game {

void KarakterKontrolcu::SanaSaldiriyorum(plat::Object* saldiran) {
  (void)saldiran;
  ++saldiriHaberSayisi;
}

}  // namespace game
