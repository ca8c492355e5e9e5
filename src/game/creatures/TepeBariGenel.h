#pragma once
#include "platform/core/Component.h"

namespace plat {
class Image;
}

namespace game {

// The overhead bar's script on every creature's and fighter's bar: the parts of the bar, and its
// death look.
class TepeBariGenel : public plat::Component {
  PLAT_COMPONENT(TepeBariGenel)

 public:
  void Fields(plat::FieldVisitor& f) override;

  // Background image off; level display, icon row, health text and fill off. The frame stays,
  // and nothing undoes it.
  void OlumModu();

  plat::Object* DonmaIkon = nullptr;
  plat::Object* ZehirlenmeIkon = nullptr;
  plat::Object* YavaslamaIkon = nullptr;
  plat::Image* saglikArkaPlan = nullptr;
  plat::Object* seviyeGostergesi = nullptr;
  plat::Object* ustIkonlar = nullptr;
  plat::Object* saglikMetin = nullptr;
  plat::Object* fill = nullptr;
};

}  // namespace game
