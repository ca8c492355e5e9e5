#pragma once
#include "platform/core/Component.h"

namespace game {

class ArayuzYonetim;

// On the chest card: the end of its rise tells the menu.
class SandikKartiAnim : public plat::Component {
  PLAT_COMPONENT(SandikKartiAnim)

 public:
  ArayuzYonetim* arayuzScript = nullptr;
  void Start() override;
  // Animation event at the end of the rise.
  void KartAnimTamam();
};

}  // namespace game
