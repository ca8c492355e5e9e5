#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Overlay.h"
#include "platform/routine/Routine.h"

namespace plat {
class Animator;
class Object;
}

namespace game {

// The menu dog's animation controller: it turns keys and the menu dog's requests (sit, sleep,
// action 4) into animator parameters every frame, runs timed actions, places the effects of
// actions 8 to 10 and draws a key help when `DisplayUI` is on.
class VANTOR_DogAnimationController : public plat::Component {
  PLAT_COMPONENT(VANTOR_DogAnimationController)

 public:
  static constexpr int kTusSayisi = 27;

  plat::Animator* dogAnim = nullptr;
  plat::KeyCode Attack = plat::KeyCode::Mouse0;
  plat::KeyCode secondAttack = plat::KeyCode::Mouse1;
  plat::KeyCode forward = plat::KeyCode::W;
  plat::KeyCode backward = plat::KeyCode::S;
  plat::KeyCode left = plat::KeyCode::A;
  plat::KeyCode right = plat::KeyCode::D;
  plat::KeyCode action = plat::KeyCode::F;
  plat::KeyCode jump = plat::KeyCode::Space;
  plat::KeyCode run = plat::KeyCode::LeftShift;
  plat::KeyCode sit = plat::KeyCode::LeftControl;
  plat::KeyCode sleep = plat::KeyCode::Q;
  plat::KeyCode ExitPlaymode = plat::KeyCode::Escape;
  plat::KeyCode Death = plat::KeyCode::X;
  plat::KeyCode Reset = plat::KeyCode::R;
  plat::KeyCode action1 = plat::KeyCode::Alpha1;
  plat::KeyCode action2 = plat::KeyCode::Alpha2;
  plat::KeyCode action3 = plat::KeyCode::Alpha3;
  plat::KeyCode action4 = plat::KeyCode::Alpha4;
  plat::KeyCode action5 = plat::KeyCode::Alpha5;
  plat::KeyCode action6 = plat::KeyCode::Alpha6;
  plat::KeyCode action7 = plat::KeyCode::Alpha7;
  plat::KeyCode action8 = plat::KeyCode::Alpha8;
  plat::KeyCode action9 = plat::KeyCode::Alpha9;
  plat::KeyCode action10 = plat::KeyCode::Alpha0;
  plat::KeyCode action11 = plat::KeyCode::F1;
  plat::KeyCode action12 = plat::KeyCode::F2;
  plat::KeyCode action13 = plat::KeyCode::F3;

  bool DisplayUI = true;
  int countDown = 1;  // seconds an action lasts
  float acceleration = 1.f;
  float decelleration = 1.f;
  float maxWalk = 0.5f;
  float maxRun = 1.f;
  float w_movement = 0.f;
  float currentSpeed = 0.f;
  bool Sit_b = false;
  bool Sleep_b = false;
  bool sitPressed = false;
  bool sleepPressed = false;
  bool a4Pressed = false;
  bool dogActionEnabled = false;
  plat::Object* poopFX = nullptr;  // effect templates
  plat::Object* peeFX = nullptr;
  plat::Object* waterFX = nullptr;
  plat::Object* fxTransform = nullptr;
  plat::Object* fxTail = nullptr;
  plat::OverlayStyle guiStyle;

  // The 27 keys in key-help order and their labels, built on the first frame.
  static inline std::array<plat::KeyCode, kTusSayisi> dogKeyCodes{};
  static inline std::array<std::string, kTusSayisi> dogLabels{};

  void Fields(plat::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Action 4 waits for a running action (through a4Pressed); any other starts at once.
  void AksiyonBaslat(int aksiyonTipi);
  void uyku() { sleepPressed = true; }
  void otur() { sitPressed = true; }
  plat::Routine DogActions(int actionType);

 private:
  // Starts action `no` from a key, with its effect for actions 8 to 10.
  void TusAksiyonu(int no);
  void EfektKoy(int no);
};

}  // namespace game
