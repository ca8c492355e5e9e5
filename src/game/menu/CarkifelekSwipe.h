#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvents.h"

namespace plat {
class Image;
}

namespace game {

class ArayuzYonetim;

// The drag area over the wheel of fortune: a drag of more than 30 pixels from the press spins the
// wheel the way the rim under the finger was dragged.
class CarkifelekSwipe : public plat::Component, public plat::IPointerDownHandler, public plat::IDragHandler {
  PLAT_COMPONENT(CarkifelekSwipe)

 public:
  static constexpr float kEnAzSurukleme = 30.f;  // pixels; a drag must go further than this

  ArayuzYonetim* arayuzScript = nullptr;  // null: the menu controller of the scene
  plat::Image* ortaButonImage = nullptr;  // the wheel's centre button
  bool cevrilebilir = true;               // drags may start a spin
  plat::Vector2 startPos{0.f};
  plat::Vector2 currentPos{0.f};
  plat::Vector2 ortaNokta{0.f};  // the wheel's centre on the screen
  bool saga = false;
  bool yukari = false;
  bool yatayHareketCok = false;
  int donmeYonu = 1;

  void Fields(plat::FieldVisitor& f) override;
  void Start() override;
  void OnPointerDown(plat::PointerEventData& e) override;
  void OnDrag(plat::PointerEventData& e) override;

  // The turning direction for a drag from `baslangic` to `simdi` around `orta`; `onceki` where
  // the press lies level with (or in line with) the centre.
  static int DonmeYonuBul(plat::Vector2 baslangic, plat::Vector2 simdi, plat::Vector2 orta, int onceki);

 private:
  void OrtaNoktayiBul();
};

}  // namespace game
