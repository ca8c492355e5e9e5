#pragma once
#include "platform/core/Math.h"
#include "platform/ui/Joystick.h"

namespace plat {
class Image;
}

namespace game {

// The on-screen stick with its four corners glowing toward the direction it is pushed: the
// corners' images ("SolUstParlama", "SolAltParlama", "SagUstParlama", "SagAltParlama") light up
// to half strength, changed every fifth frame, and go dark on release.
class JoystickParlama : public plat::Joystick {
  PLAT_COMPONENT(JoystickParlama)

 public:
  void Start() override;
  void SetMode(plat::JoystickType type) override;
  void OnPointerUp(plat::PointerEventData& e) override;

  plat::Image* SolUstParlak = nullptr;
  plat::Image* SagUstParlak = nullptr;
  plat::Image* SolAltParlak = nullptr;
  plat::Image* SagAltParlak = nullptr;

 protected:
  void HandleInput(float magnitude, plat::Vector2 normalised, plat::Vector2 radius) override;

 private:
  void Parlat(plat::Image* kose, int alfa);
};

}  // namespace game
