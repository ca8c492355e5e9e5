// The inventory tutorial: a new player opens the first chest, merges the two axes, merges two
// pistol bullets, then wears the pistol and the bullets. Until it is done the window allows only
// the step at hand; the stage is stored, so a restart resumes it.
#include <initializer_list>

#include "game/menu/ArayuzYonetim.h"
#include "game/NesneYardimcilari.h"
#include "game/menu/EnvanterCopKutusu.h"
#include "game/menu/EnvanterItem.h"
#include "game/menu/EnvanterSlot.h"
#include "platform/anim/Animation.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

constexpr int kTutorialBitti = 10;

plat::Object* Slot(const std::vector<plat::Object*>& l, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < l.size() ? l[static_cast<std::size_t>(i)] : nullptr;
}

// The slot's item object, or null when the expected item is not there (a changed or lost text).
plat::Object* ItemNesnesi(plat::Object* slot) {
  EnvanterItem* i = ArayuzYonetim::SlottakiItem(slot);
  return i ? i->object() : nullptr;
}

void Kilitle(plat::Object* slot, bool kilitli) {
  if (EnvanterItem* i = ArayuzYonetim::SlottakiItem(slot)) i->kilitli = kilitli;
}

void SlotAc(plat::Object* slot, bool acik) {
  if (auto* s = slot ? slot->GetComponent<EnvanterSlot>() : nullptr) s->SetEnabled(acik);
}

// A button's component on or off: switched off it neither reacts nor can be made to by its
// interactable flag, which the window sets by the gold.
void DugmeAc(plat::Object* o, bool acik) {
  if (!o) return;
  if (auto* b = o->GetComponent<plat::Selectable>()) {
    b->SetEnabled(acik);
    if (acik) b->interactable = true;
  }
}

}  // namespace

void ArayuzYonetim::EnvanterTutorialKurulumu() {
  const auto& c = envanterSlotlari;
  const auto& g = envanterKarakterSlotlari;
  plat::Object* sandik = BaskasindaBulIceren(canvasGO, "EnvanterSandikButon");
  plat::Object* copNesnesi = BaskasindaBulIceren(canvasGO, "EnvanterCopKutusu");
  auto* cop = copNesnesi ? copNesnesi->GetComponent<EnvanterCopKutusu>() : nullptr;
  auto kilitler = [&](std::initializer_list<int> slotlar) {
    for (int i : slotlar) Kilitle(Slot(c, i), true);
  };
  if (cop) cop->SetEnabled(false);
  switch (envanterTutorialAsama) {
    case 0:
      kilitler({12, 2, 0});
      return;  // the chest button stays: opening the first chest is the step
    case 1:
      EnvanterParmakBaslat(ItemNesnesi(Slot(c, 14)), ItemNesnesi(Slot(c, 12)));
      kilitler({12, 0, 2});
      break;
    case 2:
      EnvanterParmakBaslat(ItemNesnesi(Slot(c, 2)), ItemNesnesi(Slot(c, 0)));
      kilitler({12, 0});
      break;
    case 3:
      EnvanterParmakBaslat(ItemNesnesi(Slot(c, 12)), Slot(g, 0));
      kilitler({0});
      SlotAc(Slot(g, 0), true);
      break;
    case 4:
      EnvanterParmakBaslat(ItemNesnesi(Slot(c, 0)), Slot(g, 1));
      Kilitle(Slot(g, 0), true);
      SlotAc(Slot(g, 1), true);
      break;
    default:
      return;
  }
  DugmeAc(sandik, false);
}

void ArayuzYonetim::EnvanterTutorialMergeAdimi() {
  const auto& c = envanterSlotlari;
  const auto& g = envanterKarakterSlotlari;
  if (envanterTutorialAsama == 1) {
    EnvanterParmakBaslat(ItemNesnesi(Slot(c, 2)), ItemNesnesi(Slot(c, 0)));
    Kilitle(Slot(c, 2), false);
    SlotAc(Slot(c, 0), false);
    SlotAc(Slot(c, 2), true);
    envanterTutorialAsama = 2;
  } else if (envanterTutorialAsama == 2) {
    Goster(birlestirilebilirUyarisiGO, false);
    EnvanterParmakBaslat(ItemNesnesi(Slot(c, 12)), Slot(g, 0));
    Kilitle(Slot(c, 12), false);
    SlotAc(Slot(c, 0), false);
    SlotAc(Slot(c, 12), true);
    SlotAc(Slot(g, 0), true);
    envanterTutorialAsama = 3;
  } else {
    return;
  }
  SecPrefsIntYaz("EnvanterTutorialAsama", envanterTutorialAsama);
  TutorialAsamaVerisiGonder();
  EnvanteriPrefeYaz();
}

void ArayuzYonetim::EnvanterTutorialYerlesmeAdimi(EnvanterItem* yerlesen) {
  if (!yerlesen) return;
  const auto& c = envanterSlotlari;
  const auto& g = envanterKarakterSlotlari;
  const int giyilmis = GiyilmisSlotNo(yerlesen->bulunduguSlot);
  if (envanterTutorialAsama == 3 && giyilmis == 0) {
    envanterTutorialAsama = 4;
    TutorialAsamaVerisiGonder();
    SecPrefsIntYaz("EnvanterTutorialAsama", envanterTutorialAsama);
    EnvanterParmakBaslat(ItemNesnesi(Slot(c, 0)), Slot(g, 1));
    Kilitle(Slot(c, 0), false);
    SlotAc(Slot(c, 0), true);
    for (plat::Object* s : {Slot(c, 12), Slot(c, 14), Slot(g, 0)}) SlotAc(s, false);
    EnvanteriPrefeYaz();
    yerlesen->kilitli = true;
    SlotAc(Slot(g, 1), true);
  } else if (envanterTutorialAsama == 4 && giyilmis == 1) {
    EnvanteriPrefeYaz();
    EnvanterTutorialBitisDuzeltmeleriniYap();
  }
}

void ArayuzYonetim::EnvanterTutorialBitisDuzeltmeleriniYap() {
  // 1. and 2.
  envanterTutorialAsama = kTutorialBitti;
  SecPrefsIntYaz("EnvanterTutorialAsama", envanterTutorialAsama);
  ParmakDurdur();
  // 3. The way out of the window.
  if (auto* anim = envanterGeriButonGO ? envanterGeriButonGO->GetComponent<plat::Animation>() : nullptr) anim->Play();
  EnvanteriPrefeYaz();
  DugmeAc(envanterGeriButonGO, true);
  // 4. Every slot and item.
  for (const auto* liste : {&envanterSlotlari, &envanterKarakterSlotlari})
    for (plat::Object* s : *liste) SlotAc(s, true);
  Kilitle(Slot(envanterKarakterSlotlari, 0), false);
  Kilitle(Slot(envanterKarakterSlotlari, 1), false);
  // 5. The buttons the tutorial held back.
  for (const char* isim : {"EnvanterSandikButon", "EnvanterCopKutusu", "Button_Battle", "Button_Shop", "Button_Avatar",
                           "Button_OyunModu", "Button_Zorluk", "AyarlarButon", "Button_KarakterOrta", "ToplistOrta"}) {
    plat::Object* o = BaskasindaBulIceren(canvasGO, isim);
    if (!o) continue;
    DugmeAc(o, true);
    if (auto* cop = o->GetComponent<EnvanterCopKutusu>()) cop->SetEnabled(true);
  }
  // 6. The lobby's arrows.
  Goster(karakterButonuOk, false);
  if (oyunBitirmeSayisi <= 0) {
    Goster(girisOkGO, true);
    Goster(sagMenuGO, false);
  }
  // 7.
  TutorialAsamaVerisiGonder();
}

void ArayuzYonetim::EnvanterTutorialSandikKartiYapildi() {
  if (envanterTutorialAsama != 0) return;
  envanterTutorialAsama = 1;
  SecPrefsIntYaz("EnvanterTutorialAsama", envanterTutorialAsama);
  TutorialAsamaVerisiGonder();
}

void ArayuzYonetim::EnvanterTutorialSandikAlindi() {
  if (envanterTutorialAsama != 1) return;
  Goster(sandikAcOkGO, false);
  ParmakDurdur();
  DugmeAc(BaskasindaBulIceren(canvasGO, "EnvanterSandikButon"), false);
  plat::Object* cop = BaskasindaBulIceren(canvasGO, "EnvanterCopKutusu");
  if (auto* c = cop ? cop->GetComponent<EnvanterCopKutusu>() : nullptr) c->SetEnabled(false);
}

}  // namespace game
