#pragma once

namespace game {

class OyunYonetimi;

// The run report's "creatures" section: the match's pool and living creatures, how many creatures
// are in each state, and each boss's state, health and place.
void YaratikRaporunuKur(OyunYonetimi& oyun);
void YaratikRaporunuSakla();

}  // namespace game
