// The level tables the fighter's set-up builds: how often each ability may be taken and the
// experience each level needs.
#include "game/fighters/KarakterKontrolcu.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace game {

// How often each ability may be taken. A rival is barred from the loot collector (16) in 70 of
// 100 matches, drawn here once.
void KarakterKontrolcu::seviyeSecenekleriniOlustur() {
  constexpr std::array<int, kYetenekSayisi> kSinirlar = {2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1};
  seviyeSecenekTekrarSayisi = kSinirlar;
  seviyeSecenekKullanilmaSayisi.fill(0);
  if (yapayZeka && plat::Random::Range(0, 100) < 70) seviyeSecenekTekrarSayisi[16] = 0;
}

// Experience needed to go from level L to L + 1: entry L + 1.
void KarakterKontrolcu::SeviyeXPGereksinimleriniAta() {
  seviyeXPGereksinimleri = {10,  20,   25,   50,   75,   100,  125,  150,  175,  200, 450,
                            500, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900};
}

}  // namespace game
