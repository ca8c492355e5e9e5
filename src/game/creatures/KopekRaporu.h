#pragma once
// The run report's entries of a fighter's dog and chicken.
#include "platform/core/Report.h"

namespace game {

class KarakterKontrolcu;

// "dog": name, number, state, health, death, awake, hidden and the bites that reached their
// target; null for a fighter without a dog.
plat::ReportValue KopekRaporu(const KarakterKontrolcu& k);
// "chicken": whether it is out, the pickups it set out to fetch, its position.
plat::ReportValue TabukRaporu(const KarakterKontrolcu& k);

}  // namespace game
