// The match's small services: the settings window with its three toggles and the leave button,
// the goal window's OK, the two help windows of Day&Night, the connection watch with its network
// error window, and the return to the menu after a long time in the background.
#include <string>
#include <vector>

#include "game/NesneYardimcilari.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

// How long the application may stay in the background before the match is given up (ms).
constexpr int64_t kArkaPlanSiniriMs = 5000;

}  // namespace

void OyunYonetimi::AyarlarButonTiklandi() {
  Goster(ayarlarPencere, true);
  Yaz(ayarlarMenuBaslikMetin, Ifade(88));
  Yaz(ayarlarEfektMetin, Ifade(95));
  Yaz(ayarlarMuzikMetin, Ifade(96));
  Yaz(ayarlarAdaptifMetin, Ifade(1145));
  Yaz(ayarlarAyrilMetin, Ifade(97));
}

void OyunYonetimi::AyarlarButonKapatTiklandi() { Goster(ayarlarPencere, false); }

void OyunYonetimi::SesEfektleriniDegistir(bool yeniDurum) {
  plat::prefs::Secure().SetBool("Efektler", yeniDurum);
  efektAcik = yeniDurum;
  if (efektAcik) EfektCal(2);
  EfektDurumunuDagit();
}

void OyunYonetimi::MuzikleriDegistir(bool yeniDurum) {
  plat::prefs::Secure().SetBool("Muzikler", yeniDurum);
  muzikAcik = yeniDurum;
  if (efektAcik) EfektCal(2);
  const bool caliyor = oyunMuzigi && oyunMuzigi->isPlaying();
  if (!muzikAcik || caliyor) {
    if (oyunMuzigi) oyunMuzigi->Pause();
    for (plat::AudioSource* ezgi : {questBitir1, questBitir2, questBitir3})
      if (ezgi) ezgi->Stop();
    return;
  }
  // Day&Night starts its tunes with the days; only the match music comes back, where it paused.
  if (oyunModu == 2 || !oyunMuzigi) return;
  if (oyunMuzigi->isPaused()) oyunMuzigi->UnPause();
  else oyunMuzigi->Play();
}

void OyunYonetimi::AdaptifKameraDegistir(bool yeniDurum) {
  plat::prefs::Secure().SetBool("AdaptifKamera", yeniDurum);
  adaptifKamera = yeniDurum;
  if (oyuncuKarakterScript) oyuncuKarakterScript->AdaptifKameraDegistir(yeniDurum);
  if (efektAcik) EfektCal(2);
}

void OyunYonetimi::OyundanCikTiklandi() {
  // Leaving pays nothing: the match is simply dropped.
  Goster(yuklemeSahneGO, true);
  StartRoutine(SahneYukle("Arayuz"));
}

void OyunYonetimi::AmacPencereTamamTiklandi() {
  Goster(oyunAmaciPencereGO, false);
  plat::prefs::Secure().SetBool("OyunAmaciTamamTiklandi", true);
}

void OyunYonetimi::GeceGunduzAciklamaKapat() {
  plat::prefs::Plain().SetInt("GeceGunduzAciklamaKapatildi", 1);
  Goster(GeceGunduzAciklama, false);
}

void OyunYonetimi::YaratiklariOldurAciklamaKapat() {
  plat::prefs::Plain().SetInt("YaratiklariOldurAciklamaKapatildi", 1);
  Goster(YaratiklariOldurAciklama, false);
}

// The auto-close stores nothing: the window comes back in a later match while it may show.
plat::Routine OyunYonetimi::BekleGeceGunduzAciklamaKapat() {
  co_await plat::WaitForSeconds(10.f);
  Goster(GeceGunduzAciklama, false);
}

plat::Routine OyunYonetimi::BekleYaratiklariOldurAciklamaKapat() {
  co_await plat::WaitForSeconds(10.f);
  Goster(YaratiklariOldurAciklama, false);
}

plat::Routine OyunYonetimi::BaglantiKontrol() {
  using plat::net::Reach;
  while (true) {
    co_await plat::WaitForSeconds(5.f);
    if (oyunBitti || plat::net::InternetReachability() == Reach::Reachable) continue;
    co_await plat::WaitForSeconds(2.f);
    if (oyunBitti || plat::net::InternetReachability() == Reach::Reachable || !networkHatasiPencereGO) continue;
    // A returning connection only stops further showings; the window stays until its button.
    networkHatasiPencereGO->SetActive(true);
    const auto& tablo = ArayuzYonetim::ifadeler;
    auto ifade = [&](int satir) { return tablo ? tablo->Metin(satir, seciliDil) : std::string(); };
    MetinYaz(BaskasindaBulIceren(networkHatasiPencereGO, "NetworkHatasiMesaj1"), ifade(93));
    MetinYaz(BaskasindaBulIceren(networkHatasiPencereGO, "NetworkHatasiMesaj2"), ifade(94));
    MetinYaz(BaskasindaBulIceren(networkHatasiPencereGO, "NetworkHatasiButonText"), ifade(90));
  }
}

void OyunYonetimi::BaglantiHatasiOkTiklandi() {
  // The whole profile lives in the plain store's file: write it before the process goes.
  std::string hata;
  if (!plat::prefs::Plain().Flush(&hata)) plat::LogWarning("the profile could not be written before quitting: " + hata);
  hata.clear();
  if (plat::Application::Quit(0, &hata)) return;
  plat::LogError("GameClientServices :: Quit has exception " + hata);
}

void OyunYonetimi::OnApplicationFocus(bool hasFocus) {
  const int64_t simdi = plat::DeviceClock::NowLocalMillis();
  if (!hasFocus) {
    arkaPlandaKalmaKaydi = true;
    arkaPlandaKalmayaBaslama = simdi;
    return;
  }
  // A regain with no loss seen in this match (the loss fell in the menu) measures nothing.
  if (!arkaPlandaKalmaKaydi) return;
  if (simdi - arkaPlandaKalmayaBaslama <= kArkaPlanSiniriMs) return;
  if (oyunBitti || ogretici || oyunModu == 2) return;
  Goster(yuklemeSahneGO, true);
  StartRoutine(SahneYukle("Arayuz"));
}

}  // namespace game
