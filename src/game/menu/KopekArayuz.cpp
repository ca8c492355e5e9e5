/*
 * Runs the showcase dog's endless idle loop and passes bark and dig events to the menu controller.
 * The loop starts whenever the object is enabled with asKopek set, and it steers the dog only
 * through requests to the animation controller. Both controllers are looked up lazily, so each
 * round of the loop tries again for one that was not found.
 */
#include "game/menu/KopekArayuz.h"

#include "game/menu/ArayuzYonetim.h"
#include "game/menu/VANTOR_DogAnimationController.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace game {

void KopekArayuz::Fields(plat::FieldVisitor& f) {
  f("asKopek", asKopek);
  f("meshler", meshler);
  f("basliklar", basliklar);
  f("zirhlar", zirhlar);
}

void KopekArayuz::Bul() {
  if (!animasyonScript) animasyonScript = GetComponent<VANTOR_DogAnimationController>();
  if (!arayuzScript)
    if (plat::Scene* s = scene())
      if (plat::Object* o = s->Find("ArayuzYonetim")) arayuzScript = o->GetComponent<ArayuzYonetim>();
}

void KopekArayuz::Start() { Bul(); }

void KopekArayuz::OnEnable() {
  baslangicPozisyonu = transform().position();
  if (!asKopek) return;
  // Without this, enabling the object again could leave two loops driving the same dog.
  if (rastgeleAnimasyonRutin) StopRoutine(rastgeleAnimasyonRutin);
  rastgeleAnimasyonRutin = StartRoutine(rastgeleAnimasyon());
}

plat::Routine KopekArayuz::rastgeleAnimasyon() {
  for (;;) {
    // Brings the dog back to where it stood when enabled, so movement during an idle doesn't build
    // up over the rounds.
    transform().SetPosition(baslangicPozisyonu);
    co_await plat::WaitForSeconds(plat::Random::Range(6.f, 10.f));
    Bul();
    // 0, 1 and 2 pick actions 1, 4 and 11 from the table below; 3 naps and anything higher sits.
    const int r = plat::Random::Range(0, 5);
    if (!animasyonScript) continue;
    if (r <= 2) {
      static constexpr int kAksiyonlar[] = {1, 4, 11};
      animasyonScript->AksiyonBaslat(kAksiyonlar[r]);
      continue;
    }
    // A nap or a sit: the second request ends it.
    auto istek = [this, r] {
      if (!animasyonScript) return;
      if (r == 3)
        animasyonScript->uyku();
      else
        animasyonScript->otur();
    };
    istek();
    co_await plat::WaitForSeconds(plat::Random::Range(8.f, 12.f));
    istek();
    co_await plat::WaitForSeconds(plat::Random::Range(2.f, 3.f));
  }
}

void KopekArayuz::KopekHavla() {
  if (arayuzScript && object()->activeInHierarchy()) arayuzScript->KopekHavlama();
}

void KopekArayuz::KopekKazma() {
  if (arayuzScript && object()->activeInHierarchy()) arayuzScript->KopekKazma();
}

void KopekArayuz::KopekUluma() {}

}  // namespace game
