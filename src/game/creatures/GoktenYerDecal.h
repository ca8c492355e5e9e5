#pragma once
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

// The ground marker under an object falling from the sky: it grows to 0.4 x the object's size,
// waits 3 s and goes back to its pool (the landing object switches it off earlier).
class GoktenYerDecal : public plat::Component {
  PLAT_COMPONENT(GoktenYerDecal)

 public:
  void Genisle(float cap, float hiz);

 private:
  plat::Routine GenislemeSureci(float cap, float hiz);
};

}  // namespace game
