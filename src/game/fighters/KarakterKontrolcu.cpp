#include "game/fighters/KarakterKontrolcu.h"

namespace game {

void KarakterKontrolcu::Fields(plat::FieldVisitor& f) {
  f("efektAcik", efektAcik);
  f("gercekOyuncu", gercekOyuncu);
  f("yapayZeka", yapayZeka);
}

void KarakterKontrolcu::HizKolaylastirmaCalistir() {
  if (hizKolaylastirmaRutin.IsRunning()) return;
  hizKolaylastirmaRutin = StartRoutine(YapayZekaHizKolaylastirma());
}

plat::Routine KarakterKontrolcu::YapayZekaHizKolaylastirma() {
  // Every 0.5 s for the rest of the match; the easing of the top speed comes with the rivals'
  // pacing.
  while (true) co_await plat::WaitForSeconds(0.5f);
}

}  // namespace game
