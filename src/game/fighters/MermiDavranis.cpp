/*
 * Carries one shot from switch-on to switch-off. OnEnable plays the muzzle flash and clears the
 * trail, Update moves the shot and tests its age and range, and OnTriggerEnter passes the damage
 * fields to what it touches. Time, range, contact and the skull's nearness to its target end in
 * kendiniImhaEt, which shows the impact, deals area damage for sky objects and skulls, and
 * switches the object off last. The skull flies by impulses from a coroutine, so its owner must
 * call KuruKafaGucRutiniBaslat; neither Awake nor OnEnable does.
 */
#include "game/fighters/MermiDavranis.h"

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace game {

namespace {
// The creatures' bullet layer: only its bullets hurt dogs.
constexpr int kYaratikMermiKatmani = 9;
// A shot can outlive its time or range by up to nine frames because of this spacing.
constexpr int kTestKaresi = 10;           // expiry and range are tested on every tenth frame
constexpr float kKuruKafaYakinlik = 4.f;  // the skull ends this near its target
constexpr float kKuruKafaKontrolAraligi = 0.6f;

void Oynat(plat::ParticleSystem* p) {
  if (p) p->Play();
}
}  // namespace

// The routine handles, isabetSayisi and bulunanlar_ are not listed, so a visitor does not see
// them.
void MermiDavranis::Fields(plat::FieldVisitor& f) {
  f("ikinciMermi", ikinciMermi);
  f("mermiHiz", mermiHiz);
  f("itmeGucu", itmeGucu);
  f("kritikSansi", kritikSansi);
  f("dondurmaSansi", dondurmaSansi);
  f("zehirMiktari", zehirMiktari);
  f("alev", alev);
  f("gudumlu", gudumlu);
  f("takipEdilecek", takipEdilecek);
  f("mermiHasar", mermiHasar);
  f("yavaslatmaMiktari", yavaslatmaMiktari);
  f("atesleyenIsim", atesleyenIsim);
  f("atesleyenNesne", atesleyenNesne);
  f("particle", particle);
  f("carpmaEfekti", carpmaEfekti);
  f("carpmaEfektiOlusturulan", carpmaEfektiOlusturulan);
  f("carpmaEfektiParticle", carpmaEfektiParticle);
  f("imhaZamani", imhaZamani);
  f("muzzle", muzzle);
  f("muzzleParticle", muzzleParticle);
  f("mermiTrail", mermiTrail);
  f("silahTuru", silahTuru);
  f("efektAcik", efektAcik);
  f("goktenDecali", goktenDecali);
  f("hasarYaricapi", hasarYaricapi);
  f("meshlerGizli", meshlerGizli);
  f("baslangicNoktasi", baslangicNoktasi);
  f("menzil", menzil);
  f("spiral", spiral);
  f("kurukafa", kurukafa);
  f("testere", testere);
  f("sesCal", sesCal);
  f("kuruKafaZiplamaSes", kuruKafaZiplamaSes);
  f("rb", rb);
  f("kuruKafaZiplamaEfekt", kuruKafaZiplamaEfekt);
  f("kuruKafaZiplamaParticle", kuruKafaZiplamaParticle);
}

void MermiDavranis::Awake() {
  if (!kurukafa) return;
  rb = GetComponent<plat::Rigidbody>();
  if (kuruKafaZiplamaEfekt) {
    // The field is overwritten with this skull's own copy, so later jumps move and switch the copy
    // and leave the source object alone.
    kuruKafaZiplamaEfekt = plat::Instantiate(kuruKafaZiplamaEfekt);
    kuruKafaZiplamaParticle = kuruKafaZiplamaEfekt->GetComponentInChildren<plat::ParticleSystem>(true);
    kuruKafaZiplamaEfekt->SetActive(false);
  }
  kuruKafaZiplamaSes = GetComponent<plat::AudioSource>();
}

void MermiDavranis::OnEnable() {
  // meshlerGizli and ikinciMermi are read at the moment of switching on, so they must be set
  // before the object is activated.
  if (!meshlerGizli && muzzleParticle && !ikinciMermi) {
    if (muzzle) muzzle->SetActive(true);
    muzzleParticle->Play();
  }
  // The object is reused from another place; old trail points would draw a streak from there to
  // the new muzzle.
  if (mermiTrail) mermiTrail->Clear();
}

void MermiDavranis::Update() {
  const float dt = plat::Time::deltaTime;
  plat::Transform& t = transform();
  // 1.
  if (spiral) {
    // The turn rate follows the seconds left: with 4 left it is -20 per second, with 1 left it is
    // -5. Together with the growing speed this makes the curve open out.
    t.Rotate({0.f, dt * (imhaZamani - plat::Time::time) * -5.f, 0.f});
    mermiHiz += 0.6f * dt;
  }
  // 2.
  if (!alev && !kurukafa) {
    // LookAt comes before the move, so forward() below already points at the target and the shot
    // homes without a turning limit. Flames and skulls skip this step: their position is not
    // driven from here.
    if (gudumlu && takipEdilecek) t.LookAt(takipEdilecek->transform().position());
    t.SetPosition(t.position() + t.forward() * (dt * mermiHiz));
  }
  // 3.
  if (plat::Time::frameCount % kTestKaresi != 0) return;
  // An imhaZamani of zero or less means no time limit. The range test allows a tenth more than
  // menzil: with 20, the shot ends once it is over 22 from baslangicNoktasi.
  if (imhaZamani > 0.f && imhaZamani < plat::Time::time)
    kendiniImhaEt(true);
  else if (plat::Distance(t.position(), baslangicNoktasi) > 1.1f * menzil)
    kendiniImhaEt(true);
}

void MermiDavranis::OnTriggerEnter(plat::Collider& c) {
  plat::Object* o = c.object();
  // One physics step can report several contacts. After the first has switched the object off,
  // this test drops the rest, so a spent bullet deals no more damage.
  if (!o || !object()->activeSelf()) return;
  // Its own shooter is never hurt by the bullet, and does not stop it.
  if (o == atesleyenNesne) return;
  const plat::Vector3 ileri = transform().forward();
  if (o->CompareTag("Rakip")) {
    // 1.
    if (auto* ai = o->GetComponent<YaratikAI>()) {
      // Creatures are pushed along the flight direction, while fighters and dogs below get the
      // vector from the bullet to themselves, which is not normalised here.
      ai->mermiYe(mermiHasar, atesleyenNesne, ileri, itmeGucu, kritikSansi, yavaslatmaMiktari, dondurmaSansi,
                  zehirMiktari, silahTuru);
      ++isabetSayisi;
    }
  } else if (o->CompareTag("Player")) {
    // 2.
    if (auto* k = o->GetComponent<KarakterKontrolcu>()) {
      k->HasarAl(mermiHasar, atesleyenNesne, zehirMiktari, yavaslatmaMiktari, dondurmaSansi,
                 o->transform().position() - transform().position(), itmeGucu, kritikSansi);
      ++isabetSayisi;
    }
  } else if (o->CompareTag("Kopek") && object()->layer() == kYaratikMermiKatmani) {
    // 3.
    if (auto* kopek = o->GetComponent<KopekOyun>()) {
      kopek->HasarAl(mermiHasar, atesleyenNesne, zehirMiktari, yavaslatmaMiktari, dondurmaSansi,
                     o->transform().position() - transform().position(), itmeGucu, kritikSansi);
      ++isabetSayisi;
    }
  }
  // 4.
  if (!alev && !c.isTrigger) kendiniImhaEt(true);
}

void MermiDavranis::kendiniImhaEt(bool carpmaEfektli) {
  // Contact and area damage are separate: this method knows nothing of what was touched, and its
  // area step runs whatever carpmaEfektli says.
  const plat::Vector3 konum = transform().position();
  // 1.
  if (carpmaEfektli && carpmaEfektiOlusturulan) {
    plat::Transform& e = carpmaEfektiOlusturulan->transform();
    e.SetPosition(konum);
    e.SetRotation(transform().rotation());
    // Skulls and saws show the impact at scale 1; other shots pass on their own scale, so a shot
    // scaled to 2 gets an impact scaled to 2.
    e.SetLocalScale(kurukafa || testere ? plat::Vector3(1.f) : transform().localScale());
    carpmaEfektiOlusturulan->SetActive(true);
    if (carpmaEfektiParticle) {
      // With the meshes hidden the impact particles are cleared too, yet the sound below still
      // plays when efektAcik is set.
      if (meshlerGizli) {
        carpmaEfektiParticle->Stop();
        carpmaEfektiParticle->Clear();
      } else {
        carpmaEfektiParticle->Play();
      }
    }
    if (efektAcik)
      if (auto* ses = carpmaEfektiOlusturulan->GetComponentInChildren<plat::AudioSource>(true)) {
        // A pitch between 0.95 and 1.05 keeps repeated hits from sounding identical.
        ses->SetPitch(1.f + plat::Random::Range(-0.05f, 0.05f));
        ses->Play();
      }
  }
  // 2.
  if (goktenDecali) goktenDecali->SetActive(false);
  // 3.
  if (goktenDecali || kurukafa) {
    if (plat::Scene* s = scene()) {
      // The list is a reused member, so it is emptied before the search; its capacity stays.
      bulunanlar_.clear();
      s->FindAllWithTag("Player", bulunanlar_);
      for (plat::Object* o : bulunanlar_) {
        auto* k = o->GetComponent<KarakterKontrolcu>();
        // Leaving the loop turn here also passes over the dead fighter's dog, which is reached
        // only through its owner.
        if (!k || k->olu) continue;
        if (plat::Distance(o->transform().position(), konum) <= hasarYaricapi)
          k->HasarAl(mermiHasar, atesleyenNesne, zehirMiktari, yavaslatmaMiktari, dondurmaSansi,
                     o->transform().position() - konum, itmeGucu, kritikSansi);
        plat::Object* kopekGO = k->kopekGO;
        // The dog is measured by its own distance, so it can be hit while its owner stands outside
        // the radius.
        KopekOyun* kopek = kopekGO ? kopekGO->GetComponent<KopekOyun>() : nullptr;
        if (kopek && !kopek->olu && kopekGO->activeInHierarchy() &&
            plat::Distance(kopekGO->transform().position(), konum) <= hasarYaricapi)
          kopek->HasarAl(mermiHasar, atesleyenNesne, zehirMiktari, yavaslatmaMiktari, dondurmaSansi,
                         kopekGO->transform().position() - konum, itmeGucu, kritikSansi);
      }
    }
  }
  // 4.
  if (particle) particle->Stop();
  // Switching off comes last, after the position, scale and damage fields have been used; from
  // here the owner may reuse the shot.
  object()->SetActive(false);
}

// The flag outlasts this call: OnEnable then skips the muzzle flash and kendiniImhaEt the impact
// particles, until MeshleriGoster clears it.
void MermiDavranis::MeshleriGizle() {
  if (particle) {
    particle->Stop();
    particle->Clear();
  }
  meshlerGizli = true;
}

void MermiDavranis::MeshleriGoster() {
  Oynat(particle);
  meshlerGizli = false;
}

void MermiDavranis::KuruKafaGucRutiniBaslat() {
  // Earlier runs are stopped first, otherwise a second start would leave two loops pushing the
  // same skull.
  if (kuruKafaRutin) StopRoutine(kuruKafaRutin);
  if (kuruKafaImhaRutin) StopRoutine(kuruKafaImhaRutin);
  kuruKafaRutin = StartRoutine(KuruKafaZipla());
  kuruKafaImhaRutin = StartRoutine(KuruKafaYakinlikKontrolu());
}

// The loop has no exit of its own and runs until the routine is stopped. Without a target the push
// is skipped, but the effect and sound still play.
plat::Routine MermiDavranis::KuruKafaZipla() {
  co_await plat::WaitForSeconds(plat::Random::Range(3.f, 5.f));
  while (true) {
    if (takipEdilecek) {
      const plat::Vector3 h = takipEdilecek->transform().position();
      const plat::Vector3 hedef(h.x + plat::Random::Range(-5.f, 5.f), h.y, h.z + plat::Random::Range(-5.f, 5.f));
      // The lift of 8 to 15 is added before normalising, so it sets the angle and the impulse sets
      // the strength. A target 10 away on x at equal height, with no scatter and a lift of 10,
      // gives about (0.71, 0.71, 0); an impulse of 15 makes it (10.6, 10.6, 0).
      const plat::Vector3 yon =
          plat::Normalize(hedef - transform().position() + plat::Vector3(0.f, 1.f, 0.f) * plat::Random::Range(8.f, 15.f));
      if (rb) rb->AddForce(yon * plat::Random::Range(12.f, 18.f), plat::ForceMode::Impulse);
    }
    if (kuruKafaZiplamaEfekt) {
      kuruKafaZiplamaEfekt->transform().SetPosition(transform().position() + plat::Vector3(0.f, 0.6f, 0.f));
      kuruKafaZiplamaEfekt->SetActive(true);
      Oynat(kuruKafaZiplamaParticle);
    }
    if (sesCal && kuruKafaZiplamaSes) {
      kuruKafaZiplamaSes->SetPitch(1.f + plat::Random::Range(-0.05f, 0.05f));
      kuruKafaZiplamaSes->Play();
    }
    co_await plat::WaitForSeconds(plat::Random::Range(3.f, 5.f));
  }
}

plat::Routine MermiDavranis::KuruKafaYakinlikKontrolu() {
  while (true) {
    co_await plat::WaitForSeconds(kKuruKafaKontrolAraligi);
    // The target is tested again on each pass, since it may be unset while the routine waits.
    if (takipEdilecek && plat::Distance(transform().position(), takipEdilecek->transform().position()) < kKuruKafaYakinlik) {
      kendiniImhaEt(true);
      co_return;
    }
  }
}

void MermiTrailPlugIn::Fields(plat::FieldVisitor& f) { f("trailRenderer", trailRenderer); }

// Replaces any value set earlier with the renderer on this same object; null when there is none,
// hence the test in OnEnable.
void MermiTrailPlugIn::Awake() { trailRenderer = GetComponent<plat::TrailRenderer>(); }

void MermiTrailPlugIn::OnEnable() {
  if (trailRenderer) trailRenderer->Clear();
}

}  // namespace game
