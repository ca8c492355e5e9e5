/*
 * Puts an inventory item dropped on the avatar into the first free worn slot. The slot list is
 * copied from the controller once, in Start. With no slot free, the end of the drag takes the item
 * back.
 */
#include "game/menu/EnvanterKarakterDrop.h"

#include "game/menu/ArayuzYonetim.h"
#include "game/menu/EnvanterItem.h"
#include "game/menu/EnvanterSlot.h"
#include "platform/core/Object.h"

namespace game {

void EnvanterKarakterDrop::Fields(plat::FieldVisitor& f) { f("arayuzScript", arayuzScript); }

void EnvanterKarakterDrop::Start() {
  if (!arayuzScript) arayuzScript = ArayuzYonetim::Etkin();
  if (arayuzScript) envanterKarakterSlotlari = arayuzScript->envanterKarakterSlotlari;
}

void EnvanterKarakterDrop::OnDrop(plat::PointerEventData& e) {
  EnvanterItem* d = EnvanterItem::Surukleneni(e);
  if (!d || !arayuzScript || arayuzScript->envanterTutorialAsama != 10) return;
  for (plat::Object* s : envanterKarakterSlotlari) {
    // One child is just the plus icon, two mean an item lies there. An item dragged out into the
    // window no longer counts as a child of its old slot.
    if (!s || !s->activeSelf() || s->childCount() > 1) continue;
    auto* slot = s->GetComponent<EnvanterSlot>();
    if (!slot) continue;
    slot->ItemiAl(*d);
    d->SlotunaKonumlan();
    return;
  }
}

}  // namespace game
