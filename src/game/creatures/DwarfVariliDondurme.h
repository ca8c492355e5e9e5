#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace game {

// Turns the dwarf's barrel bomb model while the bomb flies.
class DwarfVariliDondurme : public plat::Component {
  PLAT_COMPONENT(DwarfVariliDondurme)

 public:
  void Fields(plat::FieldVisitor& f) override { f("dondurulecek", dondurulecek); }
  void Update() override {
    if (dondurulecek) dondurulecek->transform().Rotate(plat::Vector3(0.f, 70.f, 90.f) * plat::Time::deltaTime);
  }
  plat::Object* dondurulecek = nullptr;
};

}  // namespace game
