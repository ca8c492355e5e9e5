#pragma once
#include "platform/core/Component.h"

namespace game {

// The behaviour of every creature, chest and boss. This holds what the match controller already
// talks to; the creature's own behaviour grows here with the creature issues.
class YaratikAI : public plat::Component {
  PLAT_COMPONENT(YaratikAI)

 public:
  void Fields(plat::FieldVisitor& f) override { f("efektAcik", efektAcik); }

  // The creature plays its sounds only while this is set.
  bool efektAcik = false;
  // Fighters aiming at the creature read these.
  bool olu = false;
  float yaricap = 0.5f;
};

}  // namespace game
