#pragma once
#include "platform/core/Component.h"

namespace game {

class ArayuzYonetim;

// On a chest's animated object: the end of its opening animation tells the menu.
class SandikAnimScript : public plat::Component {
  PLAT_COMPONENT(SandikAnimScript)

 public:
  ArayuzYonetim* arayuzScript = nullptr;
  void Start() override;
  // Animation event at the end of the opening.
  void AcilmaTamamlandi();
};

}  // namespace game
