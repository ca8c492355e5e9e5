#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace plat {
class Collider;
class MeshRenderer;
}

namespace game {

class GirisCikisUstKat;
class PowerUpDondurme;

// A pickup (tagged "PowerUp", with a trigger): an experience, gold, crystal or health orb that a
// dying creature drops from the match's pools. After its drop flight has landed it is drawn
// towards a living fighter or a chicken close by, and collected on contact.
class PowerUpKontrol : public plat::Component {
  PLAT_COMPONENT(PowerUpKontrol)

 public:
  static constexpr float kTaramaAraligi = 0.3f;
  static constexpr float kSavasciMesafesi = 5.f;
  static constexpr float kYukseklikFarki = 2.f;
  static constexpr float kTabukMesafesi = 3.f;
  static constexpr float kCekimHizi = 10.f;
  static constexpr float kHedefYukseltme = 0.4f;

  void Fields(plat::FieldVisitor& f) override;

  // A new use: no target, not landed; the spin check and the magnet start again.
  void OnEnable() override;
  // The pull towards the magnet's target.
  void Update() override;
  // The collection.
  void OnTriggerEnter(plat::Collider& other) override;

  // Both act only on a change.
  void MeshleriGizle();
  void MeshleriGoster();
  void icindeOlduguKatAta(GirisCikisUstKat* icindeOlunan);

  plat::Routine YakinRakipTara();
  plat::Routine DondurmeAcKapaKontrol();

  int miktar = 0;
  bool saglik = false;
  bool xp = false;
  bool para = false;
  bool kristal = false;
  plat::Ref<GirisCikisUstKat> icindeOlduguUstKat;
  // The four fighters, the player's first.
  std::vector<plat::Ref<plat::Object>> oyuncular;
  std::vector<plat::Ref<plat::Object>> tabuklar;
  bool yakinRakipVar = false;
  plat::Ref<plat::Object> yakinRakip;
  PowerUpDondurme* dondurmeScript = nullptr;
  plat::RoutineHandle yakinRakipTaramaRutin;
  // The drop flight has landed; only then does the magnet draw it.
  bool dusmeTamamlandi = false;
  bool meshlerGizli = false;
  plat::RoutineHandle donmeAcKapatRutin;
  plat::Object* gizlenecekParticle = nullptr;
  plat::MeshRenderer* gizlenecekMesh = nullptr;

 private:
  std::vector<plat::Object*> tabukArama_;  // reused by each rebuild of `tabuklar`
};

}  // namespace game
