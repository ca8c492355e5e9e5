// The end of a tutorial run: the player died before the walk was done. Nothing is counted, stored,
// paid or posted (the run was no match); a few seconds later the tutorial starts afresh.
#include "game/NesneYardimcilari.h"
#include "game/match/OyunYonetimi.h"

namespace game {

void OyunYonetimi::OgreticideOyunuBitir(const std::string& neden) {
  oyunBitti = true;
  bitisNedeni = neden;
  Goster(seviyeSecimGO, false);
  Goster(joystickCanvasGO, false);
  StartRoutine(BekleOgreticiyiYenidenYukle());
}

plat::Routine OyunYonetimi::BekleOgreticiyiYenidenYukle() {
  co_await plat::WaitForSeconds(kOgreticiYenidenBaslamaSuresi);
  Goster(yuklemeSahneGO, true);
  StartRoutine(SahneYukle("Ogretici"));
}

}  // namespace game
