#pragma once
#include <string>

#include "platform/core/Component.h"

namespace game {

// The tutorial controller of the scene "Ogretici". It holds what the creatures already tell it:
// the death of one of its creatures, by the creature's object name. The tutorial's own steps grow
// here with the tutorial (until then the body is in OgreticiBekleyen.cpp).
class Ogretici : public plat::Component {
  PLAT_COMPONENT(Ogretici)

 public:
  // A tutorial creature died.
  void YaratikOldu(const std::string& yaratikAdi);

  // The name of the last creature whose death was told.
  std::string sonOlenYaratik;
};

}  // namespace game
