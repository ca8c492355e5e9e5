#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class ArayuzYonetim;

// The inventory's info area: an item dropped on it opens its info box and goes back to its slot.
class EnvanterInfo : public plat::Component, public plat::IDropHandler {
  PLAT_COMPONENT(EnvanterInfo)

 public:
  ArayuzYonetim* arayuzScript = nullptr;
  void Fields(plat::FieldVisitor& f) override;
  void OnDrop(plat::PointerEventData& e) override;
};

}  // namespace game
