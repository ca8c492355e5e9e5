// The least of the match's death notice of a fighter until the ranking and the end of the match
// land: the death is counted and the fighter drops below every living one; an earlier death ends
// lower than a later one.
#include "game/match/OyunYonetimi.h"

namespace game {

void OyunYonetimi::OyuncuOldu(const std::string& oyuncuAdi, plat::Object* olen) {
  (void)olen;
  constexpr const char* kIsimler[kOyuncuSayisi] = {"OyuncuKarakter", "DusmanKarakter1", "DusmanKarakter2",
                                                  "DusmanKarakter3"};
  ++olenOyuncuSayisi;
  for (int i = 0; i < kOyuncuSayisi; ++i)
    if (oyuncuAdi == kIsimler[i]) oyuncuPuanlari[static_cast<std::size_t>(i)] = olenOyuncuSayisi - 100;
}

}  // namespace game
