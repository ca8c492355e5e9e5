// Every hit on a fighter, its status effects (poison, slowing, freezing), the knockback, the
// floating texts over the bar, the death and the two reactions to a creature the fighter killed.
#include <cmath>
#include <vector>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/Tabuk.h"
#include "game/creatures/TepeBariGenel.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// A hit passes through HasarAl in a fixed order: checks that drop or weaken it, evasion, health,
// then poison, push, slowing, death and freezing. Each status effect keeps its end time in a field
// while a routine waits and undoes it, so a new hit can extend the effect and a death can restart
// poison and thawing with the time left. Olum ends the fighter's actions, tells the creatures and
// the match, and stops every routine before restarting those two. The last two methods reset
// firing or movement after a kill so that the fighter chooses anew.
const plat::Vector4 kKacinmaRengi = KarakterKontrolcu::Renk32(200, 200, 200, 255);
const plat::Vector4 kZehirRengi = KarakterKontrolcu::Renk32(15, 205, 0, 255);
const plat::Vector4 kKritikRengi = KarakterKontrolcu::Renk32(255, 227, 53, 255);
const plat::Vector4 kYavaslamaRengi = KarakterKontrolcu::Renk32(255, 221, 0, 255);
const plat::Vector4 kDonmaRengi = KarakterKontrolcu::Renk32(0, 173, 255, 255);
const plat::Vector4 kBeyaz{1.f, 1.f, 1.f, 1.f};

constexpr float kZehirSuresi = 5.f;
// The end time is tested before the wait, so one hit of 5 s poison ticks about eight times, the
// last near 5.6 s.
constexpr float kZehirAraligi = 0.7f;
constexpr float kYavaslamaSuresi = 5.f;
constexpr float kDonmaSuresi = 2.5f;
constexpr float kEnAzYurumeHizi = 0.1f;
constexpr float kUzakRakipMesafesi = 30.f;

}  // namespace

// The status icon on the bar whose name contains `isim`.
static void BarIkonu(plat::Object* bar, const char* isim, bool acik) {
  if (plat::Object* o = KarakterKontrolcu::baskasindaBulIceren(bar, isim)) o->SetActive(acik);
}

// A rival stands still where it is: no speed, no path, its walk parameters 0.
static void RakibiDurdur(KarakterKontrolcu& k) {
  if (k.kendiNMA) {
    k.kendiNMA->speed = 0.f;
    k.kendiNMA->SetVelocity(plat::Vector3(0.f));
    k.kendiNMA->ResetPath();
  }
  if (k.animKontrol) {
    k.animKontrol->SetFloat("YurumeHizi", 0.f);
    k.animKontrol->SetFloat("InputMagnitude", 0.f);
  }
}

// ---------------------------------------------------------------------------------------------
// The damage entry.

void KarakterKontrolcu::HasarAl(float hasarMiktari, plat::Object* hasarVeren, float zehirMikt, float yavaslatma,
                                float dondurmaOlasiligi, const plat::Vector3& mermiYonu, float itme,
                                float kritik) {
  const float simdi = plat::Time::time;
  // 1.
  if (oyunYonetimiScript && oyunYonetimiScript->oyunBitti) return;
  // 2. A rival far from the player, hit by something else, takes less.
  if (yapayZeka && hasarVeren != oyuncuKarakterinGO && oyuncuKarakterinGO &&
      plat::Distance(transform().position(), oyuncuKarakterinGO->transform().position()) > kUzakRakipMesafesi)
    hasarMiktari *= 1.f - 0.1f * static_cast<float>(ArayuzYonetim::oyunZorlugu + 1);
  // 3.
  if (sureDoldu) return;
  // 4.
  if ((gercekOyuncu || oyuncuYakinda) && !meshlerGizli) {
    // Blood is shown before the olu and evasion tests, so a body and an evaded hit bleed too.
    if (plat::Object* kan = HavuzdanKanAl()) {
      kan->SetActive(true);
      auto* kapsul = GetComponent<plat::CapsuleCollider>();
      const plat::Vector3 merkez = kapsul ? kapsul->center : plat::Vector3(0.f);
      kan->transform().SetPosition(transform().position() + merkez);
      const plat::Vector3 geri = -mermiYonu;
      if (plat::Magnitude(geri) > 1e-5f) kan->transform().SetForward(geri);
      // Moves the blood from the capsule's centre out to its surface, on the side the hit came
      // from.
      kan->transform().SetPosition(kan->transform().position() +
                                   plat::Normalize(kan->transform().forward()) * (kapsul ? kapsul->radius : 0.f));
      if (auto* p = kan->GetComponentInChildren<plat::ParticleSystem>(true)) p->Play();
    }
  }
  // 5.
  if (olu) return;
  // 6.
  if (zehirBagisiklik) zehirMikt = 0.f;
  // -1 fails the greater-than-zero test at the freeze step, so the roll is not made.
  if (donmaBagisiklik) dondurmaOlasiligi = -1.f;
  if (yavaslamaBagisiklik) yavaslatma = 0.f;
  // 7.
  if (plat::Random::Range(0.f, 1.f) < kacinmaSansi) {
    // Evading leaves before health and every effect, so there is no poison or push either.
    TepeBarindanMetinCikar(Ifade(851), kKacinmaRengi);
    return;
  }
  // 8.
  saglik -= hasarMiktari * (1.f - (static_cast<float>(zirhBoy) * 0.15f + static_cast<float>(sapkaBoy) * 0.1f));
  // 9.
  if (zehirMikt > 0.f) {
    BarIkonu(tepeBari, "Zehirlenme", true);
    sonZehirleyen = hasarVeren;
    // The running routine reads this on each pass, so a later hit extends the poison without a
    // restart. Strengths do not add up: 4 followed by 3 stays 4 with a new end time, while 3
    // followed by 4 becomes 4 and starts the tick wait again.
    zehirBitisZamani = simdi + kZehirSuresi;
    if (zehirMikt > uzerindekiZehir) {
      TepeBarindanMetinCikar(Ifade(857), kZehirRengi);
      StopRoutine(zehirlenmeKorutin);
      uzerindekiZehir = zehirMikt;
      zehirlenmeKorutin = StartRoutine(ZehirlenmeSureci());
      // The ice look stays while frozen; DonmaSureci gives the poison colour on thawing.
      if (!donuk) MateryalRenkDegistir(zehirMateryalRenk);
    }
  }
  // 10. A critical hit pushes harder; it does not change a fighter's damage.
  bool kritikVurus = false;
  // The draw is 0 to 100, so kritik 25 succeeds for 0 to 24, 25 cases in 101.
  if (kritik > 0.f && kritik > static_cast<float>(plat::Random::Range(0, 101))) {
    kritikVurus = true;
    TepeBarindanMetinCikar(Ifade(855), kKritikRengi);
    // Gives even a weapon without push a knockback of at least 1.
    itme = std::fmax(itme, 1.f);
  }
  // 11.
  if (itme > 0.f) StartRoutine(GeriTep(mermiYonu, itme, kritikVurus));
  // 12.
  if (yavaslatma > 0.f) {
    TepeBarindanMetinCikar(Ifade(854), kYavaslamaRengi);
    StopRoutine(yavaslamaKorutin);
    // YavaslamaSureci works out its wait from this once, so it is set before the start, and each
    // slowing hit replaces the routine.
    yavaslamaBitisZamani = simdi + kYavaslamaSuresi;
    yavaslamaKorutin = StartRoutine(YavaslamaSureci());
    BarIkonu(tepeBari, "Yavaslama", true);
    // A weaker slowing renews the time only. From 1.0, 0.3 gives 0.7; a later 0.2 leaves it, and
    // 0.95 would give 0.05, raised to 0.1.
    if (yavaslatma > yavaslamaMiktari) {
      yavaslamaMiktari = yavaslatma;
      yurumeHizKatsayisi = orijinalYurumeHizKatsayisi - yavaslatma;
      if (yurumeHizKatsayisi < kEnAzYurumeHizi) yurumeHizKatsayisi = kEnAzYurumeHizi;
    }
    AnimFloat("YurumeHizCarpani", yurumeHizKatsayisi);
  }
  // 13.
  if (saglik <= 0.f) Olum(hasarVeren);
  // 14. Runs for the blow that just killed too.
  if (dondurmaOlasiligi > 0.f && dondurmaOlasiligi > plat::Random::Range(0.f, 1.f)) {
    if (donuk) {
      // Already frozen: only the time is renewed, as the look and the stop are in place.
      donmaBitisZamani = simdi + kDonmaSuresi;
      StopRoutine(donmaKorutin);
      donmaKorutin = StartRoutine(DonmaSureci());
    } else {
      TepeBarindanMetinCikar(Ifade(856), kDonmaRengi);
      donmaBitisZamani = simdi + kDonmaSuresi;
      StopRoutine(donmaKorutin);
      donmaKorutin = StartRoutine(DonmaSureci());
      MateryalRenkDegistir(buzMateryalRenk);
      MateryalTextureDegistir("");
      if (animKontrol) animKontrol->speed = 0.f;
      donuk = true;
      // The player needs no such stop, since YurumeKontrol returns while donuk is set.
      if (yapayZeka) RakibiDurdur(*this);
      BarIkonu(tepeBari, "Donma", true);
    }
  }
  // 15.
  SaglikGoster();
}

// ---------------------------------------------------------------------------------------------
// Status routines.

plat::Routine KarakterKontrolcu::ZehirlenmeSureci() {
  while (zehirBitisZamani > plat::Time::time) {
    co_await plat::WaitForSeconds(kZehirAraligi);
    // A dead fighter takes no more poison, but the loop runs on to the end time so that the icon
    // is cleared.
    if (olu) continue;
    // Poison takes no armour and cannot be evaded.
    saglik -= uzerindekiZehir;
    if (saglik <= 0.f) {
      // The death stops this routine and starts a new one that only finishes the effect.
      Olum(sonZehirleyen);
      SaglikGoster();
      co_return;
    }
    SaglikGoster();
  }
  // Back at 0, any new poison counts as stronger and starts a routine.
  uzerindekiZehir = 0.f;
  if (tepeBari) BarIkonu(tepeBari, "Zehirlenme", false);
  if (!donuk && !olu) MateryalRenkDegistir(kBeyaz);
}

plat::Routine KarakterKontrolcu::YavaslamaSureci() {
  co_await plat::WaitForSeconds(yavaslamaBitisZamani - plat::Time::time);
  yavaslamaMiktari = 0.f;
  yurumeHizKatsayisi = orijinalYurumeHizKatsayisi;
  AnimFloat("YurumeHizCarpani", yurumeHizKatsayisi);
  if (tepeBari) BarIkonu(tepeBari, "Yavaslama", false);
}

plat::Routine KarakterKontrolcu::DonmaSureci() {
  co_await plat::WaitForSeconds(donmaBitisZamani - plat::Time::time);
  // Poison may outlast the ice, so its colour returns instead of white.
  MateryalRenkDegistir(uzerindekiZehir > 0.f ? zehirMateryalRenk : kBeyaz);
  MateryalTextureDegistir(orjinalMateryalTexture);
  donuk = false;
  if (tepeBari) BarIkonu(tepeBari, "Donma", false);
  // A fighter killed while frozen holds its pose until here; the death animation can then play.
  if (animKontrol) animKontrol->speed = 1.f;
}

// One step a rendered frame, with no collision test; several may run at once.
plat::Routine KarakterKontrolcu::GeriTep(plat::Vector3 yon, float guc, bool kritikVurus) {
  yon.y = 0.f;
  yon = plat::Normalize(yon);
  guc = std::fmin(guc, 6.f);
  const int n = kritikVurus ? 12 : 10;
  for (int i = 0; i < n; ++i) {
    // The speed falls with each step: guc 1 starts at 10 / 3 units a second and ends at 1 / 3. At
    // 60 frames a second that adds up to about 0.31 units, or 0.43 over the 12 steps of a critical
    // hit.
    transform().SetPosition(transform().position() +
                            yon * (guc * static_cast<float>(n - i) / 3.f) * plat::Time::deltaTime);
    co_await plat::NextFrame();
  }
}

// ---------------------------------------------------------------------------------------------
// Floating texts.

void KarakterKontrolcu::TepeBariMetinHavuzuOlustur() {
  tepeBariMetinSira = 0;
  tepeBariMetinleri.clear();
  tepeBariMetinAnimasyonlari.clear();
  tepeBariMetinTextleri.clear();
  if (!tepeBariMetinOrnek) return;
  for (int i = 0; i < 3; ++i) {
    plat::Object* m = plat::Instantiate(tepeBariMetinOrnek);
    m->SetActive(false);
    if (tepeBari) m->SetParent(tepeBari, /*worldPositionStays=*/false);
    m->transform().SetLocalPosition(plat::Vector3(0.f));
    m->transform().SetLocalScale(plat::Vector3(1.f));
    tepeBariMetinleri.push_back(m);
    // A missing component is stored as null so that the three lists keep the same index.
    tepeBariMetinAnimasyonlari.push_back(m->GetComponent<plat::Animation>());
    tepeBariMetinTextleri.push_back(m->GetComponentInChildren<plat::Text>(true));
  }
}

void KarakterKontrolcu::TepeBarindanMetinCikar(const std::string& Metin, const plat::Vector4& renk) {
  const auto i = static_cast<std::size_t>(tepeBariMetinSira);
  if (i >= tepeBariMetinleri.size()) return;
  if (plat::Text* t = tepeBariMetinTextleri[i]) {
    t->SetText(Metin);
    t->color = renk;
  }
  tepeBariMetinleri[i]->SetActive(true);
  if (plat::Animation* a = tepeBariMetinAnimasyonlari[i]) {
    a->Stop();
    a->Play();
  }
  // The fourth text takes over the first one's object, even if it is still showing.
  tepeBariMetinSira = (tepeBariMetinSira + 1) % 3;
}

// ---------------------------------------------------------------------------------------------
// Death.

void KarakterKontrolcu::Olum(plat::Object* SonHasarVeren) {
  // The name is stored, not the pointer, so it stays readable after the killer object is gone.
  olduren = SonHasarVeren ? SonHasarVeren->name() : std::string();
  olumZamani = plat::Time::time;
  // 1.
  if (!ogretici && SonHasarVeren && SonHasarVeren->name().find("OyuncuKarakter") != std::string::npos) {
    ArayuzYonetim::GorevlerePuanEkle(7, 1, 0);
    if (oyunYonetimiScript) ++oyunYonetimiScript->gercekOyuncununOldurduguOyuncuSayisi;
  }
  // 2.
  if (efektAcik && (gercekOyuncu || oyuncuYakinda))
    if (plat::AudioSource* ses = erkek ? erkekOlmeSesi : kadinOlmeSesi) ses->Play();
  // 3.
  if (gercekOyuncu) OyuncuArayuzunuKapat(/*kristalDe=*/false);
  // 4.
  if (auto* bar = tepeBari ? tepeBari->GetComponent<TepeBariGenel>() : nullptr) bar->OlumModu();
  if (gercekOyuncu && kameraKontrolcu) kameraKontrolcu->KameraZoomla(0.5f);
  // 5. The fire button's delayed release is stopped below with every routine, so the button may
  // stay held.
  saglik = 0.f;
  eldekiSilahlariGizle();
  AtesEtmeButonuKaldirildi();
  if (animKontrol) {
    animKontrol->SetLayerWeight(7, 1.f);
    animKontrol->SetBool("isDead", true);
    animKontrol->SetInteger("ActionState", 0);
  }
  // 6.
  if (!bossSavasi) silahDusur();
  // 7.
  olu = true;
  if (yapayZeka && kendiNMA) {
    kendiNMA->speed = 0.f;
    kendiNMA->ResetPath();
    kendiNMA->SetEnabled(false);
  }
  // 8.
  if (kopekGO && kopekGO->activeInHierarchy() && kopekScript) kopekScript->sahipOldu();
  if (tabuk && tabuk->activeInHierarchy())
    if (auto* t = tabuk->GetComponent<Tabuk>()) t->sahipOlu = true;
  // 9.
  if (oyunYonetimiScript) {
    // A copy, so the walk holds up if BiriOldu changes the live list. olu is already set, so
    // creatures that ask see the fighter dead.
    const std::vector<plat::Object*> yaratiklar = oyunYonetimiScript->aktifYaratiklar;
    for (plat::Object* y : yaratiklar)
      if (auto* ai = y ? y->GetComponent<YaratikAI>() : nullptr) ai->BiriOldu(object());
    // 10.
    oyunYonetimiScript->OyuncuOldu(name(), object());
  }
  // 11. Every routine stops, also the one this may run in; thawing and poison only finish.
  StopAllRoutines();
  // The end times survive in their fields, so a fighter with 1.5 s of ice left thaws 1.5 s from
  // now.
  if (donuk) donmaKorutin = StartRoutine(DonmaSureci());
  if (uzerindekiZehir > 0.f) zehirlenmeKorutin = StartRoutine(ZehirlenmeSureci());
  // 12.
  if (saglikBariSaglikMetin) saglikBariSaglikMetin->SetText("<color=#FD8080>" + Ifade(1155) + "</color>");
}

// ---------------------------------------------------------------------------------------------
// Creatures killed.

void KarakterKontrolcu::GercekOyuncuYaratigiOldurdu(plat::Object* oldurulenYaratik) {
  sonAtesEtmeKontrolu = 0.f;
  // Only the death of the current target clears its pending attacks and runs the fire check again.
  if (!oldurulenYaratik || oldurulenYaratik != vurulacakRakip) return;
  if (animKontrol)
    for (const char* t : {"StrongAttack", "WeakAttack", "Shoot"}) animKontrol->ResetTrigger(t);
  ManuelAtesEtmeKontrol();
}

void KarakterKontrolcu::YZYaratikOldurdun() {
  ++oldurdugu;
  if (yapayZeka) {
    AtesEtmeButonuKaldirildi();
    // Stays set until BekleHareketKarariVer, after 0.4 to 0.65 s, clears it and makes the next
    // movement decision.
    hareketKarariBeklet = true;
    StartRoutine(BekleHareketKarariVer(plat::Random::Range(0.4f, 0.65f)));
    return;
  }
  // The dead target is dropped before the fire check, so the check starts without it.
  vurulacakRakip = nullptr;
  sonAtesEtmeKontrolu = 0.f;
  ManuelAtesEtmeKontrol();
}

}  // namespace game
