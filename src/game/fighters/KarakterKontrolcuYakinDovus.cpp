// The fighter's strikes: the swing (the axe, or a long gun used as a club) and the punch (the
// fist, or a pistol used as a club), both animation events, and the melee lock that keeps a
// fighter that has just clubbed from shooting for a moment.
#include <cmath>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

namespace {

// One strike's damage and effects, from the held weapon's row.
struct Vurus {
  float hasar, itme, kritik, yavaslatma, dondurma, zehir;
  plat::Vector3 yon;
};

}  // namespace

void KarakterKontrolcu::KopekHedefAlsin() {
  if (ogretici || !vurulacakRakip || vurulacakOlanBirOyuncu || !kopekGO || !kopekGO->activeInHierarchy() ||
      !kopekScript || kopekScript->saldirilacak)
    return;
  kopekScript->saldirilacak = vurulacakRakip;
  kopekScript->saldirilacakYaratikAI = vurulacakRakipAI;
  kopekScript->saldirilacakYaricap = vurulacakRakipAI ? vurulacakRakipAI->yaricap : 0.f;
}

void KarakterKontrolcu::YakinDovusVurusu(bool balta) {
  const Silah& s = SeciliSilahKaydi();
  const float bonus = balta ? baltaBonus : yumrukBonus;
  const float k = balta ? baltaHasarKatsayisi : yumrukHasarKatsayisi;
  ListedenSesCal(balta ? baltaSavurSesleri : yumrukSavurSesleri, balta ? baltaSavurSesSira : yumrukSavurSesSira);
  if (!vurulacakRakip) return;
  const plat::Vector3 konum = transform().position();
  const plat::Vector3 hedef = vurulacakRakip->transform().position();
  const float d = plat::Distance(konum, hedef);
  const Vurus v{k * std::nearbyint(s.bosVurusHasar * (seviyeHasarCarpani + bonus / 50.f)) / 100.f,
                itmeGucu * s.mermiItmeKatsayisi,
                kritikSansi,
                yavaslatmaMiktari,
                dondurmaSansi * s.dondurmaSansiKatsayisi,
                zehirMiktari * seviyeHasarCarpani * s.zehirMiktariKatsayisi,
                hedef - konum};
  if (!vurulacakOlanBirOyuncu) {
    if (d > s.bosVurusMenzil + vurulacakRakipYaricap) return;
    YaratikAI* ai = balta ? vurulacakRakipAI : vurulacakRakip->GetComponent<YaratikAI>();
    if (ai) {
      ai->mermiYe(v.hasar, object(), v.yon, v.itme, v.kritik, v.yavaslatma, v.dondurma, v.zehir,
                  balta ? "Balta" : "Yumruk");
      ++vuruslar;
      KopekHedefAlsin();
    }
  } else {
    // Fighters strike fighters only in mode 1; the swing's reach is strict, the punch's is not.
    if (oyunModu != 1 || (balta ? !(d < s.bosVurusMenzil) : !(d <= s.bosVurusMenzil))) return;
    KarakterKontrolcu* kurban = balta ? vurulacakRakip->GetComponent<KarakterKontrolcu>() : vurulacakOyuncuAI;
    if (kurban) {
      kurban->HasarAl(v.hasar, object(), v.zehir, v.yavaslatma, v.dondurma, v.yon, v.itme, v.kritik);
      ++vuruslar;
    }
  }
  ListedenSesCal(balta ? baltaHitSesleri : yumrukHitSesleri, balta ? baltaHitSesSira : yumrukHitSesSira);
}

void KarakterKontrolcu::BaltaylaVur() { YakinDovusVurusu(true); }

void KarakterKontrolcu::YumrukAt() {
  // The player punches only in fire mode.
  if (gercekOyuncu && !atesEtmeModu) return;
  YakinDovusVurusu(false);
}

void KarakterKontrolcu::YakinDovusAnimAktifLestir() { yakinDovusAnimAktif = true; }
void KarakterKontrolcu::YakinDovusAnimPasiflestir() { yakinDovusAnimAktif = false; }

plat::Routine KarakterKontrolcu::BekleYakinDovusKilidiKapat() {
  plat::LogDebug("Yakin dovus kiliti rutin basladi");
  yakinDovusKilidiKapatmaRutinAktif = true;
  co_await plat::WaitForSeconds(0.3f);
  yakinDovusKilidiVar = false;
  plat::LogDebug("Yakin dovus kiliti kapatildi");
  yakinDovusKilidiKapatmaRutinAktif = false;
}

}  // namespace game
