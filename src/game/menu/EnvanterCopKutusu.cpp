/*
 * Takes an inventory item dropped on it out of its slot and hands it to the menu controller. A
 * drop of anything else, or one without a controller, changes nothing.
 */
#include "game/menu/EnvanterCopKutusu.h"

#include "game/menu/ArayuzYonetim.h"
#include "game/menu/EnvanterItem.h"
#include "game/menu/EnvanterSlot.h"
#include "platform/core/Object.h"

namespace game {

void EnvanterCopKutusu::Fields(plat::FieldVisitor& f) { f("arayuzScript", arayuzScript); }

void EnvanterCopKutusu::OnDrop(plat::PointerEventData& e) {
  EnvanterItem* d = EnvanterItem::Surukleneni(e);
  if (!arayuzScript) arayuzScript = ArayuzYonetim::Etkin();
  if (!d || !arayuzScript) return;
  // Other items can be dropped in the slot from here on; the item itself still points at it
  // through bulunduguSlot.
  if (auto* s = d->bulunduguSlot ? d->bulunduguSlot->GetComponent<EnvanterSlot>() : nullptr) s->dolu = false;
  // Switched off, the end of the drag does not settle it.
  d->object()->SetActive(false);
  arayuzScript->EnvanterSilinmeKutusuCikar(d->itemNo, d);
}

}  // namespace game
