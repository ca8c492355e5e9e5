#pragma once

namespace game {

// The run report's "menu" and "web" sections: the profile keys the match reads and writes with
// their current values, the menu's hand-over, and what the game started posting.
void GenelRaporBolumleriniKur();

}  // namespace game
