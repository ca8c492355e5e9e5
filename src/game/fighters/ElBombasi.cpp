/*
 * Flies a bomb along an arc and applies its blast. SimulasyonuBaslat starts a routine that derives
 * speed and flight time from Target, moves the bomb once a frame and calls patla at an obstacle or
 * at the end of the flight; Update calls patla as well when the bomb is too far from
 * baslangicNoktasi. patla shows the effect, hurts the victims that Etki finds within the radius
 * and switches the object off. Target, baslangicNoktasi, menzil and the damage fields therefore
 * have to be set before the throw.
 */
#include "game/fighters/ElBombasi.h"

#include <cmath>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace game {

namespace {
// The line test leaves out the fighters' layer, and for a creature's bomb the creatures' too.
constexpr uint32_t kSavasciKatmani = 1u << 3;
constexpr uint32_t kYaratikKatmani = 1u << 10;
}  // namespace

// Projectile, myTransform and ilkRotasyon are not listed, because Awake fills them from the
// object's own transform.
void ElBombasi::Fields(plat::FieldVisitor& f) {
  f("Target", Target);
  f("firingAngle", firingAngle);
  f("gravity", gravity);
  f("itmeGucu", itmeGucu);
  f("yavaslatmaMiktari", yavaslatmaMiktari);
  f("kritikSansi", kritikSansi);
  f("dondurmaSansi", dondurmaSansi);
  f("zehirMiktari", zehirMiktari);
  f("efektOrnek", efektOrnek);
  f("efekt", efekt);
  f("efektParticle", efektParticle);
  f("etkiYaricapi", etkiYaricapi);
  f("bombaHasar", bombaHasar);
  f("bombayiAtan", bombayiAtan);
  f("efektAcik", efektAcik);
  f("dusmanlar", dusmanlar);
  f("renderers", renderers);
  f("particle", particle);
  f("meshlerGizli", meshlerGizli);
  f("baslangicNoktasi", baslangicNoktasi);
  f("menzil", menzil);
  f("yaratikBombasi", yaratikBombasi);
  f("yaratiklar", yaratiklar);
  f("patlamaEfektSes", patlamaEfektSes);
}

void ElBombasi::Awake() {
  Projectile = &transform();
  myTransform = &transform();
  ilkRotasyon = transform().rotation();
}

void ElBombasi::Update() {
  // This guard does not depend on the flight routine. With a menzil of 10 the bomb bursts once it
  // is more than 11 units from baslangicNoktasi.
  if (plat::Distance(transform().position(), baslangicNoktasi) > 1.1f * menzil) patla();
}

// ---------------------------------------------------------------------------------------------
// Flight.

void ElBombasi::SimulasyonuBaslat() {
  // A flight still running is stopped first; otherwise two routines would move the same bomb.
  StopRoutine(simulasyonRutin);
  simulasyonRutin = StartRoutine(AtisSimulasyonu());
}

plat::Routine ElBombasi::AtisSimulasyonu() {
  // 1.
  uint32_t maske = ~kSavasciKatmani;
  if (yaratikBombasi) maske &= ~kYaratikKatmani;
  // 2.
  plat::Transform& t = transform();
  t.SetRotation(ilkRotasyon);
  const float d = plat::Distance(t.position(), Target);
  const float aci = firingAngle * plat::Mathf::Deg2Rad;
  // This is the range formula d = v² sin(2a) / g solved for v, which assumes a target at launch
  // height. For d = 10, 40 degrees and gravity 9.8, v is about 9.98, Vx 7.64 and Vy 6.41, so T
  // below is about 1.31 flight units, or roughly one second of game time.
  const float v = std::sqrt(d / (std::sin(2.f * aci) / gravity));
  const float Vx = v * std::cos(aci);
  const float Vy = v * std::sin(aci);
  // A target at the grenade itself gives no flight at all (0 / 0): it bursts where it is.
  if (!(d > 0.f)) {
    patla();
    co_return;
  }
  const float T = d / Vx;
  t.LookAt(Target);
  // The last tested point starts 0.6 units behind the bomb, so the first step already exceeds the
  // 0.5 threshold and the obstacle test runs at once.
  plat::Vector3 L = t.position() - 0.6f * plat::Normalize(t.forward());
  float e = 0.f;
  // 3.
  while (true) {
    if (e >= T) {
      patla();
      co_return;
    }
    const float dt = plat::Time::deltaTime;
    // The climbing speed shrinks by gravity x e and reaches 0 halfway through T. Steps and e are
    // both scaled by kZamanCarpani, so the shape of the arc stays the same and only its pace
    // changes.
    t.Translate({0.f, (Vy - gravity * e) * dt * kZamanCarpani, Vx * dt * kZamanCarpani});
    e += dt * kZamanCarpani;
    const plat::Vector3 P = t.position();
    // The line tests run only after more than 0.5 units of travel, so a slow bomb skips them on
    // some frames.
    if (plat::Distance(P, L) > 0.5f) {
      // The point ahead is shifted along the world's z axis, whatever way the grenade flies.
      const plat::Vector3 ileri(P.x, P.y + (dt + 0.2f) * (Vy - kZamanCarpani * gravity * (e + 0.2f)),
                                P.z + kZamanCarpani * Vx * (dt + 0.2f));
      // The point ahead may already be inside a thick obstacle (the ground is a box), where a
      // line starting inside finds nothing: the segment is tested from its other end too.
      if (plat::Linecast(ileri, L, maske, nullptr, plat::QueryTriggers::Ignore) ||
          plat::Linecast(L, ileri, maske, nullptr, plat::QueryTriggers::Ignore)) {
        patla();
        co_return;
      }
      L = P;
    }
    co_await plat::NextFrame();
  }
}

void ElBombasi::BuyutmeyiBaslat() {
  StopRoutine(buyutmeRutin);
  buyutmeRutin = StartRoutine(Buyutme());
}

plat::Routine ElBombasi::Buyutme() {
  while (transform().localScale().x < 1.f) {
    // Growth is 3.5 a second on all axes, so a bomb starting at scale 0 is full size after about
    // 0.29 seconds. The last step may end slightly above 1.
    transform().SetLocalScale(transform().localScale() + plat::Vector3(3.5f * plat::Time::deltaTime));
    co_await plat::NextFrame();
  }
}

// ---------------------------------------------------------------------------------------------
// Explosion.

bool ElBombasi::Etki(plat::Object* kurban, float& hasar, plat::Vector3& yon) const {
  // Damage falls evenly with distance: with radius 4 and bombaHasar 100, a victim 2 units away
  // takes 50 and one at the edge 0. yon keeps its full length and is not normalised. Both outputs
  // stay untouched when the result is false.
  const plat::Vector3 merkez = transform().position();
  const plat::Vector3 konum = kurban->transform().position();
  const float r = plat::Distance(merkez, konum);
  if (r > etkiYaricapi) return false;
  hasar = (etkiYaricapi - r) / etkiYaricapi * bombaHasar;
  yon = konum - merkez;
  return true;
}

void ElBombasi::patla() {
  // 1.
  if (efekt) {
    efekt->transform().SetPosition(transform().position());
    efekt->SetActive(true);
    if (efektParticle) {
      // A bomb whose meshes are hidden bursts without particles, but its damage below still
      // applies.
      if (meshlerGizli)
        efektParticle->Stop();
      else
        efektParticle->Play();
    }
  }
  if (efektAcik && patlamaEfektSes) {
    patlamaEfektSes->SetPitch(1.f + plat::Random::Range(-0.05f, 0.05f));
    patlamaEfektSes->Play();
  }
  // The thrower's count goes up for the burst itself, whether or not it hits anything.
  if (auto* atan = bombayiAtan ? bombayiAtan->GetComponent<KarakterKontrolcu>() : nullptr) ++atan->patlayanBomba;

  // 2 to 4.
  float hasar = 0.f;
  plat::Vector3 yon(0.f);
  // hasar and yon are shared by all victims of this blast. Etki comes last in the condition, so
  // they hold this victim's values when HasarAl reads them.
  auto savasciyaVur = [&](plat::Object* o) {
    auto* k = o ? o->GetComponent<KarakterKontrolcu>() : nullptr;
    if (!k || k->olu || !Etki(o, hasar, yon)) return;
    k->HasarAl(hasar, bombayiAtan, zehirMiktari, yavaslatmaMiktari, dondurmaSansi, yon, itmeGucu, kritikSansi);
  };
  // A creature's bomb hurts fighters and dogs but no creatures. A fighter's bomb hurts the listed
  // creatures, and the rivals in dusmanlar only in mode 1.
  if (yaratikBombasi) {
    if (plat::Scene* s = scene()) {
      // The tag search appends to its list.
      bulunanlar_.clear();
      s->FindAllWithTag("Player", bulunanlar_);
      for (plat::Object* o : bulunanlar_) savasciyaVur(o);
      bulunanlar_.clear();
      s->FindAllWithTag("Kopek", bulunanlar_);
      for (plat::Object* o : bulunanlar_) {
        auto* kopek = o->GetComponent<KopekOyun>();
        if (!kopek || kopek->olu || !Etki(o, hasar, yon)) continue;
        kopek->HasarAl(hasar, bombayiAtan, zehirMiktari, yavaslatmaMiktari, dondurmaSansi, yon, itmeGucu, kritikSansi);
      }
    }
  } else {
    for (plat::Object* o : yaratiklar) {
      auto* y = o ? o->GetComponent<YaratikAI>() : nullptr;
      if (!y || y->olu || !Etki(o, hasar, yon)) continue;
      y->mermiYe(hasar, bombayiAtan, yon, itmeGucu, kritikSansi, yavaslatmaMiktari, dondurmaSansi, zehirMiktari,
                 "Bomba");
    }
    // The menu's mode, as the grenade has it from the hand-over.
    if (ArayuzYonetim::oyunModu == 1)
      for (plat::Object* o : dusmanlar) savasciyaVur(o);
  }

  // 5.
  object()->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Hiding.

void ElBombasi::MeshleriGizle() {
  // patla reads this flag as well, so it has to change together with the renderers.
  meshlerGizli = true;
  for (plat::Renderer* r : renderers)
    if (r) r->SetEnabled(false);
  if (particle) {
    particle->Stop();
    particle->Clear();
  }
}

void ElBombasi::MeshleriGoster() {
  meshlerGizli = false;
  for (plat::Renderer* r : renderers)
    if (r) r->SetEnabled(true);
  if (particle) particle->Play();
}

}  // namespace game
