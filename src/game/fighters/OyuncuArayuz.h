#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace plat {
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
  }
};

}  // namespace game
