#pragma once
#include <string>

#include "platform/core/Component.h"

namespace game {

class ArayuzYonetim;

// One card of the flag picker: its button hands the menu the card's country code.
class BayrakKarti : public plat::Component {
  PLAT_COMPONENT(BayrakKarti)

 public:
  std::string bayrakIsim;  // the flag's country code
  ArayuzYonetim* arayuzScript = nullptr;

  void Fields(plat::FieldVisitor& f) override { f("bayrakIsim", bayrakIsim); }
  // Finds the controller on the scene object "ArayuzYonetim" and passes the code on.
  void KartTiklandi();
};

}  // namespace game
