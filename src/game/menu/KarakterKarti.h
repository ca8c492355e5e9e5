#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class ArayuzYonetim;

// A selection card of the menu: a press on it plays the menu's card sound; its click does nothing.
// KarakterKarti holds a character number, KopekKarti a dog number; nothing reads either.
class SecimKarti : public plat::IPointerDownHandler {
 public:
  ArayuzYonetim* arayuzScript = nullptr;
  void OnPointerDown(plat::PointerEventData& e) override;

 protected:
  // The controller on the scene object "ArayuzYonetim".
  void KontrolcuyuBul(plat::Component& kart);
};

class KarakterKarti : public plat::Component, public SecimKarti {
  PLAT_COMPONENT(KarakterKarti)

 public:
  int karakterNo = 0;
  void Fields(plat::FieldVisitor& f) override { f("karakterNo", karakterNo); }
  void Start() override { KontrolcuyuBul(*this); }
  void Tiklandi() {}
};

class KopekKarti : public plat::Component, public SecimKarti {
  PLAT_COMPONENT(KopekKarti)

 public:
  int kopekNo = 0;
  void Fields(plat::FieldVisitor& f) override { f("kopekNo", kopekNo); }
  void Start() override { KontrolcuyuBul(*this); }
  void Tiklandi() {}
};

}  // namespace game
