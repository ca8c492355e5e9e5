#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace plat {
class Animator;
}

namespace game {

class ArayuzYonetim;

// The menu's chicken: picks its idle variations and clucks, all from its own clips' events.
class TabukArayuz : public plat::Component {
  PLAT_COMPONENT(TabukArayuz)

 public:
  plat::Animator* animKontrol = nullptr;
  std::vector<plat::AudioSource*> gidaklamalar;
  int gidakSesSira = 0;
  ArayuzYonetim* arayuzScript = nullptr;

  void Fields(plat::FieldVisitor& f) override { f("gidaklamalar", gidaklamalar); }
  void Start() override;

  // Animation events.
  void IdleBitti();
  void YemeBitti();
  void KafaCevirmeBitti();
  void Gidakla();
};

}  // namespace game
