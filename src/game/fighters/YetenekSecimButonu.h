#pragma once
#include "platform/core/Component.h"

namespace game {

class KarakterKontrolcu;

// One of the two cards of the player's level-up panel: the ability it stands for.
class YetenekSecimButonu : public plat::Component {
  PLAT_COMPONENT(YetenekSecimButonu)

 public:
  void Fields(plat::FieldVisitor& f) override { f("yetenekNo", yetenekNo); }
  // The card's click: the player's fighter "OyuncuKarakter" takes the card's ability.
  void tiklandi();

  int yetenekNo = 0;
  KarakterKontrolcu* oyuncuKontrolcu = nullptr;  // nothing reads it
};

}  // namespace game
