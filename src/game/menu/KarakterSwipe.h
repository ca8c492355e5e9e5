#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvents.h"

namespace plat {
class Object;
}

namespace game {

// The area over the menu avatar that turns it: half a degree about the vertical axis per pixel
// dragged, relative to its rotation when the press began.
class KarakterSwipe : public plat::Component, public plat::IPointerDownHandler, public plat::IDragHandler {
  PLAT_COMPONENT(KarakterSwipe)

 public:
  plat::Object* oyuncuKarakterGO = nullptr;
  float startPosX = 0.f;
  float currentPosX = 0.f;
  plat::Quaternion baslangicRotasyonu{1.f, 0.f, 0.f, 0.f};

  void Fields(plat::FieldVisitor& f) override { f("oyuncuKarakterGO", oyuncuKarakterGO); }
  void OnPointerDown(plat::PointerEventData& e) override;
  void OnDrag(plat::PointerEventData& e) override;
};

}  // namespace game
