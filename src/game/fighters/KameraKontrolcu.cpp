/*
 * Moves the camera after its target and eases its field of view. Each LateUpdate rebuilds the
 * wanted offset and angle from the base values and the current corrections, then covers part of
 * the remaining way. The zoom routine and the tilt switch only change those corrections, so their
 * effect on the position is smoothed by the same follow step.
 */
#include "game/fighters/KameraKontrolcu.h"

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace game {

void KameraKontrolcu::Start() {
  oyuncuTransform = player;
  kameraTransform = object();
  kameraKomponenti = GetComponent<plat::Camera>();
  offset = orjinalOffsetEgik;
  offsetFarkiKameraAcisi = plat::Vector3(0.f);
  kameraAcisi = {45.f, 45.f, 0.f};
  kameraDikDurumda = false;
  // The camera is placed at the player directly, so the match does not open with a long glide.
  if (player) transform().SetPosition(player->transform().position() + plat::Vector3(-15.f, 28.f, -15.f));
  KameraZoomla(0.7f);
}

void KameraKontrolcu::LateUpdate() { PozisyonGuncelle(); }

void KameraKontrolcu::PozisyonGuncelle() {
  kameraAcisi = {45.f, 45.f, 0.f};
  if (kameraDikDurumda) {
    kameraAcisi = {60.f, 45.f, 0.f};
    offset = orjinalOffsetDik - offsetFarkiMenzilDik + offsetFarkiKameraAcisi;
  } else {
    offset = orjinalOffsetEgik - offsetFarkiMenzilEgik + offsetFarkiKameraAcisi;
  }
  // The followed object may be a boss that the match points at; follow whatever `player` is.
  oyuncuTransform = player;
  if (!oyuncuTransform) return;
  // At 60 frames a second k is about 0.13. A frame longer than 0.125 seconds is clamped to 1, so
  // the camera lands on its goal and does not overshoot.
  const float k = std::clamp(plat::Time::deltaTime * 8.f, 0.f, 1.f);
  const plat::Vector3 konum = transform().position();
  const plat::Vector3 yeniKonum = konum + (oyuncuTransform->transform().position() + offset - konum) * k;
  // Plain blending of the angle numbers (0 to 360), not the shortest turn.
  const plat::Vector3 aci = transform().eulerAngles();
  const plat::Vector3 yeniAci = aci + (kameraAcisi - aci) * k;
  transform().SetPosition(yeniKonum);
  transform().SetEulerAngles(yeniAci);
}

void KameraKontrolcu::KameraDiklikDegistir(bool dikAci) {
  kameraDikDurumda = dikAci;
  offsetFarkiKameraAcisi = dikAci ? plat::Vector3(5.f, 5.f, 5.f) : plat::Vector3(0.f);
}

void KameraKontrolcu::KameraZoomla(float yeniSize) {
  // Two zooms running together would both write the field of view on the same frames.
  if (zoomRutin.IsRunning()) StopRoutine(zoomRutin);
  zoomRutin = StartRoutine(KameraZoomRutin(yeniSize));
}

plat::Routine KameraKontrolcu::KameraZoomRutin(float yeniSize) {
  if (!kameraKomponenti) kameraKomponenti = GetComponent<plat::Camera>();
  plat::Camera* kamera = kameraKomponenti;
  const float baslangic = kamera ? kamera->fieldOfView : 0.f;
  // With the default varsayilanSize of 19, a yeniSize of 0.7 gives 13.3, and one of 3 gives 57,
  // capped at 45. For 13.3, c is 3.66, so the tilted camera moves that much further back in x and
  // z.
  const float hedef = std::min(yeniSize * varsayilanSize, maximumSize);
  const float c = bitisZoomu ? 4.f : hedef * 0.2f + 1.f;
  offsetFarkiMenzilEgik = {c, 0.f, c};
  float gecen = 0.f;
  while (gecen < kZoomSuresi) {
    if (kamera) kamera->fieldOfView = baslangic + (hedef - baslangic) * std::clamp(gecen / kZoomSuresi, 0.f, 1.f);
    gecen += plat::Time::deltaTime;
    co_await plat::NextFrame();
  }
  // The loop ends before it writes the full value, so the exact goal is set here.
  if (kamera) kamera->fieldOfView = hedef;
  co_await plat::NextFrame();
}

}  // namespace game
