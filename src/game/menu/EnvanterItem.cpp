/*
 * Carries an inventory item through a drag and whatever the drop makes of it. The drag moves the
 * object into the window, but bulunduguSlot goes on naming the slot it belongs to. A drop target
 * may change that pointer, and the end of the drag then settles the item wherever it points, so
 * the drop has to come before the end. A drop on another item merges the two or swaps them.
 * Changes to a worn slot also dress the menu avatar again, and swaps and the search for possible
 * merges wait for tutorial stage 10.
 */
#include "game/menu/EnvanterItem.h"
#include "game/NesneYardimcilari.h"

#include "game/menu/ArayuzYonetim.h"
#include "game/menu/EnvanterSlot.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

constexpr float kSlottakiOlcek = 1.12f;
constexpr int kTutorialBitti = 10;

}  // namespace

void EnvanterItem::Fields(plat::FieldVisitor& f) {
  f("itemNo", itemNo);
  f("ustItemNo", ustItemNo);
  f("itemSayisi", itemSayisi);
  f("kilitli", kilitli);
  f("itemGorseli", itemGorseli);
  f("itemGorseliRectTransform", itemGorseliRectTransform);
  f("itemSayisiGO", itemSayisiGO);
  f("maxYazisi", maxYazisi);
  f("efektGO", efektGO);
  f("particleEfekt", particleEfekt);
  f("canvasGrubu", canvasGrubu);
  f("kendiRectTransform", kendiRectTransform);
}

EnvanterItem* EnvanterItem::Surukleneni(const plat::PointerEventData& e) {
  return e.pointerDrag ? e.pointerDrag->GetComponent<EnvanterItem>() : nullptr;
}

void EnvanterItem::Start() {
  transform().SetLocalScale(plat::Vector3(kSlottakiOlcek));
  if (kendiRectTransform) kendiRectTransform->SetAnchoredPosition({0.f, 0.f});
  // An item with no successor is the last of its chain, so it shows the max label from the start.
  if (ustItemNo == 0) Goster(maxYazisi, true);
}

void EnvanterItem::SayiYaz(int sayi) {
  if (!itemSayisiGO) return;
  if (auto* t = itemSayisiGO->GetComponentInChildren<plat::Text>(true)) t->SetText(std::to_string(sayi));
}

void EnvanterItem::EfektOynat() {
  Goster(efektGO, true);
  if (particleEfekt) {
    // Stopped first so that an effect still running from an earlier merge begins again.
    particleEfekt->Stop(true);
    particleEfekt->Play(true);
  }
}

void EnvanterItem::OnBeginDrag(plat::PointerEventData& e) {
  if (kilitli) {
    // With pointerDrag cleared, Surukleneni returns null for this event, so no drop target takes
    // the locked item.
    e.pointerDrag = nullptr;
    return;
  }
  if (particleEfekt) particleEfekt->Stop(true);
  // A sound muted by an earlier swap is allowed again from this drag on.
  efektCalma = false;
  // Above everything in the window, and see-through, so the drop finds what lies beneath.
  if (envanterPenceresiTransform) {
    object()->SetParent(envanterPenceresiTransform, true);
    object()->SetAsLastSibling();
  }
  if (canvasGrubu) {
    canvasGrubu->blocksRaycasts = false;
    canvasGrubu->alpha = 0.7f;
  }
  // The slot keeps its dolu flag and the item its bulunduguSlot during the drag, so a drop that
  // nothing accepts brings the item back here.
  auto* slot = bulunduguSlot ? bulunduguSlot->GetComponent<EnvanterSlot>() : nullptr;
  if (slot && slot->karakterSlotu && arayuzScript) {
    Goster(slot->artiIkonu, true);
    // Being dragged, it no longer counts as worn.
    arayuzScript->MenuAvatariniGiydir();
  }
  if (arayuzScript) arayuzScript->EfektCal(44);
}

void EnvanterItem::OnDrag(plat::PointerEventData& e) {
  transform().SetPosition(plat::Vector3(e.position.x, e.position.y, 0.f));
}

void EnvanterItem::OnEndDrag(plat::PointerEventData&) { SlotunaKonumlan(); }

// Undoes what OnBeginDrag changed: parent, raycasts and alpha. It also runs directly after a swap
// or a drop on the avatar, so it must stand being called twice for one drag.
void EnvanterItem::SlotunaKonumlan() {
  ArayuzYonetim* a = arayuzScript;
  if (a && a->envanterTutorialAsama == kTutorialBitti) a->ParmakDurdur();
  if (bulunduguSlot) object()->SetParent(bulunduguSlot, true);
  if (canvasGrubu) {
    canvasGrubu->blocksRaycasts = true;
    canvasGrubu->alpha = 1.f;
  }
  if (kendiRectTransform) kendiRectTransform->SetAnchoredPosition({0.f, -4.f});
  auto* slot = bulunduguSlot ? bulunduguSlot->GetComponent<EnvanterSlot>() : nullptr;
  if (a && slot && slot->karakterSlotu) {
    // Item 25 skips this call and item 26 gets it. It comes before the avatar is dressed, so the
    // dressing follows any change it makes.
    if (itemNo > 25) a->GiyilmisEnvanterTekrariKontrol(itemNo, this);
    a->MenuAvatariniGiydir();
    Goster(slot->artiIkonu, false);
    // efektCalma is read but not cleared here; the item stays silent until its own next drag
    // begins.
    if (!efektCalma) a->EfektCalPichSiz(46);
  } else if (a && slot) {
    if (!efektCalma) a->EfektCal(45);
  }
  if (a) {
    a->EnvanterTutorialYerlesmeAdimi(this);
    // The stage is read again after the tutorial step, so a step that brings it to 10 is followed
    // by the merge search at once.
    if (a->envanterTutorialAsama == kTutorialBitti) a->EnvanterdeBirlestirilecekVarmiKontrolu();
  }
  transform().SetLocalScale(plat::Vector3(kSlottakiOlcek));
}

void EnvanterItem::OnDrop(plat::PointerEventData& e) {
  EnvanterItem* d = Surukleneni(e);
  if (!d || d == this || !arayuzScript) return;
  // Two equal items at the end of their chain get the message and then still go on to the swap
  // below; only a real merge returns early.
  if (d->itemNo == itemNo && ustItemNo == 0) {
    arayuzScript->BirlestirilemezMesajiGoster();
  } else if (d->itemNo == itemNo) {
    Birlestir(*d);
    return;
  }
  YerDegistir(*d);
}

// The item dropped on survives in its own slot and becomes the next of the chain; the dragged one
// frees its slot and goes. Needs arayuzScript, which OnDrop has checked.
void EnvanterItem::Birlestir(EnvanterItem& d) {
  ArayuzYonetim& a = *arayuzScript;
  a.ParmakDurdur();
  // The dragged one is gone at once: switched off, so the end of this drag does not reach it,
  // and destroyed at the end of the frame.
  if (auto* s = d.bulunduguSlot ? d.bulunduguSlot->GetComponent<EnvanterSlot>() : nullptr) s->dolu = false;
  d.object()->SetActive(false);
  if (plat::Scene* sahne = d.object()->scene()) sahne->Destroy(d.object());

  const int yeni = ustItemNo;
  itemNo = yeni;
  // A number outside the catalogue gets ustItemNo 0 and so counts as the end of its chain, with
  // amount and merge sound left out. With 40 entries, 39 is found and 40 is not.
  const bool katalogda = yeni >= 0 && static_cast<std::size_t>(yeni) < a.itemOzellikleri.size();
  ustItemNo = katalogda ? a.itemOzellikleri[static_cast<std::size_t>(yeni)].ustItemNo : 0;
  Goster(maxYazisi, ustItemNo == 0);
  // A negative number turns into a huge one in the cast, so this single comparison rejects it too.
  if (itemGorseli && static_cast<std::size_t>(yeni) < a.envanterItemleri.size())
    itemGorseli->SetSprite(a.envanterItemleri[static_cast<std::size_t>(yeni)]);
  if (katalogda) SayiYaz(a.itemOzellikleri[static_cast<std::size_t>(yeni)].sayi);

  EfektOynat();
  if (katalogda) a.EfektCalPichSiz(a.itemOzellikleri[static_cast<std::size_t>(yeni)].birlesmeSes);
  if (a.envanterTutorialAsama == kTutorialBitti) a.EnvanterdeBirlestirilecekVarmiKontrolu();
  // A merge inside a worn slot changes what the avatar wears, so it is dressed again.
  if (a.GiyilmisSlotNo(bulunduguSlot) >= 0) a.MenuAvatariniGiydir();
  if (a.envanterTutorialAsama == 1 || a.envanterTutorialAsama == 2) a.EnvanterTutorialMergeAdimi();
  a.MergeYapildi();
}

void EnvanterItem::YerDegistir(EnvanterItem& d) {
  // Before stage 10 nothing is swapped, and the end of the drag returns the item to its slot.
  if (arayuzScript->envanterTutorialAsama != kTutorialBitti) return;
  plat::Object* eskiSlot = bulunduguSlot;
  // Only the slot pointers change places. Both slots remain filled, so neither dolu flag is
  // touched.
  bulunduguSlot = d.bulunduguSlot;
  if (bulunduguSlot) object()->SetParent(bulunduguSlot, true);
  d.bulunduguSlot = eskiSlot;
  // Mutes this item alone, so the swap is heard from the dragged one and not from both.
  efektCalma = true;
  SlotunaKonumlan();
  d.SlotunaKonumlan();
}

}  // namespace game
