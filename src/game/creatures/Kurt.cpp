/*
 * Drives the wolf through timed decisions and animation events. Update calls hareketKarariVer when
 * the next decision is due, and that either follows the owner or closes in on the target, setting
 * the agent, the animator and mod together. The attack animation then calls isir to deal the
 * damage and SaldiriBitti to let go of a dead target. BaslangicAyarlari has to run first: until it
 * has found the agent, decisions end early and the wolf stands still. The target is given from
 * outside; the code here only drops it.
 */
#include "game/creatures/Kurt.h"

#include <algorithm>

#include "game/creatures/KopekOrtak.h"
#include "game/creatures/YaratikAI.h"
#include "game/match/OyunYonetimi.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

namespace {
constexpr float kTakipEsigi = 2.f;     // walks to its follow point from farther than this
constexpr float kYaklasmaEsigi = 4.f;  // runs at its target from farther than this
constexpr float kSaldiriEsigi = 2.f;   // attacks within this
// Twice the distance at which an attack starts, so a target that backs off during the animation
// can still be bitten.
constexpr float kIsirmaMenzili = 4.f;
constexpr float kSahipMenzili = 30.f;  // the owner this near the target, or the target is let go
}  // namespace

void Kurt::Fields(plat::FieldVisitor& f) {
  f("sahip", sahip);
  f("hasarMiktari", hasarMiktari);
  f("takipHizi", takipHizi);
  f("saglik", saglik);
  f("farketmeSesi", farketmeSesi);
}

void Kurt::BaslangicAyarlari() {
  mod.clear();
  if (plat::Scene* s = scene())
    if (plat::Object* o = s->Find("OyunYonetimi")) oyunYonetimiScript = o->GetComponent<OyunYonetimi>();
  kendiNavMeshAgent = GetComponent<plat::NavMeshAgent>();
  animKontrol = GetComponent<plat::Animator>();
}

void Kurt::Update() {
  // Comes before the olu check and returns, so no decision can set the wolf moving again after its
  // owner's death.
  if (sahipOlu) {
    if (AjanAcik()) kendiNavMeshAgent->speed = 0.f;
    AnimBool("Ol", true);
    return;
  }
  if (olu || plat::Time::time < sonrakiHareketKarari) return;
  hareketKarariVer();
}

void Kurt::hareketKarariVer() {
  // Set before the early return below, so a wolf without an owner or a working agent tries again
  // at this pace and not every frame. The random gap spreads the decisions of several wolves over
  // different frames.
  sonrakiHareketKarari = plat::Time::time + plat::Random::Range(0.2f, 0.4f);
  if (!sahip || !AjanAcik()) return;
  const plat::Transform& s = sahip->transform();
  const plat::Vector3 benim = transform().position();
  // Both target fields are cleared together, so the code below can test saldirilacak alone.
  if (saldirilacak && (!saldirilacak->activeInHierarchy() || !saldirilacakYaratikAI)) {
    saldirilacak = nullptr;
    saldirilacakYaratikAI = nullptr;
  }
  if (saldirilacak &&
      plat::Distance(s.position(), saldirilacak->transform().position()) > kSahipMenzili) {
    saldirilacak = nullptr;
    saldirilacakYaratikAI = nullptr;
  }
  if (!saldirilacak) {
    // The point lies ahead and to the right of the owner, pulled 1.5 towards the wolf. With the
    // owner at the origin, forward +z, right +x and the wolf at z = -10, it is x = 2, z = 2.5.
    const plat::Vector3 nokta = s.position() - 1.5f * plat::Normalize(s.position() - benim) + 4.f * s.forward() +
                                2.f * s.right();
    if (plat::Distance(benim, nokta) > kTakipEsigi) {
      mod = "SahibineGit";
      SahibineGit(nokta);
    } else {
      mod = "Dur";
      kendiNavMeshAgent->speed = 0.f;
      AnimBool("Kos", false);
      AnimBool("Saldir", false);
    }
    return;
  }
  // A growl on the hunt, at most once every 10 to 14 s.
  if (plat::Time::time >= sonrakiHirlama) {
    if (farketmeSesi && oyunYonetimiScript && oyunYonetimiScript->efektAcik) kopek_ortak::PerdeliCal(farketmeSesi);
    // The timer moves on even when effects are off, so switching them on does not bring an
    // immediate growl.
    sonrakiHirlama = plat::Time::time + static_cast<float>(plat::Random::Range(10, 15));
  }
  const plat::Vector3 hedef = saldirilacak->transform().position();
  const float e = plat::Distance(benim, hedef);
  // From 2 to 4 neither branch runs and the last state holds. At 3, a running wolf keeps running
  // until it is under 2, and an attacking one keeps attacking until the target is beyond 4. This
  // stops it flickering between the two.
  if (e > kYaklasmaEsigi) {
    mod = "RakibeYaklas";
    kendiNavMeshAgent->SetDestination(hedef);
    kendiNavMeshAgent->speed = kosuHizi;
    AnimBool("Kos", true);
    AnimBool("Saldir", false);
  } else if (e < kSaldiriEsigi) {
    mod = "Saldir";
    kendiNavMeshAgent->ResetPath();
    kendiNavMeshAgent->speed = 0.f;
    AnimBool("Kos", false);
    AnimBool("Saldir", true);
  }
}

void Kurt::SahibineGit(const plat::Vector3& nokta) {
  if (olu || !AjanAcik()) return;
  plat::Vector3 yer;
  // With no navigable point near the wanted one, the earlier destination and speed stay.
  if (!kopek_ortak::NavNoktasi(nokta, 3.f, yer)) return;
  kendiNavMeshAgent->SetDestination(yer);
  kendiNavMeshAgent->speed = takipHizi;
  AnimBool("Kos", true);
  AnimBool("Saldir", false);
}

void Kurt::HasarAl(float miktar, plat::Object*, float, float, float, const plat::Vector3&, float, float) {
  if (olu) return;
  saglik = std::max(0.f, saglik - miktar);
  // Only the hit that brings the health to 0 goes on to the death steps: 10 health less 25 is held
  // at 0.
  if (saglik > 0.f) return;
  olu = true;
  mod = "Ol";
  if (AjanAcik()) {
    kendiNavMeshAgent->ResetPath();
    kendiNavMeshAgent->speed = 0.f;
  }
  AnimBool("Ol", true);
}

void Kurt::isir() {
  if (olu || !saldirilacak || !saldirilacakYaratikAI) return;
  if (plat::Distance(transform().position(), saldirilacak->transform().position()) >= kIsirmaMenzili) return;
  // Half of hasarMiktari per bite, so the default 10 deals 5. The direction is a zero vector.
  saldirilacakYaratikAI->mermiYe(hasarMiktari * 0.5f, sahip, plat::Vector3(0.f), 0.f, 0.f, 0.f, 0.f, 0.f, "Kurt");
}

void Kurt::SaldiriBitti() {
  if (olu || !saldirilacakYaratikAI || !saldirilacakYaratikAI->olu) return;
  saldirilacak = nullptr;
  AnimBool("Saldir", false);
}

void Kurt::IdleAnimBitti() {
  if (olu) return;
  // 20% look around, 10% howl, 70% nothing.
  const int r = plat::Random::Range(0, 100);
  if (r < 20) AnimBool("SagaSolaBak", true);
  else if (r < 30) AnimBool("Ulu", true);
}

void Kurt::UlumaBitti() {
  AnimBool("Ulu", false);
  AnimBool("SagaSolaBak", false);
}

void Kurt::SagaSolaBakmaBitti() { UlumaBitti(); }

void Kurt::MeshleriGizle() {
  kopek_ortak::MeshRendererlari(object(), false);
  meshlerGizli = true;
}

void Kurt::MeshleriGoster() {
  kopek_ortak::MeshRendererlari(object(), true);
  meshlerGizli = false;
}

void Kurt::AnimBool(const char* isim, bool deger) {
  if (animKontrol) animKontrol->SetBool(isim, deger);
}

// Checked before the agent is steered, as it may be absent or disabled.
bool Kurt::AjanAcik() const { return kendiNavMeshAgent && kendiNavMeshAgent->isActiveAndEnabled(); }

}  // namespace game
