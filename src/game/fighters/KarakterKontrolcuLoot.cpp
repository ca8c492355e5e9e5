// What a fighter does with the ground equipment and the pickups it touches.
#include <cmath>

#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"

namespace game {

void KarakterKontrolcu::lootAl(plat::Object* loot, int tamsayi1, bool baslangicLootu,
                               const std::string& baslangicLootIsim) {
  (void)loot;
  (void)tamsayi1;
  (void)baslangicLootu;
  (void)baslangicLootIsim;
  if (olu) return;
  // Choosing, taking or refusing the piece comes with the fighter's equipment.
}

void KarakterKontrolcu::PowerUpAl(bool sglk, bool xp, bool para, bool kristal, int miktar, plat::Object* powerUp) {
  if (xp) {
    // Levelling up on the gain comes with the fighter's levels.
    varolanXp += static_cast<int>(std::nearbyint(xpLootKatsayisi * static_cast<float>(miktar)));
  } else if (sglk) {
    if (oyunYonetimiScript) oyunYonetimiScript->DonanimAlindi(powerUp);
    saglik = std::fmin(maxSaglik, saglik + static_cast<float>(miktar));
  } else if (para) {
    toplananPara += miktar;
  } else if (kristal) {
    toplananKristal += miktar;
  }
}

}  // namespace game
