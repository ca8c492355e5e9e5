#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace game {

// Spins the saw missile's model about its own x axis.
class TestereMisiliDondurme : public plat::Component {
  PLAT_COMPONENT(TestereMisiliDondurme)

 public:
  void Update() override { transform().Rotate(plat::Vector3(-350.f, 0.f, 0.f) * plat::Time::deltaTime); }
};

}  // namespace game
