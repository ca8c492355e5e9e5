// The least of a creature's damage entry and of its answer to a fighter's death, until the
// creature's own damage and perception come: a hit takes its amount off the health and a creature
// at 0 is dead; a death changes nothing.
#include "game/creatures/YaratikAI.h"

namespace game {

void YaratikAI::mermiYe(float hasarMiktari, plat::Object*, const plat::Vector3&, float, float, float, float, float,
                        const std::string&) {
  if (olu) return;
  saglik -= hasarMiktari;
  if (saglik <= 0.f) olu = true;
}

void YaratikAI::BiriOldu(plat::Object*) {}

}  // namespace game
