#include "game/match/GirisCikisUstKat.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace game {

void GirisCikisUstKat::ListedenPowerUpSil(plat::Object* silinecek) {
  auto it = std::find_if(icindekiPowerUplar.begin(), icindekiPowerUplar.end(),
                         [&](const plat::Ref<plat::Object>& r) { return r.Get() == silinecek; });
  if (it != icindekiPowerUplar.end()) icindekiPowerUplar.erase(it);
}

}  // namespace game
