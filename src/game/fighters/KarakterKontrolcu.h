#pragma once
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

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
};

}  // namespace game
