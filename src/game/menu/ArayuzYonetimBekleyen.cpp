// Quest progress that the match reports before the quests themselves exist: nothing is counted.
#include "game/menu/ArayuzYonetim.h"

namespace game {

void ArayuzYonetim::GorevlerePuanEkle(int, int, int) {}

}  // namespace game
