#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace plat {
class Object;
}

namespace game {

class ArayuzYonetim;
class VANTOR_DogAnimationController;

// The menu's dog: its models, helmets and armour by dog number (switched by the dog drawing), the
// idle routine of the showcase dog and the animation events that bark and dig.
class KopekArayuz : public plat::Component {
  PLAT_COMPONENT(KopekArayuz)

 public:
  bool asKopek = false;  // runs the idle routine
  VANTOR_DogAnimationController* animasyonScript = nullptr;
  ArayuzYonetim* arayuzScript = nullptr;
  plat::Vector3 baslangicPozisyonu{0.f};
  std::vector<plat::Object*> meshler;
  std::vector<plat::Object*> basliklar;
  std::vector<plat::Object*> zirhlar;
  plat::RoutineHandle rastgeleAnimasyonRutin;

  void Fields(plat::FieldVisitor& f) override;
  void Start() override;
  void OnEnable() override;

  // Every 6 to 10 s one of five idle behaviours: bark, dig, howl, a nap or a sit.
  plat::Routine rastgeleAnimasyon();
  // Animation events.
  void KopekHavla();
  void KopekKazma();
  void KopekUluma();

 private:
  void Bul();
};

}  // namespace game
