#pragma once
#include "platform/core/Math.h"

#include "platform/core/Component.h"

namespace plat {
class Rigidbody;
}

namespace game {

// The climbing aid on a ladder or ramp of the map: for a short while after the configured
// object touches it, it pulls that body toward its centre line (along x, or along z when turned
// by 90 degrees), so the player climbs straight.
class TirmanmaOrtalayici : public plat::Component {
  PLAT_COMPONENT(TirmanmaOrtalayici)

 public:
  void Fields(plat::FieldVisitor& f) override {
    f("doksanDerece", doksanDerece);
    f("oyuncu", oyuncu);
    f("kuvvetUygulanmaSuresi", kuvvetUygulanmaSuresi);
  }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(plat::Collider& other) override;
  void OnTriggerExit(plat::Collider& other) override;
  void OnCollisionEnter(const plat::Collision& c) override;
  void OnCollisionExit(const plat::Collision& c) override;

  bool doksanDerece = false;
  plat::Object* oyuncu = nullptr;
  plat::Rigidbody* oyuncuRigidBody = nullptr;
  float kuvvetUygulanmaSuresi = 1.f;
  float iptalZamani = 0.f;
  bool oyuncuGirdi = false;
  float ortayaMesafe = 0.f;
  plat::Vector3 ortayaYonDeltaTimeli{0.f};

 private:
  void Girdi(plat::Object* o);
  void Cikti(plat::Object* o);
};

}  // namespace game
