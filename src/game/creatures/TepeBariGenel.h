#pragma once
#include "platform/core/Component.h"

namespace plat {
class Image;
}

namespace game {

// The overhead bar of a creature or fighter: the parts the creature and fighter code reach
// (status icons, background, level display, icon row, health text, fill) and the death look.
class TepeBariGenel : public plat::Component {
  PLAT_COMPONENT(TepeBariGenel)

 public:
  void Fields(plat::FieldVisitor& f) override;
  // The bar's death look: only its frame stays. Never undone.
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
