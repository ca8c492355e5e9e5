/*
 * Serves a quest's reward button: tiklandi reports the quest to the menu controller and basildi
 * plays the press sound. The controller and the sound source are looked up on every call, and a
 * missing link ends the call without effect.
 */
#include "game/menu/GorevlerOdulAlButon.h"

#include "game/menu/ArayuzYonetim.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace game {

namespace {

ArayuzYonetim* Denetleyici(const plat::Object* o) {
  plat::Scene* s = o ? o->scene() : nullptr;
  plat::Object* d = s ? s->Find("ArayuzYonetim") : nullptr;
  return d ? d->GetComponent<ArayuzYonetim>() : nullptr;
}

}  // namespace

void GorevlerOdulAlButon::tiklandi() {
  if (ArayuzYonetim* menu = Denetleyici(object())) menu->TamamlanmisGorevButonuTiklandi(gorevNum, gunlukHaftalikAylik);
}

void GorevlerOdulAlButon::basildi(int buyukluk) {
  // 1 picks the large reward sound and 0 the small one; other values are ignored.
  if (buyukluk != 0 && buyukluk != 1) return;
  ArayuzYonetim* menu = Denetleyici(object());
  if (!menu || !menu->efektAcik) return;
  // The controller was found through object(), so object() cannot be null here.
  plat::Scene* s = object()->scene();
  plat::Object* sesler = s ? s->FindIncludingInactive("Sesler_Muzikler") : nullptr;
  plat::Object* o = baskasindaBulIceren(sesler, buyukluk == 1 ? "GorevAlBuyuk" : "GorevAlKucuk");
  if (auto* kaynak = o ? o->GetComponent<plat::AudioSource>() : nullptr) kaynak->Play();
}

plat::Object* GorevlerOdulAlButon::baskasindaBulIceren(plat::Object* nesne, std::string_view isim) {
  return nesne ? nesne->FindDescendant(isim, true) : nullptr;
}

}  // namespace game
