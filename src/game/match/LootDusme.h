#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace plat {
class Object;
}

namespace game {

// A pickup's drop flight: a ballistic arc from where it is to the x and z of its resting point,
// after which the pickup counts as landed and its collider comes on.
class LootDusme : public plat::Component {
  PLAT_COMPONENT(LootDusme)

 public:
  void Fields(plat::FieldVisitor& f) override;

  void SimulasyonuBaslat(plat::Vector3 hedefNokta);
  plat::Routine SimulateProjectile();

  plat::Vector3 Target{0.f};
  float firingAngle = 60.f;
  float gravity = 7.8f;
  // The object moved and the object whose position starts the flight; this object when unset.
  plat::Object* Projectile = nullptr;
  plat::Object* myTransform = nullptr;
  plat::RoutineHandle simulasyonRutin;
};

}  // namespace game
