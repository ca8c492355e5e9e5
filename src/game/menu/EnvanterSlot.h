#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class EnvanterItem;

// One slot of the inventory window: a worn slot (child 0 its plus icon, child 1 the item) or a
// bag slot (child 0 the item). A dragged item dropped on an empty slot belongs to it from then on
// and moves there when the drag ends.
class EnvanterSlot : public plat::Component, public plat::IDropHandler {
  PLAT_COMPONENT(EnvanterSlot)

 public:
  bool karakterSlotu = false;
  // An item lies in the slot or is on its way to it.
  bool dolu = false;
  plat::Object* artiIkonu = nullptr;

  void Fields(plat::FieldVisitor& f) override {
    f("karakterSlotu", karakterSlotu);
    f("artiIkonu", artiIkonu);
  }

  void OnDrop(plat::PointerEventData& e) override;
  // The item now belongs here: its old slot is free, a worn slot hides its plus icon.
  void ItemiAl(EnvanterItem& item);
};

}  // namespace game
