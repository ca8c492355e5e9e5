/*
 * Turns input and outside requests into animator parameters once per frame. Update reads the keys,
 * moves w_movement towards a walk or run target, rotates the dog and uses up the sit, sleep and
 * action 4 flags that other code sets between frames. Timed actions run as routines that share
 * dogActionEnabled: it is set while an action lasts and makes the key path ignore new ones. Start
 * must run first, since it finds the animator and fills the key and label tables that LateUpdate
 * draws.
 */
#include "game/menu/VANTOR_DogAnimationController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"

namespace game {

using plat::Input;

void VANTOR_DogAnimationController::Fields(plat::FieldVisitor& f) {
  f("Attack", Attack);
  f("secondAttack", secondAttack);
  f("forward", forward);
  f("backward", backward);
  f("left", left);
  f("right", right);
  f("action", action);
  f("jump", jump);
  f("run", run);
  f("sit", sit);
  f("sleep", sleep);
  f("ExitPlaymode", ExitPlaymode);
  f("Death", Death);
  f("Reset", Reset);
  f("action1", action1);
  f("action2", action2);
  f("action3", action3);
  f("action4", action4);
  f("action5", action5);
  f("action6", action6);
  f("action7", action7);
  f("action8", action8);
  f("action9", action9);
  f("action10", action10);
  f("action11", action11);
  f("action12", action12);
  f("action13", action13);
  f("DisplayUI", DisplayUI);
  f("countDown", countDown);
  f("acceleration", acceleration);
  f("decelleration", decelleration);
  f("maxWalk", maxWalk);
  f("maxRun", maxRun);
  f("poopFX", poopFX);
  f("peeFX", peeFX);
  f("waterFX", waterFX);
  f("fxTransform", fxTransform);
  f("fxTail", fxTail);
}

void VANTOR_DogAnimationController::Start() {
  dogAnim = GetComponent<plat::Animator>();
  currentSpeed = 0.f;
  // Entry i here must match entry i of dogLabels, because the key help pairs them by index; a new
  // key needs a place in both and a larger kTusSayisi. The tables are static, so the instance that
  // started last decides what every instance shows.
  dogKeyCodes = {Attack,  secondAttack, forward, backward, left,    right,   action,   jump,     run,
                 sit,     sleep,        ExitPlaymode, Death, Reset,  action1, action2,  action3,  action4,
                 action5, action6,      action7, action8,  action9,  action10, action11, action12, action13};
  dogLabels = {"Attack: ",    "Second Attack: ", "Forward: ",    "Backward: ",   "Left: ",       "Right: ",
               "Action: ",    "Jump: ",          "Run: ",        "Sit: ",        "Sleep: ",      "Exit Playmode: ",
               "Death: ",     "Reset: ",         "Action 1: ",   "Action 2: ",   "Action 3: ",   "Action 4: ",
               "Action 5: ",  "Action 6: ",      "Action 7: ",   "Action 8: ",   "Action 9: ",   "Action 10: ",
               "Action 11: ", "Action 12: ",     "Action 13: "};
  guiStyle.fontSize = 18;
  guiStyle.textColor = {0.f, 0.f, 0.f, 1.f};
}

void VANTOR_DogAnimationController::AksiyonBaslat(int aksiyonTipi) {
  if (aksiyonTipi == 4)
    a4Pressed = true;
  else
    StartRoutine(DogActions(aksiyonTipi));
}

// Holds ActionType_int at the given type for countDown seconds, 1 by default, then returns it to 0
// and opens the gate for the next key action.
plat::Routine VANTOR_DogAnimationController::DogActions(int actionType) {
  dogActionEnabled = true;
  if (dogAnim) dogAnim->SetInteger("ActionType_int", actionType);
  co_await plat::WaitForSeconds(static_cast<float>(countDown));
  if (dogAnim) dogAnim->SetInteger("ActionType_int", 0);
  dogActionEnabled = false;
}

void VANTOR_DogAnimationController::Update() {
  plat::Animator* a = dogAnim;
  // Without an animator the whole frame is skipped, the exit key included, and pending sit, sleep
  // or action 4 requests stay set.
  if (!a) return;
  const float dt = plat::Time::deltaTime;

  // 1. Attacks.
  a->SetBool("AttackReady_b", Input::GetKey(Attack));
  a->SetInteger("AttackType_int", Input::GetKey(secondAttack) ? 2 : 0);
  // 2. The action key: a random action type.
  if (Input::GetKeyDown(action)) a->SetInteger("ActionType_int", plat::Random::Range(0, 13));
  // 3. Walking and running.
  const bool kos = Input::GetKey(run);
  // This is the target, not the actual speed: w_movement moves towards it over time and is what
  // the animator receives as Movement_f.
  currentSpeed = kos ? maxRun : maxWalk;
  if (Input::GetKey(forward)) {
    if (currentSpeed > w_movement) w_movement += dt * acceleration;
    // Letting go of run while still moving forward slows the dog gradually: with the default
    // rates, going from 1.0 down to the 0.5 walk limit takes about half a second.
    if (!kos && w_movement > currentSpeed) w_movement -= dt * decelleration;
  } else if (w_movement > 0.f) {
    w_movement -= dt * decelleration;
  }
  // 4. Turning.
  const auto don = [&](float yon, int yerindeAci) {
    // Walking near 0.5 turns the dog 45 degrees per second, so a quarter turn takes 2 s; above
    // 0.75 it turns 65 per second. Below 0.25 the transform is left alone and the animator gets
    // the turn angle instead.
    if (w_movement > 0.25f && w_movement < 0.75f)
      transform().Rotate(plat::Vector3(0.f, yon * 45.f * dt, 0.f));
    else if (w_movement > 0.75f)
      transform().Rotate(plat::Vector3(0.f, yon * 65.f * dt, 0.f));
    else if (w_movement < 0.25f)
      a->SetInteger("TurnAngle_int", yerindeAci);
  };
  // Left wins when both sides are held, and backward counts only when neither is.
  if (Input::GetKey(left))
    don(-1.f, -90);
  else if (Input::GetKey(right))
    don(1.f, 90);
  else
    a->SetInteger("TurnAngle_int", Input::GetKey(backward) ? 180 : 0);
  // 5. The action key again: a random action.
  if (Input::GetKeyDown(action)) StartRoutine(DogActions(plat::Random::Range(1, 13)));
  // 6. Jump.
  if (Input::GetKeyDown(jump)) a->SetTrigger("Jump_tr");
  // 7. The menu dog's sit and sleep toggles.
  if (sitPressed) {
    // The request flips the state, so the same call both starts and ends a sit. Two requests
    // before one Update count as a single flip, because the flag holds no count.
    Sit_b = !Sit_b;
    a->SetBool("Sit_b", Sit_b);
    sitPressed = false;
  }
  if (sleepPressed) {
    Sleep_b = !Sleep_b;
    a->SetBool("Sleep_b", Sleep_b);
    sleepPressed = false;
  }
  // 8. Exit, death, rebind.
  if (Input::GetKeyDown(ExitPlaymode)) plat::Application::Quit(0);
  if (Input::GetKeyDown(Death)) a->SetBool("Death_b", true);
  if (Input::GetKeyDown(Reset)) {
    a->Rebind();
    a->Update(0.f);
  }
  // 9. Actions by key, and action 4 by request, while none runs.
  const plat::KeyCode tuslar[] = {action1, action2, action3};
  // A held key is enough: TusAksiyonu ignores it during a running action, so the action repeats
  // for as long as the key stays down.
  for (int i = 0; i < 3; ++i)
    if (Input::GetKey(tuslar[i])) TusAksiyonu(i + 1);
  // The request waits here until the running action ends; several requests made in the meantime
  // become one.
  if (a4Pressed && !dogActionEnabled) {
    a4Pressed = false;
    TusAksiyonu(4);
  }
  // Index 0 is action5, hence the offset of 5 below: action8 sits at index 3 and starts action 8.
  // The order of this list therefore matters.
  const plat::KeyCode sonrakiler[] = {action5, action6, action7, action8, action9, action10, action11, action12, action13};
  for (int i = 0; i < 9; ++i)
    if (Input::GetKey(sonrakiler[i])) TusAksiyonu(i + 5);
  // 10.
  a->SetTrigger("Blink_tr");
  a->SetFloat("Movement_f", w_movement);
}

void VANTOR_DogAnimationController::TusAksiyonu(int no) {
  // A key action that comes too early is dropped, not queued.
  if (dogActionEnabled) return;
  StartRoutine(DogActions(no));
  // A sitting dog still performs actions 8 to 10, but without their effects.
  if (no >= 8 && no <= 10 && !Sit_b) EfektKoy(no);
}

void VANTOR_DogAnimationController::EfektKoy(int no) {
  // The caller lets only 8, 9 and 10 through, so the last choice stands for 10.
  plat::Object* sablon = no == 8 ? peeFX : no == 9 ? poopFX : waterFX;
  plat::Scene* s = scene();
  if (!sablon || !fxTransform || !s) return;
  const plat::Vector3 kopek = transform().position();
  const plat::Vector3 nokta = fxTransform->transform().position();
  // Takes x from the dog, and height and z from fxTransform: a dog at x 2 with fxTransform at (3,
  // 1, 5) puts the effect at (2, 1.5, 5).
  plat::Object* e = s->Instantiate(sablon, plat::Vector3(kopek.x, nokta.y + 0.5f, nokta.z), transform().rotation(),
                                   fxTransform);
  if (!e) return;
  plat::Transform& t = e->transform();
  if (no == 8) {
    t.Translate(plat::Vector3(0.f, 0.f, -0.2f));
    plat::Vector3 aci = t.localEulerAngles();
    aci.y = -45.f;
    t.SetLocalEulerAngles(aci);
  } else if (no == 9) {
    t.Translate(plat::Vector3(0.f, 0.f, -0.35f));
  } else if (fxTail && !e->children().empty()) {
    // For action 10 only the effect's first child moves to the tail point; without fxTail or a
    // child the effect stays as placed.
    e->children().front()->transform().SetPosition(fxTail->transform().position());
  }
}

void VANTOR_DogAnimationController::LateUpdate() {
  if (!DisplayUI) return;
  plat::Overlay::SetBackgroundColor({1.f, 0.92156863f, 0.015686275f, 1.f});
  for (int i = 0; i < kTusSayisi; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Rows are 30 apart: entry 0 is at y 10, entry 2 at y 70 and entry 26 at y 790.
    plat::Overlay::Label({10.f, 10.f + 30.f * static_cast<float>(i), 400.f, 30.f},
                         dogLabels[k] + " " + std::string(plat::KeyName(dogKeyCodes[k])), guiStyle);
  }
}

}  // namespace game
