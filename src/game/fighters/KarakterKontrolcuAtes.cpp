// The fighter's trigger finger: the rival's line-of-sight check, the player's target choice, the
// fire request of each physics step and the fire button with its delayed and immediate releases.
#include <cmath>

#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventTrigger.h"

namespace game {

namespace {

// These numbers do two jobs: they are compared with seciliSilahNo and they index rows of silah, so
// silah needs a row 20 for the bare fist even when no such weapon is selected.
constexpr int kSniper = 0, kTufek = 1, kBalta = 2, kBomba = 3, kPompali = 5, kTabanca = 6, kAgirTabanca = 7,
              kKucukTabanca = 8, kYumruk = 20;
constexpr int kUstGovdeKatmani = 7;       // the animator's full-body strike layer
constexpr float kKontrolAraligi = 0.25f;  // the target checks run at most this often
// A fixed length, whatever the weapon: a target more than 30 units from the ray's start never
// counts as in clear line, even if aktifSilahMenzil is larger.
constexpr float kIsinBoyu = 30.f;
constexpr float kYakinYaratik = 2.5f;  // a creature this near needs no ray
constexpr float kSarjorSonrasi = 0.5f;

// The first thing the ray from `baslangic` to `hedef` meets, or null.
plat::Object* IlkCarpan(const plat::Vector3& baslangic, const plat::Vector3& hedef, int maske) {
  plat::RaycastHit hit;
  const plat::Vector3 yon = hedef - baslangic;
  // Two equal points give no direction to normalise, so they count as meeting nothing.
  if (plat::Magnitude(yon) <= 0.f) return nullptr;
  // The ray doesn't stop at the target point but runs its full length, so it can report something
  // behind it. Callers therefore compare the result with the object they expect.
  if (!plat::Raycast(baslangic, plat::Normalize(yon), kIsinBoyu, static_cast<uint32_t>(maske), &hit)) return nullptr;
  return hit.object;
}

bool AtesliSilah(int no) {
  switch (no) {
    case kSniper: case kTufek: case kPompali: case kTabanca: case kAgirTabanca: case kKucukTabanca: return true;
    default: return false;
  }
}

}  // namespace

void KarakterKontrolcu::AtesAlanlariniBagla(plat::FieldVisitor& f) {
  f("atesEtmeButonuGO", atesEtmeButonuGO);
  f("mermiOrnekTabanca", mermiOrnekTabanca);
  f("mermiOrnekSniper", mermiOrnekSniper);
  f("mermiOrnekTufek", mermiOrnekTufek);
  f("mermiOrnekPompali", mermiOrnekPompali);
  f("mermiCikisNoktasi", mermiCikisNoktasi);
  f("silahYerineYumruklaVurmaMesafesi", silahYerineYumruklaVurmaMesafesi);
  f("tabanca0AtesSesleri", tabanca0AtesSesleri);
  f("tabanca1AtesSesleri", tabanca1AtesSesleri);
  f("tabanca2AtesSesleri", tabanca2AtesSesleri);
  f("tufekAtesSesleri", tufekAtesSesleri);
  f("sniperAtesSesleri", sniperAtesSesleri);
  f("pompaliAtesSesleri", pompaliAtesSesleri);
  f("baltaSavurSesleri", baltaSavurSesleri);
  f("baltaHitSesleri", baltaHitSesleri);
  f("yumrukSavurSesleri", yumrukSavurSesleri);
  f("yumrukHitSesleri", yumrukHitSesleri);
}

// Can run more than once: handlers go only into an empty list, so a second call adds no duplicates
// and calls already present are kept. Without a button or its trigger nothing is bound.
void KarakterKontrolcu::AtesButonunuBagla() {
  if (!atesEtmeButonuGO) atesEtmeButonuGO = baskasindaBulIceren(canvasGO, "AtesEtmeButonu");
  auto* tetik = atesEtmeButonuGO ? atesEtmeButonuGO->GetComponent<plat::EventTrigger>() : nullptr;
  if (!tetik) return;
  if (tetik->onPointerDown.calls.empty()) {
    // The handlers are named by string, so renaming one of these methods means changing its string
    // too.
    tetik->onPointerDown.AddCall(object(), "KarakterKontrolcu.AtesEtmeButonuGercekBasma");
    tetik->onPointerDown.AddCall(object(), "KarakterKontrolcu.AtesEtmeButonuBasildi");
  }
  if (tetik->onPointerUp.calls.empty()) {
    tetik->onPointerUp.AddCall(object(), "KarakterKontrolcu.AtesEtmeButonuGercekKaldirma");
    tetik->onPointerUp.AddCall(object(), "KarakterKontrolcu.AtesEtmeButonuKaldirildi");
  }
}

// ---------------------------------------------------------------------------------------------
// Fire checks.

void KarakterKontrolcu::YZAtesEtmeKontrol() {
  const float simdi = plat::Time::time;
  // 1.
  if (donuk || sureDoldu || olu) return;
  // ManuelAtesEtmeKontrol stamps the same sonAtesEtmeKontrolu, so both checks share one
  // quarter-second allowance. A return up to here leaves the previous atesEdilebilir standing.
  if (simdi - sonAtesEtmeKontrolu < kKontrolAraligi || sarjorDegistiriliyor) return;
  // 2.
  sonAtesEtmeKontrolu = simdi;
  // The answer starts as no, so the later returns for a missing, distant or dead target need not
  // clear it.
  atesEdilebilir = false;
  // 3.
  if (!vurulacakRakip || !vurulacakRakip->activeInHierarchy()) return;
  const plat::Vector3 konum = transform().position();
  const float d = plat::Distance(konum, vurulacakRakip->transform().position());
  if (d >= aktifSilahMenzil) return;
  // 4.
  if (vurulacakOlanBirOyuncu) {
    if (!vurulacakOyuncuAI || vurulacakOyuncuAI->olu) return;
  } else {
    if (d < kYakinYaratik) {
      atesEdilebilir = true;
      return;
    }
    if (!vurulacakRakipAI || vurulacakRakipAI->olu) return;
  }
  // 5.
  if (!vurulacakRakipVurulacakNokta) return;
  // The ray starts at about chest height and aims at the target's marked point, but the hit must
  // be the target object itself. Cover in between gives another object and so a no.
  atesEdilebilir = IlkCarpan(konum + plat::Vector3(0.18f, 1.3f, 0.f), vurulacakRakipVurulacakNokta->transform().position(),
                             atesEtmeKontroluMaskesi) == vurulacakRakip;
}

void KarakterKontrolcu::ManuelAtesEtmeKontrol() {
  const float simdi = plat::Time::time;
  // 1.
  if (simdi - sonAtesEtmeKontrolu < kKontrolAraligi || donuk || sureDoldu) return;
  sonAtesEtmeKontrolu = simdi;
  // Set before the search, so the player may fire even when no candidate turns up.
  atesEdilebilir = true;
  // The lowest score wins, and a candidate scoring 1000 or more is never taken.
  float enIyi = 1000.f;
  const plat::Vector3 konum = transform().position();
  // 2. A candidate in range with a clear line rates better by half the range.
  const auto puan = [&](plat::Object* aday, float d) {
    // Out of range the plain distance is the score and no ray is spent. Such a candidate can still
    // become the target when nothing better exists.
    if (d >= aktifSilahMenzil) return d;
    const plat::Vector3 hedef = aday->transform().position() + plat::Vector3(0.f, 0.3f, 0.f);
    // With a range of 20, a visible candidate at 12 scores 12 - 10 = 2 and beats a hidden one at
    // 5, which keeps its 5.
    return IlkCarpan(konum + plat::Vector3(0.f, 1.2f, 0.f), hedef, atesEtmeKontroluMaskesi) == aday
               ? d - 0.5f * aktifSilahMenzil
               : d;
  };
  // Keeps targets on other floors out: the height difference must be under 2.
  const auto yakinKat = [&](plat::Object* aday) { return std::fabs(aday->transform().position().y - konum.y) < 2.f; };
  // 3.
  if (oyunModu == 1 && !ogretici) {
    bool menzilde = false;
    for (plat::Object* aday : digerDusmanlar) {
      if (!aday || !aday->activeInHierarchy() || !yakinKat(aday)) continue;
      auto* k = aday->GetComponent<KarakterKontrolcu>();
      if (!k || k->olu) continue;
      const float d = plat::Distance(konum, aday->transform().position());
      if (puan(aday, d) >= enIyi) continue;
      vurulacakRakip = aday;
      // The two AI pointers and vurulacakOlanBirOyuncu change together. YZAtesEtmeKontrol uses the
      // flag to pick which pointer to test, so one left over from the previous target would
      // mislead it.
      vurulacakOyuncuAI = k;
      vurulacakRakipAI = nullptr;
      vurulacakRakipVurulacakNokta = k->kendiAtesEdilecekNoktasi;
      vurulacakRakipYaricap = 0.5f;
      vurulacakOlanBirOyuncu = true;
      atesEdilebilir = true;
      enIyi = d;
      if (d < aktifSilahMenzil) menzilde = true;
    }
    // A chosen fighter within range ends the search, so creatures compete only when there is none.
    // Otherwise enIyi carries over, and a creature has to beat the distant fighter already picked.
    if (menzilde) return;
  }
  // 4.
  for (plat::Object* aday : vurulabilecekler) {
    if (!aday || !yakinKat(aday)) continue;
    auto* ai = aday->GetComponent<YaratikAI>();
    if (!ai || ai->olu) continue;
    const float p = puan(aday, plat::Distance(konum, aday->transform().position()));
    if (p >= enIyi) continue;
    vurulacakRakip = aday;
    vurulacakRakipAI = ai;
    vurulacakOyuncuAI = nullptr;
    vurulacakRakipVurulacakNokta = ai->kendiAtesEdilecekNoktasi;
    vurulacakRakipYaricap = ai->yaricap;
    vurulacakOlanBirOyuncu = false;
    atesEdilebilir = true;
    enIyi = p;
  }
  // 5. With no candidate the previous target stays.
}

// ---------------------------------------------------------------------------------------------
// The fire button.

void KarakterKontrolcu::AtesEtmeButonuBasildi() {
  const float simdi = plat::Time::time;
  // 1.
  if (sarjorDegistiriliyor) return;
  atesEtmeButonuBasili = true;
  atesEtmeModu = true;
  const Silah& s = SeciliSilahKaydi();
  const float hiz = s.atesEtmeHizi * atesEtmeHizKatsayisi;
  const plat::Vector3 konum = transform().position();
  const float nisanMesafesi = plat::Distance(konum, atesEdilecekNokta);
  // 2. A press just after a reload, or one at a target within arm's reach, goes at once (the
  // first almost at once); a fresh press of the player waits for a fifth of the interval.
  if (gercekOyuncu && simdi - sarjorDegistirmeTamamlanmaZamani < kSarjorSonrasi && s.sarjorKapasite >= 1) {
    // noktayaAtesEt waits until 1.7 / rate seconds have passed since noktayaSonAtes, so
    // back-dating the stamp shortens the wait. At rate 5 the interval is 0.34 s and only 0.04 s
    // remains.
    noktayaSonAtes = simdi - 0.3f;
  } else if (nisanMesafesi <= silahYerineYumruklaVurmaMesafesi) {
    noktayaSonAtes = simdi - 5.f;
  } else if (gercekOyuncu && !atesetmeButonuKaldirmaRutin.IsRunning()) {
    // At rate 2 the interval is 0.85 s and the stamp lies 0.7 s back, leaving 0.15 s. An empty
    // magazine or a zero rate takes the fixed 5 s instead, which also avoids dividing by zero.
    noktayaSonAtes = (s.sarjordekiMermiSayisi == 0 || s.sarjorKapasite == 0 || hiz <= 0.f) ? simdi - 5.f
                                                                                             : simdi - 1.4f / hiz;
  }
  // 3. A rival stops walking, and now and then steps aside.
  if (yapayZeka && kendiNMA) {
    kendiNMA->ResetPath();
    kendiNMA->speed = 0.f;
    if (seciliSilahNo == kBomba || s.sarjordekiMermiSayisi < 1) {
      sonrakiYapayZekaHareketKarari = simdi + 1.f;
    } else {
      kendiNMA->SetVelocity(plat::Vector3(0.f));
      kendiNMA->updateRotation = false;
      // Roughly three presses in ten lead to a step. Beyond 5 units a 5-unit step forward can't
      // overshoot the aim point, and the direction is never zero.
      if (nisanMesafesi > 5.f && plat::Random::Range(0, 100) > 70) {
        const int a = plat::Random::Range(0, 100);
        const plat::Vector3 yon = plat::Normalize(atesEdilecekNokta - konum);
        // The step runs along the line to the aim point: back in about three cases of ten,
        // otherwise forward. If no mesh point is found, the rival stays stopped with speed 0.
        const plat::Vector3 nokta = konum + yon * (a <= 30 ? -5.f : 5.f);
        plat::NavMeshHit hit;
        if (plat::SamplePosition(nokta, &hit, 1.f)) {
          kendiNMA->SetDestination(hit.position);
          kendiNMA->speed = yurumeHizKatsayisi * maximumHiz * 0.5f;
          yzGidilecekNokta = hit.position;
          sonrakiYapayZekaHareketKarari = simdi + 2.f;
        }
      }
    }
  }
  // 4.
  if (atesetmeButonuKaldirmaRutin) StopRoutine(atesetmeButonuKaldirmaRutin);
  atesetmeButonuKaldirmaRutin = {};
}

void KarakterKontrolcu::AtesEtmeButonuKaldirildi() {
  // Restarts the wait, so repeated releases end in a single one.
  if (atesetmeButonuKaldirmaRutin) StopRoutine(atesetmeButonuKaldirmaRutin);
  atesetmeButonuKaldirmaRutin = StartRoutine(BekleAtesEtmeButonuKaldir());
}

plat::Routine KarakterKontrolcu::BekleAtesEtmeButonuKaldir() {
  const float hiz = SeciliSilahKaydi().atesEtmeHizi * atesEtmeHizKatsayisi;
  // A row with no rate (the empty records) lets go after the fixed part alone.
  const float bekle = hiz <= 0.f ? 0.2f : seciliSilahNo == kBomba ? 1.7f / (hiz * 1.7f) : 0.6f / (hiz * 1.3f) + 0.2f;
  co_await plat::WaitForSeconds(bekle);
  // Cleared first, because HemenAtesEtmeButonuKaldir stops whatever this handle holds, and that
  // would be the routine now running.
  atesetmeButonuKaldirmaRutin = {};
  HemenAtesEtmeButonuKaldir();
}

void KarakterKontrolcu::HemenAtesEtmeButonuKaldir() {
  if (atesetmeButonuKaldirmaRutin) StopRoutine(atesetmeButonuKaldirmaRutin);
  atesetmeButonuKaldirmaRutin = {};
  yakinDovusAnimAktif = yakinDovusKilidiVar = atesEtmeButonuBasili = atesEtmeModu = false;
  // The lock is already off, so a pending unlock has nothing left to do and must not hit a later
  // lock.
  if (yakinDovusKilidiKapatmaRutin) StopRoutine(yakinDovusKilidiKapatmaRutin);
  yakinDovusKilidiKapatmaRutin = {};
  yakinDovusKilidiKapatmaRutinAktif = false;
  if (animKontrol) {
    // A trigger the animator hasn't consumed yet would otherwise play a strike or shot after the
    // release.
    for (const char* t : {"StrongAttack", "WeakAttack", "Shoot"}) animKontrol->ResetTrigger(t);
    for (const char* b : {"CanAim", "IsAiming", "IsStrafing"}) animKontrol->SetBool(b, false);
  }
  if (yapayZeka) {
    if (kendiNMA) kendiNMA->updateRotation = true;
    // Lifts the pause set by the press and decides on movement at once, except during a reload.
    if (!sarjorDegistiriliyor) {
      sonrakiYapayZekaHareketKarari = 0.f;
      YapayZekaHareketKarari();
    }
  }
}

// Tracks the finger itself, unlike atesEtmeButonuBasili, which stays true through the delayed
// release.
void KarakterKontrolcu::AtesEtmeButonuGercekBasma() { atesEtmeButonuGercekteBasili = true; }
void KarakterKontrolcu::AtesEtmeButonuGercekKaldirma() { atesEtmeButonuGercekteBasili = false; }
void KarakterKontrolcu::AtesEtmeVSButonIslemleri() {}

plat::Routine KarakterKontrolcu::BekleAtesetmeButonunaBas() {
  co_await plat::WaitForSeconds(0.3f);
  // The finger may have lifted during the wait; pressing then would start fire with no release to
  // follow.
  if (atesEtmeButonuGercekteBasili) AtesEtmeButonuBasildi();
  bekleAtesEtmeButonunaBasRutin = {};
}

// ---------------------------------------------------------------------------------------------
// The fire request of one physics step.

void KarakterKontrolcu::noktayaAtesEt(const plat::Vector3& p) {
  const float simdi = plat::Time::time;
  // 1.
  if (olu || !atesEtmeButonuBasili || sarjorDegistiriliyor) return;
  // 2.
  const int no = seciliSilahNo;
  const Silah& s = SeciliSilahKaydi();
  const float c = atesEtmeHizKatsayisi;
  const plat::Vector3 konum = transform().position();
  const float d = plat::Distance(konum, p);
  const bool sarjorDolu = s.sarjordekiMermiSayisi >= 1;
  // A grenade passes without a loaded magazine, as its stock is checked in step 6. At arm's reach
  // every weapon falls back to a blow or its own melee branch.
  const bool atesEder = (no == kBomba || sarjorDolu) && d > silahYerineYumruklaVurmaMesafesi;
  if (atesEder) {
    vurusAraligi = s.atesEtmeHizi * c;
    if (animKontrol) {
      if (no != kBomba) {
        animKontrol->SetBool("CanAim", true);
        animKontrol->SetBool("IsAiming", true);
      }
      animKontrol->SetBool("IsStrafing", true);
    }
  } else {
    vurusAraligi = silah[kYumruk].atesEtmeHizi * c;
    if (animKontrol) animKontrol->SetBool("IsStrafing", false);
  }
  // Until here vurusAraligi held a rate; now it becomes seconds, for example 1.7 / 2 = 0.85.
  vurusAraligi = 1.7f / vurusAraligi;
  // 3.
  plat::Vector3 bakis = p;
  // Levelled to the fighter's own height, so it turns without tilting up or down.
  bakis.y = konum.y;
  if (plat::Magnitude(bakis - konum) > 0.f) transform().LookAt(bakis);
  // 4.
  if (noktayaSonAtes > simdi - vurusAraligi && sarjorDolu && d >= silahYerineYumruklaVurmaMesafesi) return;
  // 5.
  hedefKonumu = p;
  // Under the tutorial lock the fighter still turns and takes its aiming pose, but requests no
  // attack and starts no interval.
  if (ogreticiVurmaKilitli) return;
  sonRakipEtkilesimi = simdi;
  // 6.
  enum class Istek { Yok, Atis, Savurma, Yumruk } istek = Istek::Yok;
  const auto atesHiz = [&](int satir) {
    if (animKontrol) animKontrol->SetFloat("AtesHiz", c * silah[static_cast<std::size_t>(satir)].atesEtmeHizi);
  };
  const auto kilitle = [&] {
    yakinDovusKilidiVar = true;
    // An unlock pending from an earlier strike would drop the lock in the middle of this one.
    if (yakinDovusKilidiKapatmaRutin) StopRoutine(yakinDovusKilidiKapatmaRutin);
    yakinDovusKilidiKapatmaRutin = {};
    yakinDovusKilidiKapatmaRutinAktif = false;
  };
  if (AtesliSilah(no)) {
    if (atesEder) {
      atesHiz(no);
      // Step 7 refuses the shot while the lock holds, so the request first starts the unlocking.
      // The flag keeps following physics steps from starting it again.
      if (yakinDovusKilidiVar && !yakinDovusKilidiKapatmaRutinAktif)
        yakinDovusKilidiKapatmaRutin = StartRoutine(BekleYakinDovusKilidiKapat());
      istek = Istek::Atis;
    } else if (no == kTabanca || no == kAgirTabanca || no == kKucukTabanca) {
      // Too close or out of rounds, a pistol turns into a punch at the fist's rate; the long guns
      // below swing at the axe's rate.
      atesHiz(kYumruk);
      if (no == kTabanca && animKontrol) animKontrol->SetInteger("AttackID", 0);
      kilitle();
      istek = Istek::Yumruk;
    } else {
      atesHiz(kBalta);
      kilitle();
      istek = Istek::Savurma;
    }
  } else if (no == kBalta) {
    atesHiz(kBalta);
    istek = Istek::Savurma;
  } else if (no == kBomba) {
    if (elbombasiSayisi > 0) {
      atesHiz(kBomba);
      istek = Istek::Atis;
    } else {
      // With no grenades left, their slots are emptied and no attack is requested, so
      // noktayaSonAtes stays as it was.
      for (int i = 0; i < slotSayisi && i < kSlotSayisi; ++i)
        if (slotlardakiSilahlar[static_cast<std::size_t>(i)] == "SM_Wep_Grenade_01") slottanSilahCikar(i);
      SlotMermiSayilariniGuncelle();
    }
  } else if (no == kYumruk) {
    atesHiz(kYumruk);
    istek = Istek::Yumruk;
  }
  // 7.
  if (!animKontrol) return;
  if (istek == Istek::Atis) {
    // The interval is tested again because step 4 lets an empty magazine through, which a grenade
    // may have. A refused shot leaves the stamp untouched and can go on a later step.
    if (yakinDovusKilidiVar || yakinDovusAnimAktif || !(noktayaSonAtes < simdi - vurusAraligi)) return;
    noktayaSonAtes = simdi;
    animKontrol->SetTrigger("Shoot");
    animKontrol->SetLayerWeight(kUstGovdeKatmani, 0.f);
  } else if (istek != Istek::Yok) {
    noktayaSonAtes = simdi;
    animKontrol->SetTrigger(istek == Istek::Savurma ? "WeakAttack" : "StrongAttack");
    // Strikes need the strike layer at full weight; a shot sets it back to 0 so that it doesn't
    // cover the shooting pose.
    animKontrol->SetLayerWeight(kUstGovdeKatmani, 1.f);
  }
}

}  // namespace game
