#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace plat {
class AudioSource;
class ParticleSystem;
class Renderer;
}  // namespace plat

namespace game {

// A hand grenade of a fighter's pool, or a creature's bomb: it flies a ballistic arc to `Target`,
// explodes on the first obstacle, at the end of its flight or once it is too far from where its
// thrower stood, and hurts what stands within `etkiYaricapi` with a linear fall-off.
//
// The flight is stepped once a rendered frame in "flight units" (game time x 1.3); a look-ahead
// line from a point a little ahead of the grenade back to the last tested point is its obstacle
// test, with trigger colliders ignored (doors, tents, pickups and bullets in flight are triggers).
class ElBombasi : public plat::Component {
  PLAT_COMPONENT(ElBombasi)

 public:
  static constexpr float kZamanCarpani = 1.3f;  // flight units per second of game time

  void Fields(plat::FieldVisitor& f) override;

  // Creation: the transforms and the rotation restored at every throw.
  void Awake() override;
  // The range guard.
  void Update() override;

  // Starts (or restarts) the flight toward `Target`.
  void SimulasyonuBaslat();
  // A creature's bomb grows in its hand until its x scale reaches 1.
  void BuyutmeyiBaslat();
  void patla();
  void MeshleriGizle();
  void MeshleriGoster();

  // Whether the flight routine runs.
  bool Ucuyor() const { return simulasyonRutin.IsRunning(); }

  // ===== Fields, in their declared order =====
  plat::Vector3 Target{0.f};
  float firingAngle = 40.f;
  float gravity = 9.8f;
  float itmeGucu = 0.f, yavaslatmaMiktari = 0.f, kritikSansi = 0.f, dondurmaSansi = 0.f, zehirMiktari = 0.f;
  plat::Transform* Projectile = nullptr;
  plat::Transform* myTransform = nullptr;
  plat::Object* efektOrnek = nullptr;  // template
  plat::Object* efekt = nullptr;       // the pool owner's copy
  plat::ParticleSystem* efektParticle = nullptr;
  float etkiYaricapi = 0.f;
  float bombaHasar = 0.f;
  plat::Object* bombayiAtan = nullptr;
  plat::Quaternion ilkRotasyon = plat::kQuaternionIdentity;
  bool efektAcik = false;
  std::vector<plat::Object*> dusmanlar = std::vector<plat::Object*>(3, nullptr);
  std::vector<plat::Renderer*> renderers;  // template
  plat::ParticleSystem* particle = nullptr;  // template
  bool meshlerGizli = false;
  plat::Vector3 baslangicNoktasi{0.f};
  float menzil = 0.f;
  bool yaratikBombasi = false;
  std::vector<plat::Object*> yaratiklar;
  plat::AudioSource* patlamaEfektSes = nullptr;

  plat::RoutineHandle simulasyonRutin;
  plat::RoutineHandle buyutmeRutin;

 private:
  plat::Routine AtisSimulasyonu();
  plat::Routine Buyutme();
  // The damage and direction for one victim, or false when it stands beyond the blast.
  bool Etki(plat::Object* kurban, float& hasar, plat::Vector3& yon) const;
  std::vector<plat::Object*> bulunanlar_;  // kept between blasts: a blast allocates nothing
};

}  // namespace game
