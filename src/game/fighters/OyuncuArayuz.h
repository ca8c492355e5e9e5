#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace plat {
class Material;
class Object;
}

namespace game {

// A fighter's worn-item models: bags, hats and the men's and women's armour, each list holding
// the objects whose renderers wear the fighter's outfit and skin material.
class OyuncuArayuz : public plat::Component {
  PLAT_COMPONENT(OyuncuArayuz)

 public:
  std::vector<plat::Object*> AvatarCantalari;
  std::vector<plat::Object*> AvatarSapkalari;
  std::vector<plat::Object*> AvatarZirhlariErkek;
  std::vector<plat::Object*> AvatarZirhlariKadin;

  void Fields(plat::FieldVisitor& f) override {
    f("AvatarCantalari", AvatarCantalari);
    f("AvatarSapkalari", AvatarSapkalari);
    f("AvatarZirhlariErkek", AvatarZirhlariErkek);
    f("AvatarZirhlariKadin", AvatarZirhlariKadin);
    OutfitAlanlari(f);
  }

  // ---- Outfit operations the inventory dresses an avatar with (pending: the avatar's code
  // brings them, with the fields AvatarCiz sets) ----
  std::vector<plat::Object*> AvatarSilahlari;  // held: 0 axe, 1 to 6 items 27 to 32, 7 grenade
  std::vector<plat::Object*> AvatarSaclari;
  plat::Object* erkekSapkaAltiSacNormal = nullptr;
  plat::Object* kadinSapkaAltiSacNormal = nullptr;
  plat::Object* kadinSapkaAltiSacYesil = nullptr;
  bool erkek = false;
  bool saciVar = false;
  plat::Object* sac = nullptr;
  std::string sacRengi = "Normal";
  void OutfitAlanlari(plat::FieldVisitor& f);
  void AltOgeleriyleAc(plat::Object* acilacakGO);
  void ElindekiSilahlariTemizle();
  void SapkalariTemizle();
  void SaciSil();
  void SaciEkle();
  void ZirhlariTemizle();
  void CantalariTemizle();
  void CantaAc(int cantaNo);
  void ZirhAc(int zirhNum, const std::shared_ptr<plat::Material>& materyal);
};

}  // namespace game
