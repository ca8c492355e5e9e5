// When the post routines post (game time), the tutorial's one report at a time, replies that
// come after their scene is gone, the start-up posts of every menu load, and a game without a
// web service.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "WebFixture.h"
#include "game/web/EylemGonderimi.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Graphic.h"

namespace {

using game::ArayuzYonetim;
using test::WebReply;
using web_test::WebFixture;
using web_test::WebSahibi;
namespace web = game::web;

std::size_t InFlight() { return plat::HttpClient::Instance().InFlight(); }

const WebReply kAsla{WebReply::Mode::NeverAnswer};

class WebRutinTest : public WebFixture {};

TEST_F(WebRutinTest, MenuActionPostsInTheFrameItIsStarted) {
  ArayuzYonetim& menu = LoadMenu();
  ASSERT_TRUE(FramesUntil([&] { return RequestsAt(web::kAyarlarYolu).size() == 1; }));
  ASSERT_TRUE(SettleFrames());
  const int64_t kare = plat::Time::frameCount;
  menu.StartRoutine(menu.VTyeEylemGonder("gorevtiklandi"));
  EXPECT_EQ(InFlight(), 1u);  // on the wire before the frame ends
  const std::size_t once = server.RequestCount();
  ASSERT_TRUE(server.WaitForRequests(once + 1, std::chrono::seconds(20),
                                     [] { plat::HttpClient::Instance().Poll(); }));
  EXPECT_EQ(plat::Time::frameCount, kare);
  ASSERT_EQ(RequestsAt(web::kEylemYolu).size(), 1u);
  EXPECT_EQ(menu.gonderilenEylemler, std::vector<std::string>{"gorevtiklandi"});
}

// The delay between the start of a routine and its post, in game time.
struct GecikmeCase {
  const char* name;
  std::function<plat::Routine(WebSahibi&)> baslat;
  float enAz, enCok;
};

void PrintTo(const GecikmeCase& c, std::ostream* os) { *os << c.name; }

class WebGecikmeTest : public WebFixture, public ::testing::WithParamInterface<GecikmeCase> {};

TEST_P(WebGecikmeTest, PostComesAfterItsGameTimeWait) {
  const GecikmeCase& c = GetParam();
  constexpr float kDt = 0.005f;
  server.SetDefaultReply(kAsla);  // a post stays on the wire, so InFlight() shows when it left
  std::set<int> gecikmeler;       // in frames
  for (uint64_t tohum : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    plat::Random::Seed(tohum);
    WebSahibi& sahip = Sahip("Sahne" + std::to_string(tohum));  // a new scene drops the last post
    ASSERT_EQ(InFlight(), 0u);
    const float baslangic = plat::Time::time;
    sahip.StartRoutine(c.baslat(sahip));
    EXPECT_EQ(InFlight(), 0u);
    ASSERT_TRUE(FramesUntil([] { return InFlight() == 1; }, kDt));
    const float gecikme = plat::Time::time - baslangic;
    EXPECT_GE(gecikme, c.enAz - 1e-4f) << "seed " << tohum;
    EXPECT_LE(gecikme, c.enCok + kDt + 1e-4f) << "seed " << tohum;
    gecikmeler.insert(static_cast<int>(gecikme / kDt + 0.5f));
    server.ReleaseHeld();
  }
  // A drawn wait differs from draw to draw; a fixed one never does.
  if (c.enAz == c.enCok)
    EXPECT_EQ(gecikmeler.size(), 1u);
  else
    EXPECT_GE(gecikmeler.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WebGecikmeTest,
    ::testing::Values(
        GecikmeCase{"MatchAndFighterAction", [](WebSahibi&) { return web::GecikmeliEylemGonder("oyuntiklandi"); },
                    0.2f, 0.4f},
        GecikmeCase{"Trophy", [](WebSahibi&) { return web::KupaGonder("kupa"); }, 0.1f, 0.5f},
        GecikmeCase{"TutorialAction",
                    [](WebSahibi& s) { return web::OgreticiEylemGonder(&s.vtyeEylemGonderRutin, "tutorial:1"); },
                    0.3f, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRutinTest, MenuStartUpPostsWaitTheirTurn) {
  constexpr float kDt = 0.01f;
  server.SetDefaultReply(kAsla);
  LoadMenu();  // wakes the menu: the board fetch starts now, the rest on the first frame
  const float uyanis = plat::Time::time;
  std::vector<float> zamanlar;  // game time at which the n-th post went out
  ASSERT_TRUE(FramesUntil(
      [&] {
        while (zamanlar.size() < InFlight()) zamanlar.push_back(plat::Time::time - uyanis);
        return zamanlar.size() >= 5;
      },
      kDt));
  // Menu entry one frame after the first, device facts 0.1 s after it, the board 0.2 s after
  // waking, the quests' clock 0.25 s and the settings 0.5 s after the first frame.
  const float beklenen[] = {2 * kDt, kDt + 0.1f, 0.2f, kDt + 0.25f, kDt + 0.5f};
  ASSERT_EQ(zamanlar.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_GE(zamanlar[i], beklenen[i] - 1e-4f) << i;
    EXPECT_LE(zamanlar[i], beklenen[i] + kDt + 1e-4f) << i;
  }
  ASSERT_TRUE(FramesUntilRequests(5));
  for (auto yol : {web::kArayuzGirisYolu, web::kSistemBilgisiYolu, web::kKaraTahtaYolu, web::kSunucuSaatiYolu,
                   web::kAyarlarYolu})
    EXPECT_EQ(RequestsAt(yol).size(), 1u) << yol;
}

TEST_F(WebRutinTest, WaitsStandStillWhileGameTimeDoes) {
  server.SetDefaultReply(kAsla);
  WebSahibi& sahip = Sahip();
  sahip.StartRoutine(web::GecikmeliEylemGonder("seviye:3"));
  plat::Time::timeScale = 0.f;
  Frames(60);
  EXPECT_EQ(InFlight(), 0u);
  plat::Time::timeScale = 1.f;
  EXPECT_TRUE(FramesUntil([] { return InFlight() == 1; }));
}

TEST_F(WebRutinTest, TutorialReportsOneStepAtATime) {
  server.SetReply(P(web::kEylemYolu), kAsla);
  WebSahibi& ogretici = Sahip();
  auto baslat = [&](int asama) {
    return web::OgreticiEylemBaslat(ogretici, ogretici.vtyeEylemGonderRutin, "tutorial:" + std::to_string(asama));
  };

  ASSERT_TRUE(baslat(1));
  ASSERT_TRUE(FramesUntilRequests(1));
  // Step 2 comes while step 1 waits for its reply: it is never reported.
  EXPECT_FALSE(baslat(2));
  Frames(30);
  EXPECT_TRUE(ogretici.vtyeEylemGonderRutin.IsRunning());

  // The reply frees the slot, whatever it says.
  server.SetReply(P(web::kEylemYolu), WebReply{WebReply::Mode::Answer, 500, "HAATAA"});
  server.ReleaseHeld();
  ASSERT_TRUE(FramesUntil([&] { return !ogretici.vtyeEylemGonderRutin.IsRunning(); }));
  ASSERT_TRUE(baslat(3));
  EXPECT_FALSE(baslat(4));
  ASSERT_TRUE(FramesUntil([&] { return !ogretici.vtyeEylemGonderRutin.IsRunning(); }));

  // A report stopped with its object does not hold the slot for ever.
  server.SetReply(P(web::kEylemYolu), kAsla);
  ASSERT_TRUE(baslat(5));
  ogretici.object()->SetActive(false);
  ogretici.object()->SetActive(true);
  EXPECT_TRUE(baslat(6));
  ASSERT_TRUE(FramesUntilRequests(3));
  Frames(10);

  std::vector<std::string> gonderilen;
  for (auto& r : RequestsAt(web::kEylemYolu)) gonderilen.push_back(r.fields.at(1).second);
  EXPECT_EQ(gonderilen, (std::vector<std::string>{"tutorial:1", "tutorial:3", "tutorial:6"}));
}

plat::Routine SaatiAl(std::optional<int64_t>* saat, bool* bitti) {
  auto istek = web::SunucuSaatiIste();
  co_await web::YanitBekle(istek);
  *saat = web::SunucuSaati(*istek);
  *bitti = true;
}

TEST_F(WebRutinTest, ReplyAfterItsSceneIsGoneIsNeverHandled) {
  server.SetReply(P(web::kSunucuSaatiYolu), WebReply{WebReply::Mode::NeverAnswer, 200, "1735689600"});
  server.SetReply(P(web::kKaraTahtaYolu), WebReply{WebReply::Mode::NeverAnswer, 200, "gec;kaldi;"});
  ArayuzYonetim& menu = LoadMenu();
  auto* tahta = scene().CreateObject("KaraTahta")->AddComponent<plat::Text>();
  menu.karaTahtaMetin = tahta;
  std::optional<int64_t> saat;
  bool bitti = false;
  menu.StartRoutine(SaatiAl(&saat, &bitti));
  ASSERT_TRUE(FramesUntil([&] {
    // The menu's own start-up also asks for the server time, so the count can pass 1 before a loaded
    // machine gets to look.
    return !RequestsAt(web::kSunucuSaatiYolu).empty() && !RequestsAt(web::kKaraTahtaYolu).empty();
  }));
  EXPECT_GE(InFlight(), 2u);

  Sahip("Ada");  // the menu scene goes, with its routines and their posts
  EXPECT_EQ(InFlight(), 0u);
  server.ReleaseHeld();
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(bitti);
  EXPECT_FALSE(saat.has_value());
}

TEST_F(WebRutinTest, EveryMenuLoadRepeatsTheStartUpPosts) {
  for (int yukleme = 1; yukleme <= 2; ++yukleme) {
    LoadMenu();
    ASSERT_TRUE(FramesUntil([&] { return RequestsAt(web::kAyarlarYolu).size() == std::size_t(yukleme); }));
    ASSERT_TRUE(SettleFrames());
    for (auto yol : {web::kKaraTahtaYolu, web::kSistemBilgisiYolu, web::kArayuzGirisYolu, web::kSunucuSaatiYolu,
                     web::kAyarlarYolu})
      EXPECT_EQ(RequestsAt(yol).size(), std::size_t(yukleme)) << yol;
    EXPECT_EQ(plat::OnlineServices::startCount(), yukleme);
  }
  EXPECT_EQ(plat::OnlineServices::startedEnvironments(), (std::vector<std::string>{"production", "production"}));
  EXPECT_EQ(server.RequestCount(), 10u);
}

// Everything the engine log says at warning level or above.
struct LogKaydi {
  std::vector<std::string> satirlar;
  static void Al(plat::LogLevel seviye, std::string_view m, void* kayit) {
    if (seviye >= plat::LogLevel::Warning) static_cast<LogKaydi*>(kayit)->satirlar.emplace_back(m);
  }
};

TEST_F(WebRutinTest, FailedOnlineServicesStartIsLoggedAndNothingElse) {
  LogKaydi log;
  plat::SetLogSink(&LogKaydi::Al, &log);
  plat::OnlineServices::ScriptFailure(7, "servis yok");
  LoadMenu();
  const bool girisGeldi = FramesUntil([&] { return RequestsAt(web::kAyarlarYolu).size() == 1; });
  plat::SetLogSink(nullptr, nullptr);
  EXPECT_TRUE(girisGeldi);  // the start-up posts still go out
  ASSERT_EQ(log.satirlar.size(), 1u);
  EXPECT_NE(log.satirlar[0].find("servis yok"), std::string::npos) << log.satirlar[0];
}

TEST_F(WebRutinTest, WithoutAWebServiceEveryPostFailsQuietly) {
  plat::Settings::Set("web-host", "");
  LogKaydi log;
  plat::SetLogSink(&LogKaydi::Al, &log);
  ArayuzYonetim& menu = LoadMenu();
  EXPECT_EQ(ArayuzYonetim::webHost, "/marrowfen");
  auto* tahta = scene().CreateObject("KaraTahta")->AddComponent<plat::Text>();
  tahta->SetText("sahne");
  menu.karaTahtaMetin = tahta;
  std::optional<int64_t> saat = 5;
  bool bitti = false;
  menu.StartRoutine(SaatiAl(&saat, &bitti));
  std::vector<plat::RoutineHandle> rutinler = {
      menu.StartRoutine(menu.VTyeEylemGonder("para:10")),
      menu.StartRoutine(menu.VTyeNickGonder("Ali")),
      menu.StartRoutine(web::GecikmeliEylemGonder("oyuntiklandi")),
      menu.StartRoutine(web::KupaGonder("kupa")),
  };
  plat::RoutineHandle ogretici;
  EXPECT_TRUE(web::OgreticiEylemBaslat(menu, ogretici, "tutorial:1"));
  EXPECT_EQ(InFlight(), 0u);
  RunSeconds(1.f);
  plat::SetLogSink(nullptr, nullptr);

  EXPECT_TRUE(bitti);
  EXPECT_FALSE(saat.has_value());
  EXPECT_EQ(tahta->text(), "sahne");
  for (auto& r : rutinler) EXPECT_FALSE(r.IsRunning());
  EXPECT_FALSE(ogretici.IsRunning());
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(log.satirlar.empty()) << log.satirlar.front();
}

}  // namespace
