// The player's walking, the after-animation step of every fighter, the speech balloon, houses and
// the camera calls.
#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

#include "game/creatures/YaratikAI.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"

namespace game {

namespace {

// Stick input becomes a body direction and animator values, and the animated pose is then
// corrected for aiming. YurumeKontrol stores the stick and sets parameters rather than moving the
// body itself; LateUpdate reads the same stick after animation, tilts the upper body at the
// target, gives a rival its parameters from measured movement and places the bar. The house and
// camera methods share evIcinde and adaptifKamera, so entering a house and switching the setting
// may come in either order.
constexpr float kDerece = plat::Mathf::Deg2Rad;

// (x, y) turned by `aci` degrees, positive turning x toward y.
plat::Vector2 Dondur(plat::Vector2 v, float aci) {
  // Turning the stick's up, (0, 1), by -45 gives about (0.71, 0.71).
  const float c = std::cos(aci * kDerece), s = std::sin(aci * kDerece);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

plat::Vector3 Duz(plat::Vector3 v) {
  v.y = 0.f;
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Walking of the player, every physics step.

void KarakterKontrolcu::YurumeKontrol() {
  // 1.
  if (donuk || sureDoldu || yapayZeka) return;
  // 2.
  sanalJoystick = joystick ? plat::Vector2(joystick->Horizontal(), joystick->Vertical()) : plat::Vector2(0.f);
  if (atesEtmeModu) sanalJoystick *= 0.85f;
  const float m = plat::Magnitude(sanalJoystick);
  // 3.
  if (ogretici && !ogreticiParmaginIsiBitti && ogreticiParmak) {
    if (m >= 0.2f && !parmakPasiflestirildi) {
      ogreticiParmak->SetActive(false);
      parmakPasiflestirildi = true;
    } else if (m < 0.2f && parmakPasiflestirildi) {
      ogreticiParmak->SetActive(true);
      parmakPasiflestirildi = false;
    }
  }
  // 4. Letting go eases off; pushing applies at once.
  if (joystickHizi - m >= 0.05f) {
    // In a 0.02 s step t is 0.4 and s is 0.352, so a stick let go from 1 leaves 0.648 after one
    // step. A gap under 0.05 is closed at once by the other branch.
    const float t = std::clamp(plat::Time::deltaTime * 20.f, 0.f, 1.f);
    const float s = 3.f * t * t - 2.f * t * t * t;
    joystickHizi = m * s + joystickHizi * (1.f - s);
  } else {
    joystickHizi = m;
  }
  // 5. The locomotion these drive moves the body.
  AnimFloat("YurumeHizi", joystickHizi * maximumHiz);
  AnimFloat("InputMagnitude", yurumeHizKatsayisi * maximumHiz * joystickHizi / kKosuHizBirimi);
  // 6.
  if (sanalJoystick != plat::Vector2(0.f) && !olu) {
    if (!atesEtmeButonuBasili) {
      // The stick's up is the camera's forward on the ground (the camera looks from 45 degrees).
      const plat::Vector2 d = Dondur(sanalJoystick, -45.f);
      transform().SetForward({d.x, 0.f, d.y});
      AnimFloat("InputHorizontal", sanalJoystick.x);
      AnimFloat("InputVertical", sanalJoystick.y);
      return;
    }
    // While the fire button is held the body keeps its facing and the stick is turned into the
    // body's own axes. With the body at yaw 45 and no roll, stick up becomes (0, 1), a straight
    // walk forward.
    const plat::Vector3 aci = transform().eulerAngles();
    const plat::Vector2 d = Dondur(Dondur(sanalJoystick, aci.z - 45.f), aci.y);
    AnimFloat("InputHorizontal", d.x);
    AnimFloat("InputVertical", d.y);
  }
  // 7.
  AnimFloat("RotationMagnitude", 0.f);
}

// ---------------------------------------------------------------------------------------------
// After animation, every frame.

void KarakterKontrolcu::LateUpdate() {
  // 1.
  if (olu || (yapayZeka && !oyuncuYakinda)) return;

  // 2. The upper body bends toward the creature being shot at.
  if (vurulacakRakip && vurulacakRakipAI && !vurulacakRakipAI->olu && atesEdilebilir && atesEtmeButonuBasili) {
    const plat::Vector3 konum = transform().position();
    const plat::Vector3 hedef = vurulacakRakip->transform().position();
    // A target 30 degrees or more off to the side is left alone, so the torso does not twist after
    // it.
    if (plat::Angle(Duz(transform().forward()), Duz(hedef - konum)) < 30.f) {
      const int no = seciliSilahNo;
      // goz is the offset the angle is measured from, h an extra turn of the body in degrees. A
      // gun row with an empty magazine falls to the plain 1.2 height; row 3 without rounds gets no
      // bend.
      const bool dolu = no >= 0 && no < kSilahSayisi && silah[no].sarjordekiMermiSayisi > 0;
      bool var = true, ileriyeGore = false;
      plat::Vector3 goz(0.f);
      float h = 0.f;
      if (seciliSilah == "SM_Wep_Fireaxe_01" || seciliSilah == "Yumruk") {
        goz = {0.f, 1.2f, 0.f};
        ileriyeGore = true;
      } else if ((no == 0 || no == 1) && dolu) {
        goz = {0.f, 1.3f, 0.5f};
        h = -2.f;
      } else if (no == 3 && dolu) {
        goz = {0.f, 1.7f, 0.f};
      } else if (no == 5 && dolu) {
        goz = {0.f, 1.3f, 0.5f};
        h = 8.f;
      } else if ((no >= 6 && no <= 8) && dolu) {
        goz = {0.f, 1.45f, 0.63f};
      } else if (no == 0 || no == 1 || no == 5 || (no >= 6 && no <= 8)) {
        goz = {0.f, 1.2f, 0.f};
      } else {
        var = false;
      }
      float p = 0.f;
      if (var) {
        plat::Object* nokta = vurulacakRakipVurulacakNokta ? vurulacakRakipVurulacakNokta : vurulacakRakip;
        const plat::Vector3 yon = nokta->transform().position() - (konum + goz);
        p = ileriyeGore ? plat::Angle(yon, transform().forward()) : plat::Angle(yon, Duz(yon));
        // The angle has no sign, so a target below the measuring point makes it negative here.
        // Measured against the horizontal, one 4 away and 3 lower gives -36.9, held to -30.
        if (yon.y < 0.f) p = -p;
        p = std::clamp(p, -30.f, 30.f);
      }
      if (spine2Transform) spine2Transform->transform().Rotate({0.f, 0.f, p});
      // With p at -30, row 5 loaded and the stick pushed, the body turns -9 + 8 - 5 = -6 degrees.
      transform().Rotate({0.f, 0.3f * p + h - (plat::Magnitude(sanalJoystick) > 0.f ? 5.f : 0.f), 0.f});
    }
  }

  // 3. A rival's locomotion from its actual motion.
  if (yapayZeka) {
    const plat::Vector3 konum = transform().position();
    const float dt = plat::Time::deltaTime;
    const plat::Vector3 v = dt > 0.f ? (konum - YZOncekiPozisyon) / dt : plat::Vector3(0.f);
    const float F = plat::Dot(v, transform().forward());
    const float S = plat::Dot(v, transform().right());
    AnimFloat("YurumeHizi", yurumeHizKatsayisi * maximumHiz);
    AnimFloat("InputMagnitude", std::sqrt(S * S + F * F) > 1e-5f ? 1.f : 0.f);
    AnimFloat("InputVertical", F / kKosuHizBirimi);
    AnimFloat("InputHorizontal", S / kKosuHizBirimi);
    YZOncekiPozisyon = konum;
  }

  // 4. The overhead bar over the head, facing the screen.
  TepeBariniYerlestir();
}

void KarakterKontrolcu::TepeBariniYerlestir() {
  if (!ogretici && tepeBariTransform && kameraGO) {
    auto& bar = tepeBariTransform->transform();
    const plat::Vector3 konum = transform().position();
    bar.SetPosition(konum + plat::Vector3(0.f, 3.f * transform().localScale().x, 0.f));
    // Looking along the camera's forward keeps the bar parallel to the screen wherever the fighter
    // stands. Its scale follows the orthographic size, so it looks equally large at any zoom; at
    // 12.5 the factor is 1.
    bar.LookAt(bar.position() + kameraGO->transform().forward(), kameraGO->transform().up());
    const float boy = kameraKomponent ? kameraKomponent->orthographicSize : 0.f;
    bar.SetLocalScale(tepeBariBaslangicOlcegi * boy * 0.08f);
  }
}

// ---------------------------------------------------------------------------------------------
// Speech balloon, houses and the camera.

void KarakterKontrolcu::KonusmaBalonuCikar(const std::string& metin, const plat::Vector4& renk) {
  if (!gercekOyuncu) return;
  // While the reload display is up the message is dropped, not kept for later.
  if (tepeBariSarjorDegistirGO && tepeBariSarjorDegistirGO->activeSelf()) return;
  if (tepeBariKonusmaTextMesh) {
    tepeBariKonusmaTextMesh->SetText(metin);
    tepeBariKonusmaTextMesh->color = renk;
  }
  if (tepeBariKBKapsayiciGO) tepeBariKBKapsayiciGO->SetActive(true);
  for (plat::Animation* a : {tepeBariKapsayiciAnim, tepeBariKonusmaMetinAnim}) {
    if (!a) continue;
    a->Stop();
    a->Play();
  }
}

void KarakterKontrolcu::EveGirdin(bool ikiKat) {
  evIcinde = true;
  evIkiKatli = ikiKat;
  // The flags are stored even with the setting off, so AdaptifKameraDegistir can tilt the camera
  // when it is turned on indoors.
  if (adaptifKamera && kameraKontrolcu) kameraKontrolcu->KameraDiklikDegistir(true);
}

void KarakterKontrolcu::EvdenCiktin() {
  evIcinde = false;
  evIkiKatli = false;
  if (kameraKontrolcu) kameraKontrolcu->KameraDiklikDegistir(false);
}

void KarakterKontrolcu::AdaptifKameraDegistir(bool adaptiflik) {
  adaptifKamera = adaptiflik;
  // Turning the setting off resets the tilt indoors and out; turning it on tilts only inside a
  // house.
  if (kameraKontrolcu && (!adaptiflik || evIcinde)) kameraKontrolcu->KameraDiklikDegistir(adaptiflik);
}

void KarakterKontrolcu::KameraBossModu() {
  if (!kameraKontrolcu) return;
  kameraKontrolcu->maximumSize *= 1.3f;
  kameraKontrolcu->varsayilanSize *= 1.3f;
  int satir = seciliSilahNo >= 0 && seciliSilahNo < kSilahSayisi ? seciliSilahNo : 20;
  // Row 3 keeps its own zoom with an empty magazine; other rows fall back to row 20.
  if (satir != 3 && silah[satir].sarjordekiMermiSayisi == 0) satir = 20;
  kameraKontrolcu->KameraZoomla(silah[satir].kameraZoomKatsayisi * menzilKatsayisi);
}

}  // namespace game
