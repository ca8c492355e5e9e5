#include "game/menu/CarkifelekSwipe.h"

#include <cmath>

#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace game {

void CarkifelekSwipe::Fields(plat::FieldVisitor& f) {
  f("arayuzScript", arayuzScript);
  f("ortaButonImage", ortaButonImage);
  f("cevrilebilir", cevrilebilir);
  f("donmeYonu", donmeYonu);
}

void CarkifelekSwipe::OrtaNoktayiBul() {
  plat::EventSystem* es = plat::EventSystem::Current();
  if (!es || !ortaButonImage) return;
  if (auto c = es->ScreenCenterOf(ortaButonImage->object())) ortaNokta = *c;
}

void CarkifelekSwipe::Start() {
  if (!arayuzScript) arayuzScript = ArayuzYonetim::Etkin();
  OrtaNoktayiBul();
}

void CarkifelekSwipe::OnPointerDown(plat::PointerEventData& e) {
  startPos = e.position;
  // The screen may have changed size since the first frame (a desktop window).
  OrtaNoktayiBul();
}

int CarkifelekSwipe::DonmeYonuBul(plat::Vector2 baslangic, plat::Vector2 simdi, plat::Vector2 orta, int onceki) {
  const plat::Vector2 d = simdi - baslangic;
  if (std::fabs(d.x) > std::fabs(d.y)) {
    // Along the rim's top or bottom: right below the centre turns counter-clockwise.
    if (baslangic.y == orta.y) return onceki;
    const bool alt = baslangic.y < orta.y;
    return d.x > 0 ? (alt ? 1 : -1) : (alt ? -1 : 1);
  }
  // Along the rim's left or right side: up on the left turns clockwise.
  if (baslangic.x == orta.x) return onceki;
  const bool sol = baslangic.x < orta.x;
  return d.y > 0 ? (sol ? -1 : 1) : (sol ? 1 : -1);
}

void CarkifelekSwipe::OnDrag(plat::PointerEventData& e) {
  currentPos = e.position;
  if (!cevrilebilir) return;
  const plat::Vector2 d = currentPos - startPos;
  if (plat::Magnitude(d) <= kEnAzSurukleme) return;
  saga = currentPos.x > startPos.x;
  yukari = currentPos.y > startPos.y;
  yatayHareketCok = std::fabs(d.x) > std::fabs(d.y);
  donmeYonu = DonmeYonuBul(startPos, currentPos, ortaNokta, donmeYonu);
  if (ArayuzYonetim* m = arayuzScript ? arayuzScript : ArayuzYonetim::Etkin()) m->CarkifelekDondur(donmeYonu);
}

}  // namespace game
