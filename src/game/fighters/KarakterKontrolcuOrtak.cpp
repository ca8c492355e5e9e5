// The fighter's small shared operations: child searches, the circle point, materials, hiding,
// sounds and the blood effect.
#include <cmath>

#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Math.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {
// Small helpers that the fighter's other code shares. Searches and the blood pool return null when
// there is nothing to give, so callers have to check. The mesh operations all walk kendiMeshGOlari
// and pass over entries without a renderer. Sounds from lists go through sesCal, which decides
// whether the fighter may be heard.
plat::Renderer* RendererOf(plat::Object* o) { return o ? o->GetComponent<plat::Renderer>() : nullptr; }
}  // namespace

plat::Object* KarakterKontrolcu::kendindeBul(std::string_view isim) { return object()->FindDescendant(isim, false); }

plat::Object* KarakterKontrolcu::kendindeBulIceren(std::string_view isim) {
  return object()->FindDescendant(isim, true);
}

plat::Object* KarakterKontrolcu::baskasindaBulIceren(plat::Object* nesne, std::string_view isim) {
  // Accepts a null start, so a search can be run on the result of an earlier one without a check
  // between them.
  return nesne ? nesne->FindDescendant(isim, true) : nullptr;
}

plat::Vector3 KarakterKontrolcu::CemberdeRastgeleNokta(float yaricap) {
  const plat::Vector2 p = plat::Random::InsideUnitCircle();
  const float l = std::sqrt(p.x * p.x + p.y * p.y);
  // A point at the very centre has no direction, and dividing by its length would blow up, so the
  // centre itself is returned. Otherwise (0.3, 0.4) with radius 1.3 has length 0.5 and becomes
  // (0.78, 0, 1.04), always on the rim.
  if (l <= 0.00001f) return plat::Vector3(0.f);
  return plat::Vector3(p.x / l * yaricap, 0.f, p.y / l * yaricap);
}

// Each body's renderer holds its own copy of its material, so a tint on one fighter leaves the
// others (and the shared material) as they are.
void KarakterKontrolcu::orijinalMeshleriAl() {
  // Stored in the order of the mesh list without gaps, which is how orijinalMeshleriYukle reads
  // them back. The mesh list must not change in between.
  for (plat::Object* m : kendiMeshGOlari)
    if (auto* r = RendererOf(m)) orjinalMeshlerr.push_back(r->material());
}

void KarakterKontrolcu::orijinalMeshleriYukle() {
  std::size_t i = 0;
  for (plat::Object* m : kendiMeshGOlari) {
    auto* r = RendererOf(m);
    if (!r) continue;
    if (i < orjinalMeshlerr.size()) r->SetMaterial(orjinalMeshlerr[i]);
    // Moves on only for entries with a renderer, matching the way the materials were stored.
    ++i;
  }
}

void KarakterKontrolcu::MateryalRenkDegistir(const plat::Vector4& renk) {
  for (plat::Object* m : kendiMeshGOlari)
    if (m && m->activeSelf())
      if (auto* r = RendererOf(m)) r->material()->SetColor(plat::Material::kBaseColor, renk);
}

void KarakterKontrolcu::MateryalTextureDegistir(const std::string& yeniTexture) {
  for (plat::Object* m : kendiMeshGOlari)
    if (m && m->activeSelf())
      if (auto* r = RendererOf(m)) r->material()->SetTexture(plat::Material::kBaseMap, yeniTexture);
}

void KarakterKontrolcu::MeshleriGizle() {
  // Other code reads this flag to hold back effects and to hide new bullets. Only the renderers
  // are switched off, so the mesh objects stay active.
  meshlerGizli = true;
  if (tepeBari) tepeBari->SetActive(false);
  for (plat::Object* m : kendiMeshGOlari)
    if (auto* r = RendererOf(m)) r->SetEnabled(false);
}

void KarakterKontrolcu::MeshleriGoster() {
  meshlerGizli = false;
  if (tepeBari) tepeBari->SetActive(true);
  for (plat::Object* m : kendiMeshGOlari)
    if (auto* r = RendererOf(m)) r->SetEnabled(true);
}

void KarakterKontrolcu::sesCal(plat::AudioSource* calinacakSes) {
  if (!calinacakSes || !efektAcik || !(gercekOyuncu || oyuncuYakinda)) return;
  if (!calinacakSes->isActiveAndEnabled()) return;
  // A pitch between 0.95 and 1.05 keeps repeated sounds from being identical.
  calinacakSes->SetPitch(1.f + plat::Random::Range(-0.05f, 0.05f));
  calinacakSes->Play();
}

void KarakterKontrolcu::SesDurdur(plat::AudioSource* calinacakSes) {
  // Has none of the conditions of sesCal, so a running sound can still be stopped after effects
  // were turned off.
  if (calinacakSes) calinacakSes->Stop();
}

void KarakterKontrolcu::ListedenSesCal(const std::vector<plat::AudioSource*>& liste, int& sira) {
  // A list with no entries plays nothing (and takes no index of it).
  if (liste.empty()) return;
  // Repairs an index that no longer fits, for example after the list was changed.
  if (sira < 0 || sira >= static_cast<int>(liste.size())) sira = 0;
  sesCal(liste[sira]);
  // Moves on even when sesCal stayed silent; with three sounds the order is 0, 1, 2, 0.
  sira = (sira + 1) % static_cast<int>(liste.size());
}

void KarakterKontrolcu::SarjorDegistirmeSesiDurdur() {
  int giris = -1;
  switch (seciliSilahNo) {
    // The pistols share entry 0, the shotgun has 1, and sniper and rifle share 2; other weapons
    // return without stopping anything.
    case 6: case 7: case 8: giris = 0; break;
    case 0: case 1: giris = 2; break;
    case 5: giris = 1; break;
    default: return;
  }
  if (giris < static_cast<int>(sarjorDegistirmeSesleri.size())) SesDurdur(sarjorDegistirmeSesleri[giris]);
}

plat::Object* KarakterKontrolcu::HavuzdanKanAl() {
  return oyunYonetimiScript ? oyunYonetimiScript->HavuzdanKanEfektAl(0) : nullptr;
}

}  // namespace game
