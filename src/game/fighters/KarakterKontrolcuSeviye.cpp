// In-match levels: the ability offer and the player's two cards (in mode 2 the match stands
// still until the pick), the rivals' short choice routine, the seventeen abilities, regeneration
// and life steal, and the two perks of beaten bosses: the one-shot health button and the electric
// arc.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>

#include "game/creatures/KopekOyun.h"
#include "game/NesneYardimcilari.h"
#include "game/creatures/Tabuk.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/KarakterKontrolcuSilahOrtak.h"
#include "game/fighters/YetenekSecimButonu.h"
#include "game/match/OyunYonetimi.h"
#include "game/web/EylemGonderimi.h"
#include "platform/anim/Animator.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Selectable.h"

namespace game {

using namespace silah_ortak;

namespace {

// Turns owed level choices into abilities and runs the healing and the arc. The player's path goes
// from LevelUpSecenegiSun through a card to YetenekSecimButonuTiklandi; a rival reaches the same
// method from BekleSeviyeAtla with a random pick. That method pays off one owed choice, counts the
// use, applies the ability and asks for the next offer while some are still owed. The use counts
// then decide what levelUpSecenekleriniBelirle may offer.
const plat::Vector4 kCanEmmeRengi = KarakterKontrolcu::Renk32(86, 230, 0, 255);

constexpr int kSeviyeBaslikIfadesi = 1850;
constexpr int kSaglikIfadesi = 850;
// The ray reaches farther than the strike: a target seen between 9 and 30 away sets the aim point
// but takes no damage.
constexpr float kArkMenzili = 30.f;
constexpr float kArkMesafesi = 9.f;
constexpr float kArkHasari = 50.f;
constexpr float kArkYuksekligi = 1.2f;

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. The placeholder must not be empty, or the loop would not end.
std::string Degistir(std::string metin, const std::string& yer, const std::string& yeni) {
  for (std::size_t i = metin.find(yer); i != std::string::npos; i = metin.find(yer, i + yeni.size()))
    metin.replace(i, yer.size(), yeni);
  return metin;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Yuvarla(float x) { return static_cast<int>(std::nearbyint(x)); }

// Whether `o` is `hedef` or lies under it.
bool AltindaMi(const plat::Object* o, const plat::Object* hedef) {
  for (; o; o = o->parent())
    if (o == hedef) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The offer and the pick.

std::array<int, 2> KarakterKontrolcu::levelUpSecenekleriniBelirle() {
  // The first n entries hold the abilities that still have uses left, in ascending order; the rest
  // of the array is not meaningful.
  std::array<int, kYetenekSayisi> acik{};
  int n = 0;
  for (int i = 0; i < kYetenekSayisi; ++i)
    if (seviyeSecenekKullanilmaSayisi[static_cast<std::size_t>(i)] < seviyeSecenekTekrarSayisi[static_cast<std::size_t>(i)])
      acik[static_cast<std::size_t>(n++)] = i;
  // With the table's limits and the level cap at least two always remain; a scene with a higher
  // cap may run short: then the offers repeat, or there is none (-1).
  if (n == 0) return {-1, -1};
  const int birinci = plat::Random::Range(0, n);
  const int ilk = acik[static_cast<std::size_t>(birinci)];
  if (n == 1) return {ilk, ilk};
  // Closes the gap left by the first pick so the second one differs. From 2, 5, 9, 11 with birinci
  // 1 the first is 5, and the second comes from 2, 9, 11. If the last entry was picked nothing is
  // copied and the smaller n drops it.
  std::copy(acik.begin() + birinci + 1, acik.begin() + n, acik.begin() + birinci);
  --n;
  return {ilk, acik[static_cast<std::size_t>(plat::Random::Range(0, n))]};
}

void KarakterKontrolcu::LevelUpSecenegiSun() {
  // 1.
  if (olu || sureDoldu) return;
  // 2.
  const std::array<int, 2> secenekler = levelUpSecenekleriniBelirle();
  // A rival gets no panel, its choice being made in BekleSeviyeAtla; -1 means that no ability has
  // uses left.
  if (yapayZeka || secenekler[0] < 0) return;
  // 3.
  if (plat::Object* baslik = baskasindaBulIceren(seviyeSecimPaneli, "Text_Level"))
    Yaz(baslik->GetComponent<plat::Text>(),
        Degistir(Ifade(kSeviyeBaslikIfadesi), "%AAA%", std::to_string(varolanSeviye)));
  for (std::size_t i = 0; i < 2; ++i) {
    const int no = secenekler[i];
    if (plat::Image* g = yetenekPaneliGorsel[i]; g && no < static_cast<int>(yetenekGorselleri.size()))
      g->SetSprite(yetenekGorselleri[static_cast<std::size_t>(no)]);
    // The ability number is also the number of its phrase, and the card keeps it for the tap.
    Yaz(yetenekPaneliIfade[i], Ifade(no));
    if (auto* kart = Bilesen<YetenekSecimButonu>(yetenekButonuScript[i])) kart->yetenekNo = no;
  }
  Goster(mermiSayisiPaneli, false);
  Goster(siralamaPaneli, false);
  Goster(seviyeSecimPaneli, true);
  ListedenSesCal(levelUpPanelSesleri, levelUpPanelSesSirasi);
  // 4.
  if (oyunModu == 2) {
    // Must come before the pause ends in YetenekSecimButonuTiklandi, which relies on the states
    // recorded here and sets the time scale back to 1.
    DurdurmaGorunumu(false);
    HemenAtesEtmeButonuKaldir();
    plat::Time::timeScale = 0.f;
    for (std::size_t i = 0; i < 3 && i < tepeBariMetinleri.size(); ++i) Goster(tepeBariMetinleri[i], false);
  }
}

// Hiding records which widgets were on and showing brings back those alone, so the two calls
// belong in pairs.
void KarakterKontrolcu::DurdurmaGorunumu(bool gorunur) {
  if (!joystickGO && joystick) joystickGO = joystick->object();
  plat::Object* const liste[] = {yanMermiSayilariGosterge,
                                 silahSlotlari,
                                 sarjorArkaPlan,
                                 sarjorKapsayici,
                                 joystickGO,
                                 JoystickPaneli,
                                 oyunYonetimiScript ? oyunYonetimiScript->gunPaneli : nullptr};
  // The record array is addressed by position in this list, so a new widget needs a matching entry
  // there; the build stops otherwise.
  static_assert(std::size(liste) == std::tuple_size_v<decltype(durdurmaGizledikleri)>);
  // Only what the offer itself hid comes back: a magazine that was off before stays off.
  for (std::size_t i = 0; i < std::size(liste); ++i) {
    if (!liste[i]) continue;
    if (!gorunur) {
      durdurmaGizledikleri[i] = liste[i]->activeSelf();
      liste[i]->SetActive(false);
    } else if (durdurmaGizledikleri[i]) {
      liste[i]->SetActive(true);
      // Cleared on use, so a second show without a hide in between switches nothing on.
      durdurmaGizledikleri[i] = false;
    }
  }
}

// The common end of a choice for player and rivals. A number outside the ability range, such as
// the -1 of an empty offer, still pays off the owed choice but applies nothing.
void KarakterKontrolcu::YetenekSecimButonuTiklandi(int yetenekNo) {
  // 1.
  if (gercekOyuncu || oyuncuYakinda) StartRoutine(BekleSeviyeAtlamaEfektiOynat());
  if (yapayZeka) {
    // 2.
    --yigilanYetenekSecimSayisi;
  } else {
    // 3.
    StartRoutine(VTyeEylemGonder("seviye:" + std::to_string(varolanSeviye)));
    --yigilanYetenekSecimSayisi;
    Goster(seviyeSecimPaneli, false);
    if (oyunModu == 2) {
      DurdurmaGorunumu(true);
      plat::Time::timeScale = 1.f;
      // Neither the stick nor the fire button stays held from before the pause.
      if (plat::EventSystem* es = plat::EventSystem::Current()) {
        if (joystickGO) es->SendPointerUp(joystickGO);
        if (atesEtmeButonuGO) es->SendPointerUp(atesEtmeButonuGO);
      }
    }
    // The ranking panel was hidden by the offer in every mode, but it comes back neither in mode 2
    // nor in a boss fight.
    if (!bossSavasi && oyunModu != 2) Goster(siralamaPaneli, true);
    Goster(mermiSayisiPaneli, true);
  }
  // 4.
  if (yetenekNo >= 0 && yetenekNo < kYetenekSayisi) {
    // Counted before the next offer is drawn, so an ability that has just reached its limit is not
    // offered again.
    ++seviyeSecenekKullanilmaSayisi[static_cast<std::size_t>(yetenekNo)];
    YetenegiUygula(yetenekNo);
  }
  // 5.
  if (yigilanYetenekSecimSayisi > 0) LevelUpSecenegiSun();
}

// Repeated picks pile up: damage multiplies, so two picks of ability 0 give 1.3 * 1.3 = 1.69,
// while steps such as knockback or speed add up.
void KarakterKontrolcu::YetenegiUygula(int yetenekNo) {
  switch (yetenekNo) {
    case 0:  // damage increase, the dog's bite too
      seviyeHasarCarpani *= 1.3f;
      if (KopekOyun* kopek = AktifKopek()) kopek->hasarMiktari *= 1.3f;
      break;
    case 1:  // max health
      // Current health grows by the same factor, keeping the share nearly unchanged: 50 of 100
      // becomes 65 of 130.
      maxSaglik = std::nearbyint(maxSaglik * 1.3f);
      saglik = std::nearbyint(saglik * 1.3f);
      SaglikGoster();
      break;
    case 2:  // knockback
      itmeGucu += 1.1f;
      break;
    case 3:  // critical chance, in percent
      kritikSansi += 50.f;
      break;
    case 4:  // fast attack
      atesEtmeHizKatsayisi += 0.4f;
      AnimFloat("AtesHiz", atesEtmeHizKatsayisi * SeciliSilahKaydi().atesEtmeHizi);
      break;
    case 5: {  // running speed; the dog speeds up alike, a chicken already out follows at the new pace
      // The dog gets the ratio of new to old factor: from 1.0 to 1.08 its speed rises by 8
      // percent, from 1.08 to 1.16 by about 7.4. It has to be worked out before the factor
      // changes, and a factor of 0 is skipped to avoid dividing by it.
      if (KopekOyun* kopek = AktifKopek(); kopek && yurumeHizKatsayisi != 0.f)
        kopek->hareketHizi *= (yurumeHizKatsayisi + 0.08f) / yurumeHizKatsayisi;
      yurumeHizKatsayisi += 0.08f;
      orijinalYurumeHizKatsayisi += 0.08f;
      AnimFloat("YurumeHizCarpani", yurumeHizKatsayisi);
      // A rival's maximumHiz may be eased down for the moment, so its chicken takes the recorded
      // original speed instead.
      if (tabuk && tabuk->activeInHierarchy())
        if (auto* t = tabuk->GetComponent<Tabuk>())
          t->takipHizi = yurumeHizKatsayisi * (yapayZeka ? yzOrjinalMaximumHiz : maximumHiz);
      break;
    }
    case 6:  // continuous healing
      // A further pick starts a further routine, so the healing adds up.
      StartRoutine(SurekliIyilesme());
      break;
    case 7:
      xpLootKatsayisi += 0.7f;
      break;
    case 8:
      yavaslatmaMiktari += 0.4f;
      break;
    case 9:
      kacinmaSansi += 0.4f;
      break;
    case 10:
      canEmmeSeviye += 1;
      break;
    case 11:
      dondurmaSansi += 0.5f;
      break;
    case 12:
      zehirMiktari += 2.5f;
      break;
    case 13:
      paraDusurmeMiktari += 1.f;
      break;
    case 14:  // range: the held weapon is taken again so its reach and the camera follow
      // With a factor going from 1.0 to 1.15 the assault rifle's reach of 11 becomes 12.65 once it
      // is taken again with cartridges loaded.
      menzilKatsayisi += 0.15f;
      silahDegistir(seciliSilah);
      break;
    case 15:  // devil contract: half the health for half as much damage again
      // Rounded like the gains above: 130 becomes 65, and 65 becomes 32, since 32.5 goes to the
      // even side.
      maxSaglik = std::nearbyint(maxSaglik * 0.5f);
      saglik = std::nearbyint(saglik * 0.5f);
      SaglikGoster();
      seviyeHasarCarpani *= 1.5f;
      if (KopekOyun* kopek = AktifKopek()) kopek->hasarMiktari *= 1.5f;
      break;
    case 16:  // loot collector
      StartRoutine(BekleTabukCikar());
      break;
    default:
      break;
  }
}

plat::Routine KarakterKontrolcu::BekleSeviyeAtlamaEfektiOynat() {
  co_await plat::WaitForSeconds(0.1f);
  EfektOynat(seviyeAtlamaEfekti);
  sesCal(levelSecimTamamSes);
}

plat::Routine KarakterKontrolcu::VTyeEylemGonder(std::string eylem) {
  // Not a coroutine itself: it moves the text on and hands the sending routine back to the caller
  // to start.
  return web::GecikmeliEylemGonder(std::move(eylem));
}

// One owed choice per run, settled between a look at the weapons and a tidy of the slots.
plat::Routine KarakterKontrolcu::BekleSeviyeAtla() {
  // 1.
  seviyeAtlamaKorutinAktif = true;
  // The flag above goes up before the first wait and falls after the last step, so it covers the
  // pauses in between too.
  co_await plat::WaitForSeconds(plat::Random::Range(0.2f, 0.4f));
  // 2.
  MantikliSilahiSec();
  co_await plat::WaitForSeconds(plat::Random::Range(0.3f, 0.5f));
  // 3.
  if (yigilanYetenekSecimSayisi > 0) {
    const std::array<int, 2> secenekler = levelUpSecenekleriniBelirle();
    // The two entries may be equal or -1; YetenekSecimButonuTiklandi copes with both.
    YetenekSecimButonuTiklandi(secenekler[static_cast<std::size_t>(plat::Random::Range(0, 2))]);
  }
  co_await plat::WaitForSeconds(0.2f);
  // 4.
  if (bosSlotSayisi == 0) GereksizSlotBosalt();
  seviyeAtlamaKorutinAktif = false;
}

// ---------------------------------------------------------------------------------------------
// Healing.

plat::Routine KarakterKontrolcu::SurekliIyilesme() {
  // One point each 1.5 s, or 2.5 s in mode 2: 40 or 24 points a minute. It stops at the first turn
  // after death and does not go above maxSaglik.
  while (true) {
    co_await plat::WaitForSeconds(1.5f);
    if (oyunModu == 2) co_await plat::WaitForSeconds(1.f);
    if (olu) co_return;
    saglik = std::min(maxSaglik, saglik + 1.f);
    SaglikGoster();
  }
}

void KarakterKontrolcu::canEm(float olenMaxHP) {
  if (saglik >= maxSaglik || canEmmeSeviye == 0) return;
  const float oran = oyunModu == 2 ? 0.03f : 0.1f;
  // A victim with 100 max health at level 2 gives 100 * 0.1 * 2 = 20, or 6 in mode 2. The text
  // over the head shows this full amount even when the cap lets less through.
  const float iyilesme = std::nearbyint(olenMaxHP * oran * static_cast<float>(canEmmeSeviye));
  saglik = std::min(maxSaglik, saglik + iyilesme);
  if (gercekOyuncu || oyuncuYakinda) EfektOynat(saglikAlmaEfekti);
  SaglikGoster();
  TepeBarindanMetinCikar(std::to_string(Yuvarla(iyilesme)) + " " + Ifade(kSaglikIfadesi), kCanEmmeRengi);
}

void KarakterKontrolcu::SaglikButonuTiklandi() {
  // 1.
  KopekOyun* kopek = kopekScript ? kopekScript : Bilesen<KopekOyun>(kopekGO);
  const bool kopekAktif = kopek && kopek->object()->activeInHierarchy() && (!kopekGO || kopekGO->activeInHierarchy());
  // The dog gets back 30 percent of its maximum, capped, and a dead one gets nothing; the fighter
  // is filled up completely.
  if (kopekAktif && !kopek->olu) kopek->saglik = std::min(kopek->maxSaglik, kopek->saglik + 0.3f * kopek->maxSaglik);
  // 2.
  saglik = maxSaglik;
  SaglikGoster();
  // 3.
  EfektOynat(saglikAlmaEfekti);
  Goster(saglikButonu, false);
  sesCal(saglikAlSes);
  saglikButonuKullanildi = true;
}

// ---------------------------------------------------------------------------------------------
// The electric arc: every 15 to 20 s at most, a strike at the current target when it is in plain
// sight and closer than 9.

plat::Routine KarakterKontrolcu::ElektrikArkiKontrol() {
  // Each path through the loop has to wait before it starts over, or the routine would not give
  // control back.
  while (true) {
    // 1.
    ManuelAtesEtmeKontrol();
    // 2.
    if (!vurulacakRakip || !vurulacakRakip->activeInHierarchy() || !vurulacakRakipAI || vurulacakRakipAI->olu) {
      co_await plat::WaitForSeconds(1.f);
      continue;
    }
    // 3.
    plat::Object* hedef = vurulacakRakip;
    // Without a dedicated hit point the target's own position serves for both the ray and the
    // arc's end.
    plat::Object* hedefNokta = vurulacakRakipVurulacakNokta ? vurulacakRakipVurulacakNokta : hedef;
    const plat::Vector3 konum = transform().position();
    const plat::Vector3 kendiNokta = kendiAtesEdilecekNoktasi ? kendiAtesEdilecekNoktasi->transform().position() : konum;
    plat::RaycastHit vurus;
    // What the ray hits must be the target or something under it, so an obstacle in between
    // prevents the strike. The ray starts raised by 1.2, but its direction runs from the fighter's
    // own aim point to the target's.
    const bool gordu =
        plat::Raycast(konum + plat::Vector3(0.f, kArkYuksekligi, 0.f), hedefNokta->transform().position() - kendiNokta,
                      kArkMenzili, static_cast<uint32_t>(atesEtmeKontroluMaskesi), &vurus) &&
        AltindaMi(vurus.object, hedef);
    if (!gordu) {
      // Together with the next line this waits 2 to 4 s before looking again.
      co_await plat::WaitForSeconds(plat::Random::Range(1.f, 3.f));
      co_await plat::WaitForSeconds(1.f);
      continue;
    }
    // 4.
    atesEdilecekNokta = hedefNokta->transform().position();
    // Measured between the object positions, not the hit points; exactly 9 is already too far.
    if (plat::Distance(hedef->transform().position(), konum) >= kArkMesafesi) {
      co_await plat::WaitForSeconds(1.f);
      continue;
    }
    // 5.
    const float hasar = std::nearbyint(seviyeHasarCarpani * kArkHasari);
    // A zero offset under the target's hit point makes the arc's end follow the target until
    // BekleArkBitir takes it back.
    if (elektrikArkiBitis) {
      elektrikArkiBitis->SetParent(hedefNokta, /*worldPositionStays=*/false);
      elektrikArkiBitis->transform().SetLocalPosition(plat::Vector3(0.f));
    }
    const plat::Vector3 yon = hedef->transform().position() - konum;
    if (vurulacakOlanBirOyuncu) {
      if (vurulacakOyuncuAI) vurulacakOyuncuAI->HasarAl(hasar, object(), 0.f, 0.f, 0.f, yon, 0.f, 0.f);
    } else {
      // Step 2 has already ruled out a null vurulacakRakipAI, and no wait lies between that check
      // and this call.
      vurulacakRakipAI->mermiYe(hasar, object(), yon, 0.f, 0.f, 0.f, 0.f, 0.f, "Elektrik");
    }
    ++arkSayisi;
    // 6.
    Goster(elektrikArki, true);
    sesCal(elektrikArkiSes);
    StartRoutine(BekleArkBitir());
    // With the extra second below, 16 to 21 s pass before the next look for a target.
    co_await plat::WaitForSeconds(plat::Random::Range(15.f, 20.f));
    co_await plat::WaitForSeconds(1.f);
  }
}

plat::Routine KarakterKontrolcu::BekleArkBitir() {
  // The end point rides on the target meanwhile; a target destroyed with it takes it along.
  plat::Ref<plat::Object> bitis(elektrikArkiBitis);
  co_await plat::WaitForSeconds(0.5f);
  Goster(elektrikArki, false);
  // The member takes what the reference still holds after the wait, so a later strike tests that
  // and not an old pointer.
  elektrikArkiBitis = bitis.Get();
  if (elektrikArkiBitis && elektrikArki) {
    elektrikArkiBitis->SetParent(elektrikArki, /*worldPositionStays=*/false);
    elektrikArkiBitis->transform().SetLocalPosition(plat::Vector3(0.f));
  }
}

// ---------------------------------------------------------------------------------------------
// The player's widgets of this part.

void KarakterKontrolcu::SeviyeArayuzunuBagla() {
  const auto bul = [&](const char* isim) { return baskasindaBulIceren(canvasGO, isim); };
  // Fields that already have a value are kept; the search by name fills just the gaps.
  if (!saglikButonu) saglikButonu = bul("SaglikButonu");
  if (!mermiSayisiPaneli) mermiSayisiPaneli = bul("MermiSayisiPaneli");
  // The call is added only to a button without calls, otherwise one tap would run the handler
  // twice.
  if (auto* b = Bilesen<plat::Button>(saglikButonu); b && b->onClick.calls.empty())
    b->onClick.AddCall(object(), "KarakterKontrolcu.SaglikButonuTiklandi");
  for (plat::Object* kart : yetenekButonuScript)
    if (auto* b = Bilesen<plat::Button>(kart); b && b->onClick.calls.empty() && Bilesen<YetenekSecimButonu>(kart))
      b->onClick.AddCall(kart, "YetenekSecimButonu.tiklandi");
}

}  // namespace game
