#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace game {

// The upper floor of a two-storey house. This holds what the pickups already talk to; the floor's
// own hiding and showing grows here with the buildings.
class GirisCikisUstKat : public plat::Component {
  PLAT_COMPONENT(GirisCikisUstKat)

 public:
  // The pickups inside the floor.
  std::vector<plat::Ref<plat::Object>> icindekiPowerUplar;
  // A pickup taken inside the floor leaves its list.
  void ListedenPowerUpSil(plat::Object* silinecek);
};

}  // namespace game
