#pragma once
#include "platform/core/Report.h"

namespace game {

class OyunYonetimi;

// The run report's "creatures" section: the match's pool and living creatures, how many creatures
// are in each state, and each boss's state, health and place.
void YaratikRaporunuKur(OyunYonetimi& oyun);
void YaratikRaporunuSakla();

// How often the creatures' attacks acted since the scene was set up: blows that reached their
// target, projectiles shot (skulls apart), flames lit, sky drops, summons, heals, ground slams,
// bombs thrown, saw pairs, skulls and troll leaps.
struct YaratikSaldiriSayilari {
  int blows = 0, shots = 0, flames = 0, skyDrops = 0, summons = 0, heals = 0, slams = 0, bombs = 0, saws = 0,
      skulls = 0, leaps = 0;
};
YaratikSaldiriSayilari& YaratikSaldirilari();
// The counts as the report's "attacks" object.
plat::ReportValue SaldiriRaporu();

}  // namespace game
