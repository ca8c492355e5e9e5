#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace plat {
class Object;
}

namespace game {

// The claim button of a quest box: the box that owns it says which quest (a type, or 1000 / 2000
// for a list's bonus) of which list ("Gunluk", "Haftalik") it pays.
class GorevlerOdulAlButon : public plat::Component {
  PLAT_COMPONENT(GorevlerOdulAlButon)

 public:
  int gorevNum = 0;
  std::string gunlukHaftalikAylik;

  void Fields(plat::FieldVisitor& f) override {
    f("gorevNum", gorevNum);
    f("gunlukHaftalikAylik", gunlukHaftalikAylik);
  }

  // The click: the menu controller pays the claim.
  void tiklandi();
  // The press: the claim sound, 1 the big one, 0 the small one (while sound effects are on).
  void basildi(int buyukluk);
  // The first of `nesne` and its descendants (inactive ones too) whose name contains `isim`.
  static plat::Object* baskasindaBulIceren(plat::Object* nesne, std::string_view isim);
};

}  // namespace game
