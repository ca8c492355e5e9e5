#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace plat {
class Collider;
}

namespace game {

class OyunYonetimi;
class PowerUpDondurme;

// A piece of ground equipment (tagged "Loot", with a trigger): a weapon, ammunition, a bag, armour
// or a hat, or a health pack. A fighter takes it by walking into it; the fighter decides whether
// it takes the piece and switches it off when it does.
class LootKontrol : public plat::Component {
  PLAT_COMPONENT(LootKontrol)

 public:
  void Fields(plat::FieldVisitor& f) override;

  // A health pack restarts its spin check.
  void OnEnable() override;
  void OnTriggerEnter(plat::Collider& other) override;

  // A taken tent health pack goes back to its pool: off, then out of its tent.
  void HavuzModu();
  // Any other taken health pack: out of its parent, then off.
  void YokOl();
  // Both act on every call.
  void MeshleriGizle();
  void MeshleriGoster();
  void TamsayiBelirle(int deger) { tamSayi1 = deger; }
  plat::Routine DondurmeAcKapaKontrol();

  // Rounds of ammunition or grenades handed over with the piece.
  int tamSayi1 = 3;
  // Outgrown: the clean-up has marked it of no more use; it then shows the outgrown base effect.
  bool gereksiz = false;
  bool cadirSagligi = false;
  // 0 weapon, 1 ammunition, 2 bag, 3 armour, 4 health.
  int lootSinif = 0;
  plat::Object* parlaklikEfekt = nullptr;
  plat::Object* gereksizAltlikEfekt = nullptr;
  // The child holding the model as its first child; the model's name tells the kind.
  plat::Object* lootAtac = nullptr;
  bool saglikLootu = false;
  plat::Ref<plat::Object> oyuncukarakter;
  PowerUpDondurme* dondurmeScript = nullptr;
  bool efektKapali = false;
  plat::RoutineHandle donmeAcKapatRutin;
  bool destekLootu = false;
  OyunYonetimi* oyunYonetimiScript = nullptr;

 private:
  plat::Object* KullanilanEfekt() const { return gereksiz ? gereksizAltlikEfekt : parlaklikEfekt; }
};

}  // namespace game
