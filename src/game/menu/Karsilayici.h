#pragma once
#include <string>

#include "platform/core/Component.h"

namespace game {

// A boot loader: warms the shaders up, shows the loading text and loads the menu, which replaces
// the boot scene as soon as it is ready.
class Karsilayici : public plat::Component {
  PLAT_COMPONENT(Karsilayici)
 public:
  std::string yuklenecekShaderKoleksiyonu;
  plat::Object* loadingMetni = nullptr;

  void Fields(plat::FieldVisitor& f) override {
    f("yuklenecekShaderKoleksiyonu", yuklenecekShaderKoleksiyonu);
    f("loadingMetni", loadingMetni);
  }
  void Start() override;
};

}  // namespace game
