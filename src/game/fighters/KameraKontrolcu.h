#pragma once
#include "platform/core/Math.h"

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace plat {
class Camera;
class Object;
}  // namespace plat

namespace game {

// The match camera: follows `player` from above at a tilted (45 degrees) or upright (60 degrees)
// angle and zooms its field of view by the held weapon. The match writes `varsayilanSize` at its
// creation and points `player` at a dying boss.
class KameraKontrolcu : public plat::Component {
  PLAT_COMPONENT(KameraKontrolcu)

 public:
  static constexpr float kZoomSuresi = 0.5f;

  void Fields(plat::FieldVisitor& f) override {
    f("varsayilanSize", varsayilanSize);
    f("maximumSize", maximumSize);
    f("player", player);
  }

  void Start() override;
  void LateUpdate() override;

  // The per-frame follow step.
  void PozisyonGuncelle();
  void KameraDiklikDegistir(bool dikAci);
  // Zooms to `yeniSize` x `varsayilanSize` (capped at `maximumSize`) over half a second; a new
  // zoom replaces a running one.
  void KameraZoomla(float yeniSize);
  plat::Routine KameraZoomRutin(float yeniSize);

  plat::Object* player = nullptr;  // what the camera follows
  plat::Object* oyuncuTransform = nullptr;
  plat::Object* kameraTransform = nullptr;
  plat::Camera* kameraKomponenti = nullptr;
  float varsayilanSize = 19.f;
  float maximumSize = 45.f;
  plat::Vector3 offset{-15.f, 28.f, -15.f};
  plat::Vector3 orjinalOffsetEgik{-15.f, 28.f, -15.f};
  plat::Vector3 orjinalOffsetDik{-13.2f, 28.f, -13.2f};
  plat::Vector3 offsetFarkiMenzilEgik{0.f};
  plat::Vector3 offsetFarkiMenzilDik{5.f, 0.f, 5.f};
  plat::Vector3 offsetFarkiKameraAcisi{0.f};
  plat::Vector3 kameraAcisi{45.f, 45.f, 0.f};
  bool kameraDikDurumda = false;
  bool bitisZoomu = false;
  plat::RoutineHandle zoomRutin;
  plat::Vector3 velocity{0.f};     // nothing reads it
  plat::Vector3 offsetFarki{0.f};  // nothing reads it
};

}  // namespace game
