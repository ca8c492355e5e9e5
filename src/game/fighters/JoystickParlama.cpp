/*
 * Adds a glow in four corners to the base stick. Start finds the corner images and darkens them,
 * HandleInput turns the stick's direction and strength into their opacity, and OnPointerUp darkens
 * them again. The base class does the actual input work, so its handlers run first in Start and
 * HandleInput.
 */
#include "game/fighters/JoystickParlama.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace game {

void JoystickParlama::Parlat(plat::Image* kose, int alfa) {
  // alfa runs from 0 to 255 and is scaled to the 0 to 1 range of the colour.
  if (kose) kose->color = plat::Vector4(1.f, 1.f, 1.f, static_cast<float>(alfa) / 255.f);
}

void JoystickParlama::Start() {
  // The stick's own start remembers the base's place and applies the mode.
  Joystick::Start();
  auto bul = [&](const char* isim) {
    plat::Object* o = object()->FindDescendant(isim, true);
    return o ? o->GetComponent<plat::Image>() : nullptr;
  };
  SolUstParlak = bul("SolUstParlama");
  SolAltParlak = bul("SolAltParlama");
  SagUstParlak = bul("SagUstParlama");
  SagAltParlak = bul("SagAltParlama");
  for (plat::Image* k : {SolUstParlak, SolAltParlak, SagUstParlak, SagAltParlak}) Parlat(k, 0);
}

void JoystickParlama::SetMode(plat::JoystickType type) {
  joystickType = type;
  if (type == plat::JoystickType::Fixed && background) {
    background->SetAnchoredPosition(fixedPosition);
    SetBaseVisible(true);
  }
}

void JoystickParlama::HandleInput(float magnitude, plat::Vector2 normalised, plat::Vector2 radius) {
  Joystick::HandleInput(magnitude, normalised, radius);
  // On the other frames the corners keep their last glow.
  if (plat::Time::frameCount % 5 != 0) return;
  const float m = std::min(magnitude, 1.f);
  // A full push straight up gives ty = 127 and tx = 0, so both upper corners get 127. A full
  // diagonal gives 90 + 90 = 180 in one corner, so the sum stays below 255.
  const int ty = static_cast<int>(std::abs(normalised.y) * m * 0.5f * 255.f);
  const int tx = static_cast<int>(std::abs(normalised.x) * m * 0.5f * 255.f);
  const float x = normalised.x, y = normalised.y;
  // A component of exactly 0 counts toward both sides.
  Parlat(SagUstParlak, x >= 0.f && y >= 0.f ? ty + tx : 0);
  Parlat(SolUstParlak, x <= 0.f && y >= 0.f ? ty + tx : 0);
  Parlat(SagAltParlak, x >= 0.f && y <= 0.f ? ty + tx : 0);
  Parlat(SolAltParlak, x <= 0.f && y <= 0.f ? ty + tx : 0);
}

void JoystickParlama::OnPointerUp(plat::PointerEventData& e) {
  // The base goes back to its place and stays shown; then the stick's own release.
  if (background) {
    background->SetAnchoredPosition(fixedPosition);
    SetBaseVisible(true);
  }
  // Release darkens the corners directly, without waiting for a fifth frame.
  for (plat::Image* k : {SolUstParlak, SolAltParlak, SagUstParlak, SagAltParlak}) Parlat(k, 0);
  ResetStick();
  (void)e;
}

}  // namespace game
