/*
 * Runs a pickup from its switch-on until a fighter receives it. Enabling it restarts two routines:
 * one checks the spin, the other looks for someone to fly to and leaves the result in `yakinRakip`
 * and `yakinRakipVar`. `Update` reads these each frame and moves the pickup, but only once
 * `dusmeTamamlandi` is set. Contact hands the contents to a living fighter, takes the pickup off
 * its floor's list and switches the object off.
 */
#include "game/match/PowerUpKontrol.h"

#include "game/creatures/Tabuk.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/GirisCikisUstKat.h"
#include "game/match/PowerUpDondurme.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

// A null object, or one without the fighter component, counts as not alive.
bool Yasiyor(const plat::Object* savasci) {
  const auto* k = savasci ? savasci->GetComponent<KarakterKontrolcu>() : nullptr;
  return k && !k->olu;
}

}  // namespace

void PowerUpKontrol::Fields(plat::FieldVisitor& f) {
  f("miktar", miktar);
  f("saglik", saglik);
  f("xp", xp);
  f("para", para);
  f("kristal", kristal);
  f("oyuncular", oyuncular);
  f("dondurmeScript", dondurmeScript);
  f("dusmeTamamlandi", dusmeTamamlandi);
  f("meshlerGizli", meshlerGizli);
  f("gizlenecekParticle", gizlenecekParticle);
  f("gizlenecekMesh", gizlenecekMesh);
}

void PowerUpKontrol::OnEnable() {
  // Only the flag is cleared; `yakinRakip` may still hold the last target, so it must not be used
  // without the flag.
  yakinRakipVar = false;
  dusmeTamamlandi = false;
  // Stopped before the new start, so a second enabling cannot leave two copies running.
  StopRoutine(yakinRakipTaramaRutin);
  StopRoutine(donmeAcKapatRutin);
  donmeAcKapatRutin = StartRoutine(DondurmeAcKapaKontrol());
  yakinRakipTaramaRutin = StartRoutine(YakinRakipTara());
}

plat::Routine PowerUpKontrol::DondurmeAcKapaKontrol() {
  while (true) {
    DondurmeAyarla(*object(), oyuncular.empty() ? nullptr : oyuncular.front().Get(), dondurmeScript);
    co_await plat::WaitForSeconds(kDondurmeKontrolAraligi);
  }
}

plat::Routine PowerUpKontrol::YakinRakipTara() {
  while (true) {
    co_await plat::WaitForSeconds(kTaramaAraligi);
    // The chickens are looked up again only on every third frame.
    if (plat::Time::frameCount % 3 == 0) {
      tabukArama_.clear();
      if (plat::Scene* s = scene()) s->FindAllWithTag("Tabuk", tabukArama_);
      tabuklar.assign(tabukArama_.begin(), tabukArama_.end());
    }
    // The pull pauses here until the search finds someone again. With four fighters out of reach,
    // the chickens' turn comes four frames later.
    yakinRakipVar = false;
    if (!dusmeTamamlandi) continue;
    // One candidate per frame: the first fighter in order that is near, level with it and alive.
    for (std::size_t i = 0; i < oyuncular.size(); ++i) {
      plat::Object* o = oyuncular[i].Get();
      if (o && !o->destroyed()) {
        const plat::Vector3 p = transform().position();
        const plat::Vector3 q = o->transform().position();
        // The height has its own limit: a fighter 3 across and 2.5 up is only about 3.9 away, yet
        // is refused.
        if (plat::Distance(p, q) < kSavasciMesafesi && plat::Mathf::Abs(p.y - q.y) < kYukseklikFarki && Yasiyor(o)) {
          yakinRakip = o;
          yakinRakipVar = true;
          break;
        }
      }
      co_await plat::NextFrame();
    }
    // A chicken close by wins over a fighter.
    for (std::size_t i = 0; i < tabuklar.size(); ++i) {
      plat::Object* t = tabuklar[i].Get();
      if (t && !t->destroyed() && plat::Distance(transform().position(), t->transform().position()) < kTabukMesafesi) {
        yakinRakip = t;
        yakinRakipVar = true;
        break;
      }
      co_await plat::NextFrame();
    }
  }
}

void PowerUpKontrol::Update() {
  if (!yakinRakipVar || !dusmeTamamlandi) return;
  // The target can vanish between two scans, so the reference is checked every frame.
  plat::Object* hedef = yakinRakip.Get();
  if (!hedef) return;
  const plat::Vector3 nisan = hedef->transform().position() + plat::Vector3(0.f, kHedefYukseltme, 0.f);
  const plat::Vector3 fark = nisan - transform().position();
  const float uzaklik = plat::Magnitude(fark);
  // Avoids dividing by a zero length when the pickup is already at the aim point.
  if (uzaklik <= 0.00001f) return;
  transform().SetPosition(transform().position() + fark / uzaklik * (kCekimHizi * plat::Time::deltaTime));
}

void PowerUpKontrol::OnTriggerEnter(plat::Collider& other) {
  plat::Object* giren = other.object();
  if (!giren) return;
  KarakterKontrolcu* alici = giren->GetComponent<KarakterKontrolcu>();
  if (alici) {
    if (alici->olu) return;
  } else {
    // A chicken collects for its owner. Without a living owner the pickup stays where it is.
    const auto* tabuk = giren->GetComponent<Tabuk>();
    plat::Object* sahip = tabuk ? tabuk->sahip.Get() : nullptr;
    alici = sahip ? sahip->GetComponent<KarakterKontrolcu>() : nullptr;
    if (!alici || alici->olu) return;
  }
  alici->PowerUpAl(saglik, xp, para, kristal, miktar, object());
  // The floor's list must drop the pickup before it is switched off, and the reset keeps the old
  // floor out of its next use.
  if (GirisCikisUstKat* kat = icindeOlduguUstKat.Get()) {
    kat->ListedenPowerUpSil(object());
    icindeOlduguUstKat.Reset();
  }
  object()->SetActive(false);
}

void PowerUpKontrol::MeshleriGizle() {
  // The flag must match the real state: if it is already set, nothing is switched.
  if (meshlerGizli) return;
  meshlerGizli = true;
  if (gizlenecekMesh) gizlenecekMesh->SetEnabled(false);
  if (gizlenecekParticle) gizlenecekParticle->SetActive(false);
}

void PowerUpKontrol::MeshleriGoster() {
  if (!meshlerGizli) return;
  meshlerGizli = false;
  if (gizlenecekMesh) gizlenecekMesh->SetEnabled(true);
  if (gizlenecekParticle) gizlenecekParticle->SetActive(true);
}

void PowerUpKontrol::icindeOlduguKatAta(GirisCikisUstKat* icindeOlunan) { icindeOlduguUstKat = icindeOlunan; }

}  // namespace game
