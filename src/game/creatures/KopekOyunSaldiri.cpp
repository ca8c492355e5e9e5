// The dog's bites and sounds, its animation events, its damage, death and end of the match,
// hiding and showing, and its searches.
#include <algorithm>
#include <cmath>

#include "game/NesneYardimcilari.h"
#include "game/creatures/KopekOrtak.h"
#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

// ---------------------------------------------------------------------------------------------
// Bites and sounds.

void KopekOyun::Hirla() {
  // Havla makes the same dead check again, since Pencele calls it directly.
  if (!olu) Havla();
}

// Plays the barks in turn. The index moves on before it is used and wraps to 0 past the end: with
// three clips, 2 becomes 3 and then 0. An empty list returns first, so the wrapped index always
// has a clip.
void KopekOyun::Havla() {
  if (olu || !EfektAcik() || havlamaSesleri.empty()) return;
  ++havlamaSesSirasi;
  if (havlamaSesSirasi < 0 || static_cast<std::size_t>(havlamaSesSirasi) >= havlamaSesleri.size()) havlamaSesSirasi = 0;
  kopek_ortak::PerdeliCal(havlamaSesleri[static_cast<std::size_t>(havlamaSesSirasi)]);
}

void KopekOyun::Isirma(const char* silahTuru) {
  if (olu || !saldirilacak || !saldirilacakYaratikAI) return;
  const plat::Vector3 hedef = saldirilacak->transform().position();
  const plat::Vector3 benim = transform().position();
  if (plat::Distance(benim, hedef) >= saldirilacakYaricap + 1.f + kendiYaricap) return;
  ++isirmaSayisi;
  // The owner goes along with the hit, not the dog. The direction is not normalised, so its length
  // is the distance to the target.
  saldirilacakYaratikAI->mermiYe(hasarMiktari, sahip, hedef - benim, 0.f, 0.f, 0.f, 0.f, 0.f, silahTuru);
}

void KopekOyun::isir() {
  const int once = isirmaSayisi;
  Isirma("Kopek");
  // A changed count means Isirma got past its range check, so a miss stays silent.
  if (isirmaSayisi != once) PerdeliCal(yakinDovusHitSesi);
}

void KopekOyun::Pencele() {
  const int once = isirmaSayisi;
  Isirma("Kurt");
  if (isirmaSayisi != once) Havla();
}

void KopekOyun::SaldiriBitti() {
  // A living target leaves "Saldir" on, so the attack animation goes on.
  if (olu || !saldirilacakYaratikAI || !saldirilacakYaratikAI->olu) return;
  // Isirma tests both target fields, so clearing this one is enough to stop further bites.
  saldirilacak = nullptr;
  if (plat::Time::time >= sonrakiHareketKarari) hareketKarariVer();
  AnimBool("Saldir", false);
}

void KopekOyun::IdleAnimBitti() {
  if (olu) return;
  // Rolls 0 to 99: 20% look around, 20% howl, and the other 60% change nothing.
  const int r = plat::Random::Range(0, 100);
  if (r < 20) AnimBool("SagaSolaBak", true);
  else if (r < 40) AnimBool("Ulu", true);
}

// Ends either idle extra. Both flags are cleared because SagaSolaBakmaBitti comes here too.
void KopekOyun::UlumaBitti() {
  if (olu) return;
  AnimBool("Ulu", false);
  AnimBool("SagaSolaBak", false);
}

void KopekOyun::SagaSolaBakmaBitti() { UlumaBitti(); }

void KopekOyun::KopekUluma() {}

// ---------------------------------------------------------------------------------------------
// Damage, death and the end of the match.

void KopekOyun::HasarAl(float miktar, plat::Object*, float, float, float, const plat::Vector3&, float, float) {
  if (olu || oyunBitti) return;
  // Armour lets 80% through: a hit of 50 on 100 health leaves 60 with it and 50 without. The floor
  // at 0 keeps the bar and the text from going negative.
  saglik = std::max(0.f, saglik - (zirh ? miktar * 0.8f : miktar));
  SaglikYaz();
  if (saglik <= 0.f) Olum();
}

void KopekOyun::SaglikYaz() {
  if (saglikBariSlider && maxSaglik > 0.f) saglikBariSlider->SetValue(saglik / maxSaglik);
  // Rounded up, so 0.3 health still reads 1 and 0 appears only when the health is really gone.
  Yaz(saglikMetin, std::to_string(static_cast<int>(std::ceil(saglik))));
}

void KopekOyun::MaxSaglikBelirle(float yeniSaglik) {
  // Keeps the health's share of the maximum: 50 of 100 becomes 75 of 150. This has to run before
  // maxSaglik is overwritten. With an old maximum of 0 the health stays as it is.
  if (maxSaglik > 0.f) saglik *= yeniSaglik / maxSaglik;
  maxSaglik = yeniSaglik;
  saglikMetin = kopek_ortak::Metin(baskasindaBulIceren(tepeBariGO, "SaglikBariMetin"));
  SaglikYaz();
}

// Reached from damage and from the owner's death; the guard lets it run once.
void KopekOyun::Olum() {
  if (olu) return;
  // A dog that was hidden is shown as it dies. This call may switch the bar back on because olu is
  // still false, so the bar is hidden after it.
  MeshleriGoster();
  Goster(tepeBariGO, false);
  PerdeliCal(olmeSesi);
  if (AjanAcik()) {
    kendiNavMeshAgent->ResetPath();
    kendiNavMeshAgent->speed = 0.f;
  }
  if (auto* c = GetComponent<plat::CapsuleCollider>()) c->SetEnabled(false);
  AnimFloat("KosuHizi", 0.f);
  AnimBool("Ol", true);
  mod = "Ol";
  olu = true;
}

void KopekOyun::sahipOldu() {
  // Recorded even for a dog that is already dead, which then skips Olum.
  sahipOlu = true;
  if (!olu) Olum();
}

void KopekOyun::OyunuBitir() {
  // The dog stays alive, but HasarAl ignores hits from here on.
  oyunBitti = true;
  if (animKontrol && animKontrol->enabled()) {
    animKontrol->SetBool("Saldir", false);
    animKontrol->SetFloat("KosuHizi", 0.f);
  }
  if (AjanAcik()) kendiNavMeshAgent->speed = 0.f;
}

// ---------------------------------------------------------------------------------------------
// Hiding and showing: the worn armour and helmet, the body's skinned renderer and the bar.

namespace {

// An index outside the list, -1 included, gives null instead of reading past the end.
plat::Object* Eleman(const std::vector<plat::Object*>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : nullptr;
}

// Maps the dog's number to its armour number. An unknown dog gives -1, which Eleman turns into
// null.
int ZirhNo(int kopekNo) {
  const auto& liste = ArayuzYonetim::kopeklerList;
  return kopekNo >= 0 && static_cast<std::size_t>(kopekNo) < liste.size() ? liste[static_cast<std::size_t>(kopekNo)].zirhNo
                                                                          : -1;
}

// The body's skinned torso and the figure's parts under it (head, legs, ears, tail).
void GovdeGoster(plat::Object* govde, bool acik) {
  if (!govde) return;
  if (auto* r = govde->GetComponent<plat::SkinnedMeshRenderer>()) r->SetEnabled(acik);
  // Direct children only; renderers deeper down are left as they are.
  for (plat::Object* parca : govde->children())
    if (auto* r = parca->GetComponent<plat::Renderer>()) r->SetEnabled(acik);
}

}  // namespace

void KopekOyun::MeshleriGizle() {
  if (zirh) {
    Goster(Eleman(zirhlar, ZirhNo(kopekNo)), false);
    Goster(Eleman(basliklar, ZirhNo(kopekNo)), false);
  }
  GovdeGoster(Eleman(govdeMeshGOlar, kopekNo), false);
  Goster(tepeBariGO, false);
  meshlerGizli = true;
}

void KopekOyun::MeshleriGoster() {
  if (zirh) {
    Goster(Eleman(zirhlar, ZirhNo(kopekNo)), true);
    Goster(Eleman(basliklar, ZirhNo(kopekNo)), true);
  }
  GovdeGoster(Eleman(govdeMeshGOlar, kopekNo), true);
  // The bar comes back only with sahipOyuncu set and the dog alive, so showing the body does not
  // always undo all that MeshleriGizle hid.
  if (sahipOyuncu && !olu) Goster(tepeBariGO, true);
  meshlerGizli = false;
}

// ---------------------------------------------------------------------------------------------
// Pools and searches.

plat::Object* KopekOyun::HavuzdanKanAl() {
  return oyunYonetimiScript ? oyunYonetimiScript->HavuzdanKanEfektAl(0) : nullptr;
}

plat::Object* KopekOyun::baskasindaBulIceren(plat::Object* nesne, std::string_view isim) {
  return KarakterKontrolcu::baskasindaBulIceren(nesne, isim);
}

std::vector<plat::Object*> KopekOyun::baskasindaBulIcerenHepsi(plat::Object* icindeAranacak, std::string_view isim) {
  std::vector<plat::Object*> bulunanlar;
  // A null root gives an empty list, so callers can loop over the result without a check.
  if (icindeAranacak) icindeAranacak->FindDescendants(isim, true, bulunanlar);
  return bulunanlar;
}

}  // namespace game
