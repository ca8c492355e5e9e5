#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace plat {
class Slider;
class Text;
}  // namespace plat

namespace game {

// A boot loader with a progress bar: the bar fills in steps that grow with the load's progress
// and the menu is let in once the bar is (almost) full.
class KarsilamaEkrani : public plat::Component {
  PLAT_COMPONENT(KarsilamaEkrani)
 public:
  plat::Slider* barSlider = nullptr;
  plat::Text* barMetin = nullptr;

  void Fields(plat::FieldVisitor& f) override {
    f("barSlider", barSlider);
    f("barMetin", barMetin);
  }
  void Start() override;
  plat::Routine SahneYukle(std::string sahneAdi);

 private:
  void BariGoster(float deger, int yuzde);
};

}  // namespace game
