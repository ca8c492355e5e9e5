// The fighter's dog and chicken: making the dog, passing it the owner's attackers, bringing the
// chicken, and the dog's share of level-ups, abilities and the end of the match.
#include <string>

#include "game/NesneYardimcilari.h"
#include "game/creatures/KopekOrtak.h"
#include "game/creatures/KopekOyun.h"
#include "game/creatures/Tabuk.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

// "DogOyun" and a number from 0 to 99999. Creatures and the report tell objects by name, so a
// number another object already carries is drawn again.
std::string KopekAdi(const plat::Scene* s) {
  std::string ad;
  for (int deneme = 0; deneme < 1000; ++deneme) {
    ad = "DogOyun" + std::to_string(plat::Random::Range(0, 100000));
    if (!s || !s->FindIncludingInactive(ad)) break;
  }
  return ad;
}

}  // namespace

void KarakterKontrolcu::KopegiOlustur() {
  const auto& liste = ArayuzYonetim::kopeklerList;
  if (!kopekOrnek || kopekNo < 0 || static_cast<std::size_t>(kopekNo) >= liste.size()) return;
  const Kopek& k = liste[static_cast<std::size_t>(kopekNo)];
  // 1.
  const plat::Transform& t = transform();
  plat::Vector3 nokta = t.position() + 2.1f * t.forward() + 1.7f * t.right() + plat::Vector3(0.f, 0.1f, 0.f);
  plat::Vector3 navNokta;
  if (kopek_ortak::NavNoktasi(nokta, 1.f, navNokta)) nokta = navNokta;
  // 2.
  kopekGO = plat::Instantiate(kopekOrnek);
  if (!kopekGO) return;
  kopekGO->transform().SetPosition(nokta);
  kopekGO->SetName(KopekAdi(scene()));
  // 3.
  const float olcek = k.boyutCarpani + 0.1f;
  kopekGO->transform().SetLocalScale(plat::Vector3(olcek));
  // 4.
  kopekScript = kopekGO->GetComponent<KopekOyun>();
  if (!kopekScript) return;
  kopekScript->oyunYonetimiScript = oyunYonetimiScript;
  kopekScript->kameraGO = kameraGO;
  kopekScript->kameraKomponent = kameraKomponent;
  kopekScript->OyuncuGO = oyuncuKarakterinGO;
  kopekScript->sahip = object();
  kopekScript->kopekNo = kopekNo;
  kopekScript->BaslangicAyarlari(kopekZirh);
  // 5.
  kopekScript->maxSaglik = static_cast<float>(k.saglik);
  kopekScript->saglik = kopekScript->maxSaglik;
  // 6.
  if (gercekOyuncu)
    if (auto* a = kopekGO->GetComponent<plat::Animator>()) a->cullingMode = plat::AnimatorCullingMode::AlwaysAnimate;
  // 7. General skill 8 raises the bite by its level in percent, as the skills window shows it.
  kopekGO->SetActive(false);
  float hasar = static_cast<float>(k.hasar) * (1.f + static_cast<float>(genYetSev[8]) / 100.f);
  if (oyunModu == 2) hasar *= 0.4f;
  kopekScript->hasarMiktari = hasar;
  kopekGO->SetActive(true);
}

void KarakterKontrolcu::SanaSaldiriyorum(plat::Object* saldiran) {
  ++saldiriHaberSayisi;
  if (kopekGO && kopekGO->activeInHierarchy() && kopekScript)
    kopekScript->SaldiranVar(saldiran, saldiran ? saldiran->GetComponent<YaratikAI>() : nullptr);
}

plat::Routine KarakterKontrolcu::BekleTabukCikar() {
  // 1.
  co_await plat::WaitForSeconds(0.3f);
  // 2. About 0.8 from the owner in a random horizontal direction.
  const plat::Vector3 p = CemberdeRastgeleNokta(0.1f);
  plat::Vector3 nokta = transform().position() + p + 0.7f * plat::Normalize(p) + plat::Vector3(0.f, 0.4f, 0.f);
  plat::Vector3 navNokta;
  if (kopek_ortak::NavNoktasi(nokta, 5.f, navNokta)) nokta = navNokta;
  // 3.
  if ((gercekOyuncu || oyuncuYakinda) && !meshlerGizli && tabukBeamUp) {
    tabukBeamUp->transform().SetPosition(nokta + plat::Vector3(0.f, 0.4f, 0.f));
    tabukBeamUp->SetActive(true);
    if (auto* ps = tabukBeamUp->GetComponentInChildren<plat::ParticleSystem>(true)) ps->Play();
  }
  // 4.
  Tabuk* t = tabuk ? tabuk->GetComponent<Tabuk>() : nullptr;
  if (!t) co_return;
  t->sahip = object();
  tabuk->transform().SetPosition(nokta);
  tabuk->SetActive(true);
  // 5.
  t->takipHizi = yurumeHizKatsayisi * (yapayZeka ? yzOrjinalMaximumHiz : maximumHiz);
  tabukVar = true;
  t->Gidakla();
}

KopekOyun* KarakterKontrolcu::AktifKopek() const {
  return kopekGO && kopekGO->activeInHierarchy() ? kopekScript : nullptr;
}

void KarakterKontrolcu::KopekTabukSureDoldu() {
  if (tabuk && tabuk->activeInHierarchy())
    if (auto* t = tabuk->GetComponent<Tabuk>()) t->sahipOlu = true;
  if (kopekGO && kopekScript) Goster(kopekScript->tepeBariGO, false);
}

}  // namespace game
