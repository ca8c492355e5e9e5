/*
 * Dresses a character model by switching on and off objects it already holds; nothing is created
 * or destroyed. The member operations read the state left by the last drawing (erkek, saciVar,
 * sac, sacRengi), so that must be set first. CantaAc and ZirhAc leave other items on, so a change
 * of item needs the matching clearing call before them. The static functions take everything as
 * parameters and can serve a model without this component.
 */
#include "game/fighters/OyuncuArayuz.h"
#include "game/NesneYardimcilari.h"

#include "game/data/Kayitlar.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

// The bound is the smaller of `adet` and the list's size, so a list of two with `adet` 3 closes
// two.
void HepsiniKapat(const std::vector<plat::Object*>& liste, std::size_t adet) {
  for (std::size_t i = 0; i < liste.size() && i < adet; ++i) Goster(liste[i], false);
}

// An index outside the list gives null. The sign is tested before the cast, which would turn -1
// into a huge number.
plat::Object* Eleman(const std::vector<plat::Object*>& liste, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < liste.size() ? liste[static_cast<std::size_t>(i)] : nullptr;
}

// `o` must not be null. A marker matches anywhere in the name, case included; with no markers
// nothing matches.
bool IsaretliMi(const plat::Object* o, std::span<const std::string_view> isaretler) {
  for (std::string_view s : isaretler)
    if (o->name().find(s) != std::string::npos) return true;
  return false;
}

}  // namespace

void OyuncuArayuz::Fields(plat::FieldVisitor& f) {
  f("AvatarSilahlari", AvatarSilahlari);
  f("AvatarSapkalari", AvatarSapkalari);
  f("AvatarSaclari", AvatarSaclari);
  f("AvatarCantalari", AvatarCantalari);
  f("AvatarZirhlariErkek", AvatarZirhlariErkek);
  f("AvatarZirhlariKadin", AvatarZirhlariKadin);
  f("erkekSapkaAltiSacNormal", erkekSapkaAltiSacNormal);
  f("kadinSapkaAltiSacNormal", kadinSapkaAltiSacNormal);
  f("kadinSapkaAltiSacYesil", kadinSapkaAltiSacYesil);
}

void OyuncuArayuz::AltOgeleriyleAc(plat::Object* acilacakGO) { AltAgaciAc(acilacakGO, true); }

void OyuncuArayuz::ElindekiSilahlariTemizle() { HepsiniKapat(AvatarSilahlari, AvatarSilahlari.size()); }

void OyuncuArayuz::SapkalariTemizle() { HepsiniKapat(AvatarSapkalari, AvatarSapkalari.size()); }

void OyuncuArayuz::SaciSil() {
  // Passes this model's lists and state to the static version, so both follow the same rule for
  // the short hair.
  SapkaAltiSacGoster(AvatarSaclari, erkek, sacRengi, erkekSapkaAltiSacNormal, kadinSapkaAltiSacNormal,
                     kadinSapkaAltiSacYesil);
}

void OyuncuArayuz::SaciEkle() {
  if (saciVar) Goster(sac, true);
}

// Only the list of the current sex is cleared, so call this before `erkek` changes or the other
// body's armour stays on.
void OyuncuArayuz::ZirhlariTemizle() { HepsiniKapat(CinsiyetZirhlari(), 3); }

void OyuncuArayuz::CantalariTemizle() { HepsiniKapat(AvatarCantalari, 3); }

void OyuncuArayuz::CantaAc(int cantaNo) { Goster(Eleman(AvatarCantalari, cantaNo), true); }

void OyuncuArayuz::ZirhAc(int zirhNum, plat::MaterialPtr materyal) {
  plat::Object* z = Eleman(CinsiyetZirhlari(), zirhNum);
  // A missing slot leaves the model unchanged. Further down, a null material still shows the
  // armour, in the material it already has.
  if (!z) return;
  z->SetActive(true);
  if (auto* r = z->GetComponent<plat::SkinnedMeshRenderer>(); r && materyal) r->SetMaterial(std::move(materyal));
}

// ---------------------------------------------------------------------------------------------
// Drawing

void OyuncuArayuz::AltAgaciAc(plat::Object* o, bool acik) {
  if (!o) return;
  o->SetActive(acik);
  for (plat::Object* c : o->children()) AltAgaciAc(c, acik);
}

void OyuncuArayuz::GovdeAc(plat::Object* kok, std::span<const std::string_view> isaretler) {
  if (!kok) return;
  // A marked object is not switched off here; it keeps the state it had.
  if (!IsaretliMi(kok, isaretler)) kok->SetActive(true);
  for (plat::Object* c : kok->children()) GovdeAc(c, isaretler);
}

plat::Object* OyuncuArayuz::GovdeModeliAc(plat::Object* model, const Karakter& k, const plat::MaterialPtr& grup0,
                                          const plat::MaterialPtr& grup1) {
  if (!model || k.mesh_isim.empty()) return nullptr;
  plat::Object* govde = model->FindDescendant(k.mesh_isim, true);
  if (!govde) return nullptr;
  AltAgaciAc(govde, true);  // the body with the parts of its figure
  // Groups 0 and 1 pick their material; group 2, for example, gives null and the mesh is left
  // alone. The null branch makes the whole expression a temporary, which the const reference keeps
  // alive to the end of the function.
  const plat::MaterialPtr& m = k.materyalGrubu == 0 ? grup0 : k.materyalGrubu == 1 ? grup1 : nullptr;
  if (auto* r = govde->GetComponent<plat::SkinnedMeshRenderer>(); r && m) r->SetMaterial(m);
  return govde;
}

void OyuncuArayuz::SapkaAltiSacGoster(const std::vector<plat::Object*>& saclar, bool erkek,
                                      std::string_view sacRengi, plat::Object* erkekNormal,
                                      plat::Object* kadinNormal, plat::Object* kadinYesil) {
  // Closing comes first: a short hair that is also in `saclar` would otherwise be switched off
  // again.
  HepsiniKapat(saclar, saclar.size());
  if (erkek)
    Goster(erkekNormal, true);
  else if (sacRengi == "Yesil")
    Goster(kadinYesil, true);
  else if (sacRengi == "Normal")
    Goster(kadinNormal, true);
}

plat::MaterialPtr OyuncuArayuz::TablodanMateryal(plat::Scene* s, const std::vector<std::string>& tablo, int m) {
  // With a table of three names, 0 to 2 are looked up, while -1 and 3 return null without touching
  // the library.
  if (!s || m < 0 || static_cast<std::size_t>(m) >= tablo.size()) return nullptr;
  return s->Service<plat::MaterialLibrary>().Get(tablo[static_cast<std::size_t>(m)]);
}

}  // namespace game
