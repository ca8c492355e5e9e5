#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace game {

// Tumbles a thrown rock: a random start turn each time it is switched on, then a steady spin.
class KayaRotasyon : public plat::Component {
  PLAT_COMPONENT(KayaRotasyon)

 public:
  void OnEnable() override {
    const float x = static_cast<float>(plat::Random::Range(0, 100));
    const float y = static_cast<float>(plat::Random::Range(0, 100));
    const float z = static_cast<float>(plat::Random::Range(0, 100));
    transform().Rotate(plat::Vector3(x, y, z));
  }
  void Update() override { transform().Rotate(plat::Vector3(0.f, 50.f, 500.f) * plat::Time::deltaTime); }
};

}  // namespace game
