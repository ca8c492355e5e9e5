/*
 * Pulls one configured body toward the centre of this object for a limited time after contact.
 * Trigger and collision events both lead to the same enter and exit handlers, which only set or
 * clear the state that Update works from. The pull ends on exit, at the deadline or close to the
 * centre, whichever comes first.
 */
#include "game/fighters/TirmanmaOrtalayici.h"

#include "platform/core/Math.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void TirmanmaOrtalayici::Start() { oyuncuGirdi = false; }

void TirmanmaOrtalayici::Girdi(plat::Object* o) {
  if (!o || o != oyuncu) return;
  oyuncuRigidBody = o->GetComponent<plat::Rigidbody>();
  // Each new contact renews the deadline: touched at time 12 with a duration of 1, the pull ends
  // at 13 at the latest.
  iptalZamani = plat::Time::time + kuvvetUygulanmaSuresi;
  oyuncuGirdi = true;
}

void TirmanmaOrtalayici::Cikti(plat::Object* o) {
  if (o && o == oyuncu) oyuncuGirdi = false;
}

void TirmanmaOrtalayici::OnTriggerEnter(plat::Collider& other) { Girdi(other.object()); }
void TirmanmaOrtalayici::OnTriggerExit(plat::Collider& other) { Cikti(other.object()); }
void TirmanmaOrtalayici::OnCollisionEnter(const plat::Collision& c) { Girdi(c.object); }
void TirmanmaOrtalayici::OnCollisionExit(const plat::Collision& c) { Cikti(c.object); }

void TirmanmaOrtalayici::Update() {
  if (!oyuncuGirdi || !oyuncu) return;
  if (plat::Time::time >= iptalZamani) {
    oyuncuGirdi = false;
    return;
  }
  const plat::Vector3 merkez = transform().position();
  const plat::Vector3 konum = oyuncu->transform().position();
  ortayaMesafe = plat::Distance(merkez, konum);
  const float dt = plat::Time::deltaTime;
  // The force grows with the offset and the frame time: 0.5 off centre in a frame of 0.02 s gives
  // 0.5 * 20000 * 0.02 = 200. The sign of the difference points it back toward the centre.
  ortayaYonDeltaTimeli = doksanDerece ? plat::Vector3(0.f, 0.f, (merkez.z - konum.z) * 20000.f * dt)
                                      : plat::Vector3((merkez.x - konum.x) * 20000.f * dt, 0.f, 0.f);
  if (ortayaMesafe > 0.1f) {
    if (oyuncuRigidBody) oyuncuRigidBody->AddForce(ortayaYonDeltaTimeli);
  } else {
    oyuncuGirdi = false;
  }
}

}  // namespace game
