#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace plat {
class CanvasGroup;
class Image;
class Object;
class ParticleSystem;
class RectTransform;
}

namespace game {

class ArayuzYonetim;

// An item in an inventory slot, made from the template envanterItemOrnegi. It is dragged to
// wear, merge, swap, delete or read about it; an item dropped on it of the same kind merges the
// two into the next item of their chain.
class EnvanterItem : public plat::Component,
                     public plat::IBeginDragHandler,
                     public plat::IDragHandler,
                     public plat::IEndDragHandler,
                     public plat::IDropHandler {
  PLAT_COMPONENT(EnvanterItem)

 public:
  int itemNo = 0;
  int ustItemNo = 0;   // what two of it merge into; 0 for the last of its chain
  int itemSayisi = 0;  // the catalogue amount when the item was made
  plat::Object* bulunduguSlot = nullptr;
  bool kilitli = false;     // cannot be dragged (inventory tutorial)
  bool efektCalma = false;  // the next settling plays no sound
  plat::Image* itemGorseli = nullptr;
  plat::RectTransform* itemGorseliRectTransform = nullptr;
  plat::Object* itemSayisiGO = nullptr;
  plat::Object* maxYazisi = nullptr;
  plat::Object* efektGO = nullptr;
  plat::ParticleSystem* particleEfekt = nullptr;
  plat::CanvasGroup* canvasGrubu = nullptr;
  plat::RectTransform* kendiRectTransform = nullptr;
  plat::Object* envanterPenceresiTransform = nullptr;
  ArayuzYonetim* arayuzScript = nullptr;

  void Fields(plat::FieldVisitor& f) override;
  void Start() override;

  void OnBeginDrag(plat::PointerEventData& e) override;
  void OnDrag(plat::PointerEventData& e) override;
  void OnEndDrag(plat::PointerEventData& e) override;
  void OnDrop(plat::PointerEventData& e) override;

  // Back into bulunduguSlot: drawn there, worn or not, with the sound of the slot.
  void SlotunaKonumlan();
  // The highlight after a merge or a chest.
  void EfektOynat();
  // The amount label's text.
  void SayiYaz(int sayi);

  // The inventory item being dragged in a pointer event, or null for anything else.
  static EnvanterItem* Surukleneni(const plat::PointerEventData& e);

 private:
  // Dropped on another item at the end of the tutorial: the two change places.
  void YerDegistir(EnvanterItem& suruklenen);
  void Birlestir(EnvanterItem& suruklenen);
};

}  // namespace game
