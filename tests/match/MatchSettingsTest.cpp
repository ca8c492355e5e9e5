// The match's settings window and toggles, the help windows of Day&Night, the connection watch
// with its network error window, and the return to the menu after a long absence, on the real
// match scenes with the real stores, the device clock and reachability as the platform gives them.
#include <string>
#include <vector>

#include "game/creatures/YaratikAI.h"
#include "match/MatchFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace match_test {
namespace {

using MatchSettings = MatchFixture;

plat::AudioSource* Ses(OyunYonetimi& m, int no) { return m.sesKaynaklari[static_cast<std::size_t>(no)]; }

void SesleriSustur(OyunYonetimi& m) {
  for (plat::AudioSource* s : m.sesKaynaklari)
    if (s) s->Stop();
}

TEST_F(MatchSettings, TheTogglesStoreTheirStateClickOnlyWithEffectsOnAndReachEveryFighterAndCreature) {
  StoreProfile();
  auto& sec = plat::prefs::Secure();
  sec.SetBool("Efektler", true);
  sec.SetBool("Muzikler", true);
  auto& m = Launch(Mode(1, 0));
  RunSeconds(0.5f);
  ASSERT_NE(m.oyunMuzigi, nullptr);
  ASSERT_TRUE(m.oyunMuzigi->isPlaying());

  // The window's labels in the current language.
  m.AyarlarButonTiklandi();
  EXPECT_TRUE(m.ayarlarPencere->activeSelf());
  const std::pair<const char*, int> etiketler[] = {{"ayarlarMenuBaslikMetin", 88}, {"ayarlarEfektMetin", 95},
                                                   {"ayarlarMuzikMetin", 96}, {"ayarlarAdaptifMetin", 1145},
                                                   {"ayarlarAyrilMetin", 97}};
  for (auto [isim, satir] : etiketler) EXPECT_EQ(MetinBilgisi(Obj(isim)), m.ifadeler->Metin(satir, m.seciliDil)) << isim;
  m.AyarlarButonKapatTiklandi();
  EXPECT_FALSE(m.ayarlarPencere->activeSelf());

  // Effects off: silent, and every fighter and creature hears of it.
  SesleriSustur(m);
  m.SesEfektleriniDegistir(false);
  EXPECT_FALSE(sec.GetBool("Efektler"));
  EXPECT_FALSE(Ses(m, 2)->isPlaying());
  for (auto* k : m.oyuncuKontrolculeri) EXPECT_FALSE(k->efektAcik);
  ASSERT_FALSE(m.aktifYaratiklar.empty());
  EXPECT_FALSE(m.aktifYaratiklar.front()->GetComponent<game::YaratikAI>()->efektAcik);
  m.AdaptifKameraDegistir(false);
  EXPECT_FALSE(sec.GetBool("AdaptifKamera"));
  EXPECT_FALSE(m.adaptifKamera);
  EXPECT_FALSE(Ses(m, 2)->isPlaying()) << "no click with effects off";

  // Effects on: the click at a slightly varied pitch.
  m.SesEfektleriniDegistir(true);
  EXPECT_TRUE(sec.GetBool("Efektler"));
  EXPECT_TRUE(Ses(m, 2)->isPlaying());
  EXPECT_GE(Ses(m, 2)->pitch(), 0.95f);
  EXPECT_LE(Ses(m, 2)->pitch(), 1.05f);
  for (auto* k : m.oyuncuKontrolculeri) EXPECT_TRUE(k->efektAcik);
  EXPECT_TRUE(m.aktifYaratiklar.front()->GetComponent<game::YaratikAI>()->efektAcik);

  // Music off, then on: the same track resumes where it paused.
  plat::AudioSource* parca = m.oyunMuzigi;
  RunSeconds(1.f);
  SesleriSustur(m);
  m.MuzikleriDegistir(false);
  EXPECT_FALSE(sec.GetBool("Muzikler"));
  EXPECT_TRUE(Ses(m, 2)->isPlaying());
  EXPECT_FALSE(parca->isPlaying());
  const float durdugu = parca->time();
  EXPECT_GT(durdugu, 0.5f);
  RunSeconds(1.f);
  m.MuzikleriDegistir(true);
  EXPECT_EQ(m.oyunMuzigi, parca);
  EXPECT_TRUE(parca->isPlaying());
  EXPECT_NEAR(parca->time(), durdugu, 0.05f);
  SesleriSustur(m);
  m.AdaptifKameraDegistir(true);
  EXPECT_TRUE(sec.GetBool("AdaptifKamera"));
  EXPECT_TRUE(Ses(m, 2)->isPlaying());
}

TEST_F(MatchSettings, InDayAndNightMusicOffSilencesTheTunesAndOnStartsNothing) {
  StoreProfile();
  plat::prefs::Secure().SetBool("Muzikler", true);
  MatchLaunch l = Mode(2, 0);
  l.boss = 1;
  auto& m = Launch(l);
  RunSeconds(0.5f);
  m.questBitir1->Play();
  m.MuzikleriDegistir(false);
  for (plat::AudioSource* ezgi : {m.questBitir1, m.questBitir2, m.questBitir3}) EXPECT_FALSE(ezgi->isPlaying());
  m.MuzikleriDegistir(true);
  EXPECT_TRUE(m.muzikAcik);
  EXPECT_FALSE(m.oyunMuzigi && m.oyunMuzigi->isPlaying());
  for (plat::AudioSource* ezgi : {m.questBitir1, m.questBitir2, m.questBitir3}) EXPECT_FALSE(ezgi->isPlaying());
}

TEST_F(MatchSettings, AHelpWindowClosedByItsButtonNeverReturnsOneClosedByItselfDoes) {
  MatchLaunch l = Mode(2, 0);
  l.boss = 1;
  // Closed by itself after ten seconds: nothing stored, shown again next match.
  {
    auto& m = Launch(l);
    ASSERT_TRUE(m.GeceGunduzAciklama->activeSelf());
    RunSeconds(9.8f);
    EXPECT_TRUE(m.GeceGunduzAciklama->activeSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(m.GeceGunduzAciklama->activeSelf());
    EXPECT_FALSE(plat::prefs::Plain().HasKey("GeceGunduzAciklamaKapatildi"));
    // The killing help closes the same way.
    m.YaratiklariOldurAciklama->SetActive(true);
    m.StartRoutine(m.BekleYaratiklariOldurAciklamaKapat());
    RunSeconds(10.2f);
    EXPECT_FALSE(m.YaratiklariOldurAciklama->activeSelf());
    EXPECT_FALSE(plat::prefs::Plain().HasKey("YaratiklariOldurAciklamaKapatildi"));
  }
  // Closed by its button: stored, never shown again.
  {
    auto& m = Launch(l);
    ASSERT_TRUE(m.GeceGunduzAciklama->activeSelf());
    m.GeceGunduzAciklamaKapat();
    EXPECT_FALSE(m.GeceGunduzAciklama->activeSelf());
    EXPECT_EQ(plat::prefs::Plain().GetInt("GeceGunduzAciklamaKapatildi"), 1);
    m.YaratiklariOldurAciklama->SetActive(true);
    m.YaratiklariOldurAciklamaKapat();
    EXPECT_FALSE(m.YaratiklariOldurAciklama->activeSelf());
    EXPECT_EQ(plat::prefs::Plain().GetInt("YaratiklariOldurAciklamaKapatildi"), 1);
  }
  auto& m = Launch(l);
  EXPECT_FALSE(m.GeceGunduzAciklama->activeSelf());
}

TEST_F(MatchSettings, TheConnectionWatchNeedsTwoFailingTestsAndNeverHidesItsWindow) {
  using plat::net::Reach;
  auto cevrim = [](bool acik) {
    plat::net::SetReachabilityOverride(acik ? Reach::Reachable : Reach::NotReachable);
  };
  auto& m = Launch(Mode(1, 0));
  // Tests fall at 5.5 and 7.5 s, then 12.5 and 14.5 s, ...: lost at one, back at the other.
  RunSeconds(5.f);
  cevrim(false);
  RunSeconds(1.5f);
  cevrim(true);
  RunSeconds(1.5f);
  EXPECT_FALSE(m.networkHatasiPencereGO->activeSelf());
  // Lost at both tests of the next pair.
  cevrim(false);
  RunSeconds(6.f);
  EXPECT_FALSE(m.networkHatasiPencereGO->activeSelf()) << "the first test of the pair alone shows nothing";
  RunSeconds(1.f);
  ASSERT_TRUE(m.networkHatasiPencereGO->activeSelf());
  EXPECT_EQ(MetinBilgisi(Obj("NetworkHatasiMesaj1")), m.ifadeler->Metin(93, m.seciliDil));
  EXPECT_EQ(MetinBilgisi(Obj("NetworkHatasiMesaj2")), m.ifadeler->Metin(94, m.seciliDil));
  EXPECT_EQ(MetinBilgisi(Obj("NetworkHatasiButonText")), m.ifadeler->Metin(90, m.seciliDil));
  cevrim(true);
  RunSeconds(10.f);
  EXPECT_TRUE(m.networkHatasiPencereGO->activeSelf()) << "a returning connection does not hide it";

  // Once the match has ended, nothing shows.
  auto& bitmis = Launch(Mode(1, 0));
  bitmis.OyunuBitir("SureDoldu");
  cevrim(false);
  RunSeconds(16.f);
  EXPECT_FALSE(bitmis.networkHatasiPencereGO->activeSelf());
}

struct LogKaydi {
  std::vector<std::string> satirlar;
  static void Yaz(plat::LogLevel, std::string_view m, void* u) {
    static_cast<LogKaydi*>(u)->satirlar.emplace_back(m);
  }
};

TEST_F(MatchSettings, TheNetworkWindowsOkWritesTheProfileAndQuitsOrLogsAFailedQuitAndStays) {
  auto& m = Launch(Mode(1, 0));
  m.networkHatasiPencereGO->SetActive(true);
  // A refused exit: logged, and the window stays.
  LogKaydi kayit;
  plat::SetLogSink(&LogKaydi::Yaz, &kayit);
  plat::Application::ScriptQuitFailure("device busy");
  m.BaglantiHatasiOkTiklandi();
  plat::SetLogSink(nullptr, nullptr);
  EXPECT_FALSE(plat::Application::isQuitting());
  EXPECT_TRUE(m.networkHatasiPencereGO->activeSelf());
  EXPECT_NE(std::find(kayit.satirlar.begin(), kayit.satirlar.end(), "GameClientServices :: Quit has exception device busy"),
            kayit.satirlar.end());
  // The profile is on disk before the process goes, and the exit status is 0.
  plat::prefs::Plain().SetInt("YaziliMi", 1);
  m.BaglantiHatasiOkTiklandi();
  EXPECT_TRUE(plat::Application::isQuitting());
  EXPECT_EQ(plat::Engine::Get().exitCode(), 0);
  plat::PlainStore kopya;
  std::string hata;
  ASSERT_TRUE(kopya.Open(dataDir_, &hata)) << hata;
  EXPECT_EQ(kopya.GetInt("YaziliMi"), 1);
}

TEST_F(MatchSettings, MoreThanFiveSecondsAwayFromARunningMatchReturnsToTheMenuWithNothingPaid) {
  int64_t simdi = 1'800'000'000'000;
  plat::DeviceClock::SetOverrideMillis([&simdi] { return simdi; });
  auto uzaklas = [&](int64_t ms) {
    plat::Application::SetFocus(false);
    simdi += ms;
    plat::Application::SetFocus(true);
    Frames(1);
  };
  StoreProfile(500);
  auto& m = Launch(Mode(1, 0));
  Frames(2);
  // A regain with no loss seen in this match does nothing, however old the loss.
  m.OnApplicationFocus(true);
  EXPECT_FALSE(m.yuklemeSahneGO->activeSelf());
  uzaklas(5000);
  EXPECT_FALSE(m.yuklemeSahneGO->activeSelf()) << "exactly five seconds is not more";
  uzaklas(5100);
  EXPECT_TRUE(m.yuklemeSahneGO->activeSelf());
  const int xp = plat::prefs::Secure().GetInt("OyuncuXP");
  ASSERT_TRUE(FramesUntil([] { return plat::Engine::Get().activeSceneName() == "Arayuz"; }));
  // The match paid and counted nothing (what the menu does as it loads is its own).
  EXPECT_EQ(plat::prefs::Secure().GetInt("OyunBitirmeSayisi"), 0);
  EXPECT_EQ(plat::prefs::Secure().GetInt("OyuncuXP"), xp);
  EXPECT_TRUE(game::web::Gonderilenler().kupalar.empty());

  // Day&Night, the tutorial and an ended match stay where they are.
  MatchLaunch gece = Mode(2, 0);
  gece.boss = 1;
  MatchLaunch ogretici = Mode(1, 0);
  ogretici.tutorial = true;
  for (int durum = 0; durum < 3; ++durum) {
    SCOPED_TRACE(durum);
    auto& k = Launch(durum == 0 ? gece : durum == 1 ? ogretici : Mode(1, 0));
    Frames(2);
    if (durum == 2) k.OyunuBitir("OyuncuOldu");
    const bool onceki = k.yuklemeSahneGO->activeSelf();
    uzaklas(60000);
    EXPECT_EQ(k.yuklemeSahneGO->activeSelf(), onceki);
    EXPECT_NE(plat::Engine::Get().activeSceneName(), "Arayuz");
  }
  plat::DeviceClock::SetOverride(nullptr);
}

}  // namespace
}  // namespace match_test
