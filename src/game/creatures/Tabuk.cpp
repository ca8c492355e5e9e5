/*
 * Makes the chicken fetch pickups near its owner and otherwise follow the owner. About ten times a
 * second hareketKarariVer rebuilds the pickup list, scores it and sends the agent to the best one,
 * or calls SahibineGit when there is none and the owner is far. Update checks for arrival on every
 * frame between those decisions and stops the run. Once sahipOlu is set, Update only holds the
 * chicken still. Start takes the agent and animator, and without an agent the chicken does not
 * move.
 */
#include "game/creatures/Tabuk.h"

#include "game/creatures/KopekOrtak.h"
#include "game/match/OyunYonetimi.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

namespace {
constexpr float kLootAramaMesafesi = 35.f;  // pickups this near the owner are listed
constexpr float kLootSahipMesafesi = 30.f;  // and only those this near are fetched
constexpr float kTakipMesafesi = 4.f;       // farther from its owner, it follows
constexpr float kGetirmeHizi = 11.f;
}  // namespace

void Tabuk::Fields(plat::FieldVisitor& f) {
  f("sahip", sahip);
  f("takipHizi", takipHizi);
  f("gidaklama", gidaklama);
}

void Tabuk::OnEnable() {
  plat::Scene* s = scene();
  plat::Object* o = s ? s->Find("OyunYonetimi") : nullptr;
  // Looked up again each time the chicken is enabled; it stays null if the scene has no such
  // object, and then no cluck plays.
  oyunYonetimiScript = o ? o->GetComponent<OyunYonetimi>() : nullptr;
}

void Tabuk::Start() {
  sonrakiGidaklama = 0.f;
  sahipOlu = false;
  kendiNavMeshAgent = GetComponent<plat::NavMeshAgent>();
  animKontrol = GetComponent<plat::Animator>();
  hareketModu.clear();
}

void Tabuk::Update() {
  if (sahipOlu) {
    // Repeated every frame while the owner is dead, so a flag set by a late animation event is
    // cleared again.
    if (kendiNavMeshAgent && kendiNavMeshAgent->isActiveAndEnabled()) {
      kendiNavMeshAgent->ResetPath();
      kendiNavMeshAgent->speed = 0.f;
    }
    AnimBool("Kos", false);
    AnimBool("KafaCevir", false);
    AnimBool("Ye", false);
    AnimBool("Dur", true);
    return;
  }
  if (plat::Time::time >= sonrakiHareketKarari) hareketKarariVer();
  // Runs after the decision, so a chicken that has arrived stops at once instead of at the next
  // decision.
  if (kendiNavMeshAgent && kendiNavMeshAgent->isActiveAndEnabled() && kendiNavMeshAgent->remainingDistance() < 0.1f) {
    kendiNavMeshAgent->speed = 0.f;
    AnimBool("Kos", false);
  }
}

void Tabuk::LootListesiniGuncelle() {
  // Cleared before the checks, so a lost owner or scene leaves an empty list and not old pickups.
  lootList.clear();
  plat::Object* s = sahip.Get();
  plat::Scene* sahne = scene();
  if (!s || !sahne) return;
  // A member used as scratch space, so its memory is reused by these frequent searches.
  aramaListesi_.clear();
  sahne->FindAllWithTag("PowerUp", aramaListesi_);
  const plat::Vector3 sahipYeri = s->transform().position();
  for (plat::Object* o : aramaListesi_)
    if (plat::Distance(o->transform().position(), sahipYeri) < kLootAramaMesafesi) lootList.push_back(o);
}

void Tabuk::hareketKarariVer() {
  // 1.
  sonrakiHareketKarari = plat::Time::time + 0.1f;
  plat::Object* s = sahip.Get();
  if (!s) return;
  // 2.
  LootListesiniGuncelle();
  // 3. The first pickup with the best positive score; none farther than 30 from the owner.
  const plat::Vector3 sahipYeri = s->transform().position();
  const plat::Vector3 benim = transform().position();
  plat::Object* secilen = nullptr;
  // Starting at 0 rules out the -100 given to pickups too far from the owner. If all are too far,
  // secilen stays null and the chicken may follow instead.
  float enIyi = 0.f;
  for (plat::Object* o : lootList) {
    const plat::Vector3 p = o->transform().position();
    // Range is judged from the owner, but the score from the chicken: a pickup 10 away scores 970
    // and one 20 away 940, so the nearest wins. On equal scores the earlier in the list is kept.
    const float puan = plat::Distance(p, sahipYeri) > kLootSahipMesafesi ? -100.f : 1000.f - 3.f * plat::Distance(p, benim);
    if (puan > enIyi) {
      enIyi = puan;
      secilen = o;
    }
  }
  if (secilen) {
    // 4.
    if (secilen != gidilecekPowerUp) ++getirilenSayisi;
    // Stored after the comparison above, which counts changes of goal: one pickup chased over many
    // decisions counts once, while going from A to B and back to A counts three.
    gidilecekPowerUp = secilen;
    if (kendiNavMeshAgent && kendiNavMeshAgent->isActiveAndEnabled()) {
      kendiNavMeshAgent->SetDestination(secilen->transform().position());
      kendiNavMeshAgent->speed = kGetirmeHizi;
    }
    AnimBool("Kos", true);
    // Gidakla sets its own next time, so clucks keep their gap although this is reached at every
    // fetching decision.
    if (plat::Time::time >= sonrakiGidaklama && oyunYonetimiScript && oyunYonetimiScript->efektAcik) Gidakla();
  } else if (plat::Distance(benim, sahipYeri) > kTakipMesafesi) {
    // 5.
    SahibineGit();
  }
}

void Tabuk::SahibineGit() {
  plat::Object* s = sahip.Get();
  if (!s || !kendiNavMeshAgent || !kendiNavMeshAgent->isActiveAndEnabled()) return;
  const plat::Vector3 sahipYeri = s->transform().position();
  plat::Vector3 yer;
  // Aims 2 past the owner on the line from the chicken: from x = 0 with the owner at x = 10, the
  // goal is x = 12. If no navigable point is found near it, the old path stays.
  if (!kopek_ortak::NavNoktasi(sahipYeri + 2.f * plat::Normalize(sahipYeri - transform().position()), 2.f, yer)) return;
  kendiNavMeshAgent->SetDestination(yer);
  kendiNavMeshAgent->speed = takipHizi;
  AnimBool("Kos", true);
}

void Tabuk::Gidakla() {
  if (!oyunYonetimiScript || !oyunYonetimiScript->efektAcik) return;
  sonrakiGidaklama = plat::Time::time + plat::Random::Range(0.7f, 1.f);
  const int i = plat::Random::Range(0, 3);
  // The index is 0, 1 or 2, and the size check makes a shorter list skip that cluck. The wait set
  // above still applies.
  if (static_cast<std::size_t>(i) < gidaklama.size()) kopek_ortak::PerdeliCal(gidaklama[static_cast<std::size_t>(i)]);
}

void Tabuk::IdleBitti() {
  // 20% turn the head, 10% eat, 70% nothing. Each flag stays on until its own end event clears it.
  const int r = plat::Random::Range(0, 100);
  if (r < 20) AnimBool("KafaCevir", true);
  else if (r < 30) AnimBool("Ye", true);
}

void Tabuk::YemeBitti() { AnimBool("Ye", false); }

void Tabuk::KafaCevirmeBitti() { AnimBool("KafaCevir", false); }

void Tabuk::MeshleriGizle() {
  meshlerGizli = true;
  kopek_ortak::MeshRendererlari(object(), false);
}

void Tabuk::MeshleriGoster() {
  meshlerGizli = false;
  kopek_ortak::MeshRendererlari(object(), true);
}

void Tabuk::AnimBool(const char* isim, bool deger) {
  // Does nothing without an animator, so callers need no check of their own.
  if (animKontrol) animKontrol->SetBool(isim, deger);
}

}  // namespace game
