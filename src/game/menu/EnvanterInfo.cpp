/*
 * Opens the info box for an inventory item dropped on it. It leaves bulunduguSlot alone, so the
 * end of the drag settles the item where it was.
 */
#include "game/menu/EnvanterInfo.h"

#include "game/menu/ArayuzYonetim.h"
#include "game/menu/EnvanterItem.h"

namespace game {

void EnvanterInfo::Fields(plat::FieldVisitor& f) { f("arayuzScript", arayuzScript); }

void EnvanterInfo::OnDrop(plat::PointerEventData& e) {
  EnvanterItem* d = EnvanterItem::Surukleneni(e);
  if (!arayuzScript) arayuzScript = ArayuzYonetim::Etkin();
  if (d && arayuzScript) arayuzScript->EnvanterInfoBilgisiCikar(d->itemNo);
}

}  // namespace game
