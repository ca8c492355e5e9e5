#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace game {

// The chicken pet, on objects tagged "Tabuk". This holds what the pickups already talk to: a
// pickup the chicken touches goes to its owner. The chicken's own behaviour grows here with the
// companion issues.
class Tabuk : public plat::Component {
  PLAT_COMPONENT(Tabuk)

 public:
  void Fields(plat::FieldVisitor& f) override { f("sahip", sahip); }
  // The owner fighter.
  plat::Ref<plat::Object> sahip;
  // The owner is dead or the match is over: the chicken stops.
  bool sahipOlu = false;
  // The speed at which it follows its owner; the owner's speed ability raises it.
  float takipHizi = 8.f;

  // ---- Hiding on a hidden upper floor (bodies in KopekTabukGizlemeBekleyen.cpp) ----
  void MeshleriGizle();
  void MeshleriGoster();
  bool meshlerGizli = false;
};

}  // namespace game
