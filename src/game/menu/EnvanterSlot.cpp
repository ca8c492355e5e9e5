/*
 * Lets an empty slot claim a dropped item by changing ownership only; the item moves when it
 * settles.
 */
#include "game/menu/EnvanterSlot.h"

#include "game/menu/EnvanterItem.h"
#include "platform/core/Object.h"

namespace game {

void EnvanterSlot::OnDrop(plat::PointerEventData& e) {
  if (dolu) return;
  EnvanterItem* item = EnvanterItem::Surukleneni(e);
  if (item) ItemiAl(*item);
}

void EnvanterSlot::ItemiAl(EnvanterItem& item) {
  // Freed before dolu is set below, so an item taken again by its own slot leaves it filled.
  if (auto* eski = item.bulunduguSlot ? item.bulunduguSlot->GetComponent<EnvanterSlot>() : nullptr) eski->dolu = false;
  item.bulunduguSlot = object();
  dolu = true;
  if (karakterSlotu && artiIkonu) artiIkonu->SetActive(false);
}

}  // namespace game
