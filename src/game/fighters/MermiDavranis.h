#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace plat {
class AudioSource;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
}  // namespace plat

namespace game {

// The one projectile of the game, fired by fighters and creatures alike: plain and homing shots,
// the spinning saw, the flame held by its creature, the object falling from the sky onto its
// ground marker and the bouncing skull. It moves its object every frame, ends by time or range,
// deals its damage by the tag of what its trigger touches and goes back to its owner's pool by
// switching its object off; it is never destroyed.
class MermiDavranis : public plat::Component {
  PLAT_COMPONENT(MermiDavranis)

 public:
  void Fields(plat::FieldVisitor& f) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(plat::Collider& c) override;

  void KuruKafaGucRutiniBaslat();
  void kendiniImhaEt(bool carpmaEfektli);
  void MeshleriGizle();
  void MeshleriGoster();

  // ===== Fields, in their declared order =====
  bool ikinciMermi = false;
  float mermiHiz = 0.f;
  float itmeGucu = 0.f;
  float kritikSansi = 0.f;
  float dondurmaSansi = 0.f;
  float zehirMiktari = 0.f;
  bool alev = false;
  bool gudumlu = false;
  plat::Object* takipEdilecek = nullptr;
  float mermiHasar = 0.f;
  float yavaslatmaMiktari = 0.f;
  std::string atesleyenIsim;
  plat::Object* atesleyenNesne = nullptr;
  plat::ParticleSystem* particle = nullptr;  // template
  plat::Object* carpmaEfekti = nullptr;      // template
  plat::Object* carpmaEfektiOlusturulan = nullptr;
  plat::ParticleSystem* carpmaEfektiParticle = nullptr;
  float imhaZamani = 0.f;
  plat::Object* muzzle = nullptr;
  plat::ParticleSystem* muzzleParticle = nullptr;
  plat::TrailRenderer* mermiTrail = nullptr;  // template
  std::string silahTuru;
  bool efektAcik = false;
  plat::Object* goktenDecali = nullptr;
  float hasarYaricapi = 0.f;
  bool meshlerGizli = false;
  plat::Vector3 baslangicNoktasi{0.f};
  float menzil = 0.f;
  bool spiral = false;
  bool kurukafa = false;  // template
  bool testere = false;
  bool sesCal = false;
  plat::RoutineHandle kuruKafaRutin, kuruKafaImhaRutin;
  plat::AudioSource* kuruKafaZiplamaSes = nullptr;
  plat::Rigidbody* rb = nullptr;
  plat::Object* kuruKafaZiplamaEfekt = nullptr;
  plat::ParticleSystem* kuruKafaZiplamaParticle = nullptr;

  // The contacts that dealt damage (tests and the run report read it).
  int isabetSayisi = 0;

 private:
  plat::Routine KuruKafaZipla();
  plat::Routine KuruKafaYakinlikKontrolu();
  std::vector<plat::Object*> bulunanlar_;  // kept between area hits: an area hit allocates nothing
};

// Clears the trail of its object each time the object is switched on.
class MermiTrailPlugIn : public plat::Component {
  PLAT_COMPONENT(MermiTrailPlugIn)

 public:
  void Fields(plat::FieldVisitor& f) override;
  void Awake() override;
  void OnEnable() override;

  plat::TrailRenderer* trailRenderer = nullptr;
};

}  // namespace game
