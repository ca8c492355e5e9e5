#pragma once
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

// Spins its object about the object's own up axis while enabled. Health packs and pickups switch
// it off while the player's fighter is far away.
class PowerUpDondurme : public plat::Component {
  PLAT_COMPONENT(PowerUpDondurme)

 public:
  static constexpr float kDereceSaniye = 350.f;
  void Update() override { transform().Rotate({0.f, kDereceSaniye * plat::Time::deltaTime, 0.f}); }
};

// The spin check shared by ground health packs and pickups: spin only within 40 of the player's
// fighter (or not at all without one). Run at once and then every 2 s by each owner.
inline constexpr float kDondurmeMesafesi = 40.f;
inline constexpr float kDondurmeKontrolAraligi = 2.f;
void DondurmeAyarla(const plat::Object& nesne, const plat::Object* oyuncu, PowerUpDondurme* dondurme);

}  // namespace game
