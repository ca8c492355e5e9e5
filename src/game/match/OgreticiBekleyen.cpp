// The least of the tutorial's creature step until the tutorial lands: it keeps the name.
#include "game/match/Ogretici.h"

namespace game {

void Ogretici::YaratikOldu(const std::string& yaratikAdi) { sonOlenYaratik = yaratikAdi; }

}  // namespace game
