#pragma once
#include <string>

#include "platform/core/Component.h"

namespace plat {
class Collider;
}

namespace game {

class Ogretici;

// A trigger volume along the tutorial's walk: the player's fighter walking in reports the
// trigger's message once; anything else walks through it unnoticed.
class OgreticiTetik : public plat::Component {
  PLAT_COMPONENT(OgreticiTetik)

 public:
  void Fields(plat::FieldVisitor& f) override {
    f("ogreticiyeMesaj", ogreticiyeMesaj);
    f("ogreticiScript", ogreticiScript);
  }
  void OnTriggerEnter(plat::Collider& other) override;

  std::string ogreticiyeMesaj;
  Ogretici* ogreticiScript = nullptr;
};

}  // namespace game
