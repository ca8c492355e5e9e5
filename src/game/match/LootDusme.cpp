/*
 * Throws an object in an arc from a start point to a target, moving it by hand each frame.
 * Starting a throw stores the target and replaces a running flight; the routine works out the
 * launch speed, moves the object until the flight time is used up and then makes the item ready.
 */
#include "game/match/LootDusme.h"

#include "game/match/PowerUpKontrol.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace game {

void LootDusme::Fields(plat::FieldVisitor& f) {
  f("Target", Target);
  f("firingAngle", firingAngle);
  f("gravity", gravity);
  f("Projectile", Projectile);
  f("myTransform", myTransform);
}

void LootDusme::SimulasyonuBaslat(plat::Vector3 hedefNokta) {
  // Two flights at once would both move the same object, so the old one is stopped first.
  StopRoutine(simulasyonRutin);
  Target = hedefNokta;
  simulasyonRutin = StartRoutine(SimulateProjectile());
}

plat::Routine LootDusme::SimulateProjectile() {
  plat::Object* mermi = Projectile ? Projectile : object();
  plat::Object* baslangic = myTransform ? myTransform : object();
  const plat::Vector3 p = baslangic->transform().position();
  mermi->transform().SetPosition(p);
  const float d = plat::Distance(p, Target);
  const plat::Vector3 fark = Target - p;
  const float uzunluk = plat::Magnitude(fark);
  const plat::Vector3 u = uzunluk > 0.00001f ? fark / uzunluk : plat::Vector3(0.f);

  const float teta = firingAngle * 0.017453292f;
  const float g = gravity;
  // The launch speed whose level range is d: for d = 10, gravity 9.8 and 45 degrees, v is about
  // 9.9, vx is 7 and the duration about 1.43.
  const float v = std::sqrt(d / (std::sin(2.f * teta) / g));
  const float vx = v * std::cos(teta);
  const float vy = v * std::sin(teta);
  // With no distance the duration is not a number, and the flight ends on the next frame.
  const float sure = d / vx;
  float t = 0.f;
  co_await plat::NextFrame();

  while (t < sure) {
    const float dt = plat::Time::deltaTime;
    // Time runs at double speed: t and the horizontal step both use twice the frame time, so the
    // distance d is still covered, in half of sure. The vertical step uses the plain frame time,
    // which halves the height of the arc.
    mermi->transform().Translate({2.f * vx * dt * u.x, (vy - g * t) * dt, 2.f * vx * dt * u.z}, true);
    t += 2.f * dt;
    co_await plat::NextFrame();
  }

  // Both components are looked up on this component's own object, even when Projectile names
  // another. The collider is enabled only now, after the flight.
  if (auto* pk = GetComponent<PowerUpKontrol>()) pk->dusmeTamamlandi = true;
  if (auto* c = GetComponent<plat::Collider>()) c->SetEnabled(true);
}

}  // namespace game
