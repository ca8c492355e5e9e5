// What keeps the rivals around the player and sets their pace: the show-up rival and the
// bodyguard of mode 1, the near-the-player check and the speed easing of far rivals.
#include <cmath>

#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/NesneYardimcilari.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"

namespace game {

namespace {

// Steers computer-run fighters by their distance from the player. YZRolHareketi picks the
// destination while a role flag is set, and OyuncuyaGorunenYaklasmislikKontrolu drops its flag
// once the rival has closed in. The proximity routine keeps oyuncuYakinda, which the speed routine
// reads on its half-second turn. Both work from yzOrjinalMaximumHiz, which
// YapayZekaHizKolaylastirma records when it starts.
constexpr float kYakinEsik = 35.f;  // becomes near below this
constexpr float kUzakEsik = 40.f;   // becomes far above this

}  // namespace

// True means a role owns this decision, even when no move could be given; false leaves it to the
// caller. With both flags set, oyuncuyaGorunen wins.
bool KarakterKontrolcu::YZRolHareketi() {
  if (!oyuncuyaGorunen && !fedai) return false;
  if (!oyuncuKarakterinGO) return true;
  const plat::Transform& oyuncu = oyuncuKarakterinGO->transform();
  plat::Vector3 nokta = oyuncu.position();
  if (oyuncuyaGorunen) {
    nokta += oyuncuyaGorunenRastgeleNoktaEki;
  } else {
    const plat::Vector3 ileri = oyuncu.forward();
    nokta += (plat::Magnitude(ileri) > 0.f ? 3.f * plat::Normalize(ileri) : plat::Vector3(0.f)) + fedaiRastgeleNoktaEki;
  }
  plat::NavMeshHit isabet;
  // With no walkable point within 5 the old destination and decision time stay as they were.
  if (!plat::SamplePosition(nokta, &isabet, 5.f, plat::kAllAreas)) return true;
  yzGidilecekNokta = isabet.position;
  NoktayaGit(isabet.position);
  if (oyuncuyaGorunen) {
    oyuncuyaGorunenDurduruldu = false;
    sonrakiYapayZekaHareketKarari = plat::Time::time + plat::Random::Range(1.5f, 2.4f);
  } else {
    fedaiDurduruldu = false;
    sonrakiYapayZekaHareketKarari = plat::Time::time + plat::Random::Range(5.5f, 7.5f);
  }
  return true;
}

plat::Routine KarakterKontrolcu::OyuncuyaGorunenYaklasmislikKontrolu() {
  while (true) {
    co_await plat::WaitForSeconds(0.3f);
    if (!oyuncuKarakterinGO) continue;
    if (plat::Distance(transform().position(), oyuncuKarakterinGO->transform().position()) <
        oyuncuyaGorunenRastgeleYaklasmaMiktari) {
      oyuncuyaGorunen = false;
      YapayZekaHareketKarari();
      co_return;
    }
  }
}

plat::Routine KarakterKontrolcu::FedaiNoktaDegistirme() {
  while (true) {
    // The integer range leaves out its upper end, so the wait is 2, 3 or 4 s.
    co_await plat::WaitForSeconds(static_cast<float>(plat::Random::Range(2, 5)));
    fedaiRastgeleNoktaEki = CemberdeRastgeleNokta(7.f);
  }
}

plat::Routine KarakterKontrolcu::OyuncuKarakterYakinlikKontrolu() {
  while (!olu) {
    if (oyuncuKarakterinGO) {
      const float d = plat::Distance(transform().position(), oyuncuKarakterinGO->transform().position());
      // Between 35 and 40 the state stays as it was, so a rival hovering around one distance does
      // not flicker between near and far.
      if (d < kYakinEsik && !oyuncuYakinda) {
        oyuncuYakinda = true;
        if (!meshlerGizli) Goster(tepeBari, true);
        sonrakiYapayZekaHareketKarari = 0.f;
        maximumHiz = yzOrjinalMaximumHiz;
        YapayZekaHareketKarari();
      } else if (d > kUzakEsik && oyuncuYakinda) {
        oyuncuYakinda = false;
        Goster(tepeBari, false);
      }
    }
    co_await plat::WaitForSeconds(0.3f);
  }
}

void KarakterKontrolcu::HizKolaylastirmaCalistir() {
  // A second copy of the routine would record an already eased speed as the original one, hence
  // the running check.
  if (!bossSavasi && !hizKolaylastirmaRutin.IsRunning()) hizKolaylastirmaRutin = StartRoutine(YapayZekaHizKolaylastirma());
  if (fedai && !fedaiNoktaRutin.IsRunning()) fedaiNoktaRutin = StartRoutine(FedaiNoktaDegistirme());
}

plat::Routine KarakterKontrolcu::YapayZekaHizKolaylastirma() {
  // 1.
  yzOrjinalMaximumHiz = maximumHiz;
  // 2.
  while (true) {
    co_await plat::WaitForSeconds(0.5f);
    const bool sandigaGidiyor = !vurulacakOlanBirOyuncu && vurulacakRakip && vurulacakRakipAI &&
                                vurulacakRakipAI->YaratikNo == 2;
    if (oyuncuYakinda || fedai || oyuncuyaGorunen || sandigaGidiyor) {
      maximumHiz = yzOrjinalMaximumHiz;
    } else {
      const float k = cokYavasYZ ? 0.025f : 0.065f;
      // With an original speed of 5, yzZorluk 2, oyunZorlugu 1 and cokYavasYZ off: 5 * (3.5 *
      // 0.065) + 0.3 = about 1.44.
      maximumHiz = yzOrjinalMaximumHiz * ((static_cast<float>(yzZorluk) + 1.5f) * k) +
                   static_cast<float>(ArayuzYonetim::oyunZorlugu) * 0.3f;
    }
    if (maximumHiz < 0.1f) maximumHiz = 0.1f;
  }
}

}  // namespace game
