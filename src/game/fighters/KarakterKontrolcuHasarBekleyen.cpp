// What death asks of the rival code before it lands: a rival that killed a creature decides its
// next move after a short wait.
#include "game/fighters/KarakterKontrolcu.h"

namespace game {

plat::Routine KarakterKontrolcu::BekleHareketKarariVer(float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  hareketKarariBeklet = false;
  YapayZekaHareketKarari();
}

}  // namespace game
