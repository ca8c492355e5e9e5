// What the loot collector ability asks of the chicken code before it lands: nothing comes out yet.
#include "game/fighters/KarakterKontrolcu.h"

namespace game {

plat::Routine KarakterKontrolcu::BekleTabukCikar() { co_return; }

}  // namespace game
