#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace plat {
class Object;
class Scene;
}

namespace game {

class ArayuzYonetim;
struct Karakter;

// The outfit of one character model: the menu's avatar, the loading screen's four avatars and the
// match's fighters all carry it. It lists the worn things the model holds (held weapons, hats,
// hair, bags, men's and women's armour, the short hair shown under a hat) and remembers which
// character was drawn on it, so the dressing code can put items on and take them off.
class OyuncuArayuz : public plat::Component {
  PLAT_COMPONENT(OyuncuArayuz)

 public:
  // Held weapons: 0 the axe, 1 to 6 the weapons of items 27 to 32, 7 the grenade.
  std::vector<plat::Object*> AvatarSilahlari;
  std::vector<plat::Object*> AvatarSapkalari;  // items 33 to 35
  std::vector<plat::Object*> AvatarSaclari;    // every hair object of the model
  std::vector<plat::Object*> AvatarCantalari;  // items 39 to 41
  std::vector<plat::Object*> AvatarZirhlariErkek;  // items 36 to 38, male body
  std::vector<plat::Object*> AvatarZirhlariKadin;  // items 36 to 38, female body
  plat::Object* erkekSapkaAltiSacNormal = nullptr;
  plat::Object* kadinSapkaAltiSacNormal = nullptr;
  plat::Object* kadinSapkaAltiSacYesil = nullptr;

  // Set by the drawing of a character.
  bool erkek = false;
  bool saciVar = false;
  plat::Object* sac = nullptr;
  std::string sacRengi = "Normal";
  int karakterNo = 0;
  ArayuzYonetim* arayuzScript = nullptr;

  void Fields(plat::FieldVisitor& f) override;

  // ---- Outfit operations ----
  // `acilacakGO` and everything under it switched on.
  void AltOgeleriyleAc(plat::Object* acilacakGO);
  void ElindekiSilahlariTemizle();
  void SapkalariTemizle();
  // Every hair off, then the short hair that fits under a hat on.
  void SaciSil();
  // The drawn character's own hair back on, when it has hair.
  void SaciEkle();
  void ZirhlariTemizle();
  void CantalariTemizle();
  void CantaAc(int cantaNo);
  // Armour `zirhNum` of the model's sex on, its skinned mesh in `materyal`.
  void ZirhAc(int zirhNum, plat::MaterialPtr materyal);

  // ---- Drawing a character onto a model (the menu's and the match's drawing share these) ----
  // The markers of the things a model holds but does not wear from the start.
  static constexpr std::array<std::string_view, 3> kMenuIsaretleri = {"_Attach_", "_Wep_", "_Bag_"};
  static constexpr std::array<std::string_view, 3> kMacIsaretleri = {"_Attach_", "_PickUp_", "_Wep_"};
  // `o` and all of its descendants switched on (or off); null is ignored.
  static void AltAgaciAc(plat::Object* o, bool acik);
  // The skeleton: `kok` and every object under it on, except those whose name contains one of
  // `isaretler` (their own descendants are looked at one by one).
  static void GovdeAc(plat::Object* kok, std::span<const std::string_view> isaretler);
  // The character's body, the first object of the model named with its `mesh_isim`, on with every
  // part below it; its skinned mesh takes `grup0` or `grup1` by the character's material group (another group, or a
  // null material, keeps what it has). Returns the body, or null when the model has none.
  static plat::Object* GovdeModeliAc(plat::Object* model, const Karakter& k, const plat::MaterialPtr& grup0,
                                     const plat::MaterialPtr& grup1);
  // `saclar` off, then the short hair that fits under a hat on: the man's, or the woman's of
  // her hair colour ("Yesil" or "Normal"; another colour shows none). The fighter's hat pickup
  // uses it too.
  static void SapkaAltiSacGoster(const std::vector<plat::Object*>& saclar, bool erkek, std::string_view sacRengi,
                                 plat::Object* erkekNormal, plat::Object* kadinNormal, plat::Object* kadinYesil);
  // Entry `m` of a table of the scene's material names, or null outside the table.
  static plat::MaterialPtr TablodanMateryal(plat::Scene* s, const std::vector<std::string>& tablo, int m);

 private:
  std::vector<plat::Object*>& CinsiyetZirhlari() { return erkek ? AvatarZirhlariErkek : AvatarZirhlariKadin; }
};

}  // namespace game
