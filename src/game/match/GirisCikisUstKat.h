#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace plat {
class Collider;
}

namespace game {

// The upper floor of a two-storey house, on the house's `evOrta` with a trigger volume. It keeps
// what stands on it in six lists and hides or shows them, one kind per frame, while the player is
// elsewhere in the house; the player's own arrival and departure also switch the floor's parts.
class GirisCikisUstKat : public plat::Component {
  PLAT_COMPONENT(GirisCikisUstKat)

 public:
  void OnTriggerEnter(plat::Collider& other) override;
  void OnTriggerExit(plat::Collider& other) override;

  // Begin the hide walk or the show walk; a walk still running is stopped first.
  void IcindekileriGizle();
  void IcindekileriGoster();
  // A pickup taken inside the floor leaves its list.
  void ListedenPowerUpSil(plat::Object* silinecek);

  // The walk: `katGizli` at once, then creatures, chickens, dogs, rival fighters, pickups and
  // ground equipment on the six following frames, each list pruned just before it is walked.
  plat::Routine IcindekileriGez(bool gizle);
  // The floor's own parts, switched as the player reaches the floor (`giris`) or leaves it.
  void KatParcalariniDegistir(bool giris);

  std::vector<plat::Ref<plat::Object>> icindekiYaratiklar;
  std::vector<plat::Ref<plat::Object>> icindekiTabuklar;
  std::vector<plat::Ref<plat::Object>> icindekiKopekler;
  std::vector<plat::Ref<plat::Object>> icindekiDusmanKarakterler;
  std::vector<plat::Ref<plat::Object>> icindekiPowerUplar;
  std::vector<plat::Ref<plat::Object>> icindekiLootlar;
  bool katGizli = false;
  plat::RoutineHandle gizlemeRutin;
  plat::RoutineHandle gostermeRutin;

 private:
  void KategoriGez(int kategori, bool gizle);
};

}  // namespace game
