// What death and grenades ask of the weapon and rival code before it lands: a removed slot is
// emptied (the weapon on the ground comes with the weapons), the death drop lays nothing yet, and
// a rival that killed a creature decides its next move after a short wait.
#include "game/fighters/KarakterKontrolcu.h"

namespace game {

void KarakterKontrolcu::slottanSilahCikar(int slotNo) {
  if (slotNo < 0 || slotNo >= slotSayisi || slotNo >= kSlotSayisi) return;
  auto& s = slotlardakiSilahlar[static_cast<std::size_t>(slotNo)];
  if (s.empty()) return;
  s.clear();
  ++bosSlotSayisi;
}

void KarakterKontrolcu::silahDusur() {}

plat::Routine KarakterKontrolcu::BekleHareketKarariVer(float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  hareketKarariBeklet = false;
  YapayZekaHareketKarari();
}

}  // namespace game
