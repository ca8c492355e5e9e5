// The least of the dog that the fighters' grenades, bombs and deaths need until the companion
// issues bring the dog itself: its health goes down by the amount, it dies at 0, and it dies with
// its owner.
#include "game/creatures/KopekOyun.h"

namespace game {

void KopekOyun::HasarAl(float hasarMiktari, plat::Object*, float, float, float, const plat::Vector3&, float, float) {
  if (olu) return;
  saglik -= hasarMiktari;
  if (saglik <= 0.f) olu = true;
}

void KopekOyun::Hirla() {}

void KopekOyun::sahipOldu() { olu = true; }

}  // namespace game
