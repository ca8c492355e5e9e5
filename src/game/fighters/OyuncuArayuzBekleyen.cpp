// Pending: the outfit operations as the inventory needs them, until the avatar's code brings
// its own.
#include "game/fighters/OyuncuArayuz.h"

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {

// The null test lives here, so the callers can pass empty slots and unset fields as they are.
void Ac(plat::Object* o, bool acik) {
  if (o) o->SetActive(acik);
}

// Closes at most the first three entries; a shorter list ends the loop early and later entries
// keep their state.
void IlkUcunuKapat(const std::vector<plat::Object*>& l) {
  for (std::size_t i = 0; i < 3 && i < l.size(); ++i) Ac(l[i], false);
}

}  // namespace

// Hats, bags and both armour lists are not passed to the visitor here.
void OyuncuArayuz::OutfitAlanlari(plat::FieldVisitor& f) {
  f("AvatarSilahlari", AvatarSilahlari);
  f("AvatarSaclari", AvatarSaclari);
  f("erkekSapkaAltiSacNormal", erkekSapkaAltiSacNormal);
  f("kadinSapkaAltiSacNormal", kadinSapkaAltiSacNormal);
  f("kadinSapkaAltiSacYesil", kadinSapkaAltiSacYesil);
}

// Recurses through the children, parent first; the null test covers the first call as well as
// empty children.
void OyuncuArayuz::AltOgeleriyleAc(plat::Object* acilacakGO) {
  if (!acilacakGO) return;
  acilacakGO->SetActive(true);
  for (plat::Object* c : acilacakGO->children()) AltOgeleriyleAc(c);
}

void OyuncuArayuz::ElindekiSilahlariTemizle() {
  for (plat::Object* o : AvatarSilahlari) Ac(o, false);
}

void OyuncuArayuz::SapkalariTemizle() {
  for (plat::Object* o : AvatarSapkalari) Ac(o, false);
}

void OyuncuArayuz::SaciSil() {
  // All hair goes off before the short one comes on, so a short hair that is also in this list
  // ends up visible. A woman's colour other than the two named shows none.
  for (plat::Object* o : AvatarSaclari) Ac(o, false);
  if (erkek)
    Ac(erkekSapkaAltiSacNormal, true);
  else if (sacRengi == "Yesil")
    Ac(kadinSapkaAltiSacYesil, true);
  else if (sacRengi == "Normal")
    Ac(kadinSapkaAltiSacNormal, true);
}

void OyuncuArayuz::SaciEkle() {
  if (saciVar) Ac(sac, true);
}

// Works on the list chosen by `erkek` at the time of the call; the other sex's armour is not
// touched.
void OyuncuArayuz::ZirhlariTemizle() { IlkUcunuKapat(erkek ? AvatarZirhlariErkek : AvatarZirhlariKadin); }

void OyuncuArayuz::CantalariTemizle() { IlkUcunuKapat(AvatarCantalari); }

void OyuncuArayuz::CantaAc(int cantaNo) {
  if (cantaNo >= 0 && static_cast<std::size_t>(cantaNo) < AvatarCantalari.size())
    Ac(AvatarCantalari[static_cast<std::size_t>(cantaNo)], true);
}

void OyuncuArayuz::ZirhAc(int zirhNum, const std::shared_ptr<plat::Material>& materyal) {
  const auto& l = erkek ? AvatarZirhlariErkek : AvatarZirhlariKadin;
  // Tests the index before reading the slot, so a bad number or an empty slot changes nothing.
  if (zirhNum < 0 || static_cast<std::size_t>(zirhNum) >= l.size() || !l[static_cast<std::size_t>(zirhNum)]) return;
  plat::Object* o = l[static_cast<std::size_t>(zirhNum)];
  o->SetActive(true);
  // The armour is already on at this point; without a renderer or a material it keeps its present
  // look.
  if (auto* r = o->GetComponent<plat::Renderer>(); r && materyal) r->SetSharedMaterial(materyal);
}

}  // namespace game
