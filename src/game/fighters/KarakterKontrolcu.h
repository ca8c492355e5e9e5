#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace plat {
class Object;
}

namespace game {

class OyunYonetimi;

// The controller of one fighter: the player's "OyuncuKarakter" or a rival "DusmanKarakter1" to
// "DusmanKarakter3". This holds what the match controller already talks to; the fighter's own
// behaviour grows here with the fighter issues.
class KarakterKontrolcu : public plat::Component {
  PLAT_COMPONENT(KarakterKontrolcu)

 public:
  void Fields(plat::FieldVisitor& f) override;

  // The fighter plays its sounds only while this is set; the match writes it from the stored
  // "Efektler" and from its effects toggle.
  bool efektAcik = false;
  // Scene values: set on the player's fighter only, and on the three rivals only.
  bool gercekOyuncu = false;
  bool yapayZeka = false;

  // A rival's speed easing, started by the match's late start (not in a boss match).
  void HizKolaylastirmaCalistir();
  plat::Routine YapayZekaHizKolaylastirma();
  plat::RoutineHandle hizKolaylastirmaRutin;

  // ---- Ground equipment and pickups (KarakterKontrolcuLoot.cpp) ----
  // Takes one piece of ground equipment, or a start piece by name; nothing while dead.
  void lootAl(plat::Object* loot, int tamsayi1, bool baslangicLootu, const std::string& baslangicLootIsim);
  // Collects a pickup of one kind, the first set of experience, health, gold, crystal.
  void PowerUpAl(bool sglk, bool xp, bool para, bool kristal, int miktar, plat::Object* powerUp);
  bool olu = false;
  float maxSaglik = 0.f;
  float saglik = 0.f;
  int varolanXp = 0;
  float xpLootKatsayisi = 1.f;
  int toplananPara = 0;
  int toplananKristal = 0;
  OyunYonetimi* oyunYonetimiScript = nullptr;
  // ---- end of ground equipment and pickups ----
};

}  // namespace game
