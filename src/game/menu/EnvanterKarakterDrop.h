#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class ArayuzYonetim;

// The area over the menu avatar: once the inventory tutorial is done, an item dropped on it goes
// into the first shown worn slot that is free.
class EnvanterKarakterDrop : public plat::Component, public plat::IDropHandler {
  PLAT_COMPONENT(EnvanterKarakterDrop)

 public:
  ArayuzYonetim* arayuzScript = nullptr;
  std::vector<plat::Object*> envanterKarakterSlotlari;  // the controller's, from the first frame on

  void Fields(plat::FieldVisitor& f) override;
  void Start() override;
  void OnDrop(plat::PointerEventData& e) override;
};

}  // namespace game
