#pragma once
// Matches started as the command line starts them: the real menu scene for one frame, the real
// match scenes "Ada" and "Ogretici", the real preference stores in a fresh data folder per test
// and the game's posts going to a real local web server. Randomness is seeded per test.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "game/GameModule.h"
#include "game/MatchLaunch.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/web/GonderimKaydi.h"
#include "game/web/WebServis.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSettings.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "support/EngineFixture.h"
#include "support/WebTestServer.h"

namespace match_test {

using game::ArayuzYonetim;
using game::MatchLaunch;
using game::OyunYonetimi;

// The fighter on a match object, or null.
inline game::KarakterKontrolcu* Savasci(plat::Object* o) {
  return o ? o->GetComponent<game::KarakterKontrolcu>() : nullptr;
}

inline MatchLaunch Mode(int mode, int difficulty) {
  MatchLaunch l;
  l.mode = mode;
  l.difficulty = difficulty;
  return l;
}

class MatchFixture : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    plat::RunReport::Reset();
    game::RegisterGameComponents(plat::ComponentRegistry::Get());
    plat::UseSceneFiles();
    ASSERT_TRUE(server.Start());
    plat::HttpClient::Instance().SetTimeouts(1, 1);
    plat::Settings::Set("web-host", server.BaseUrl());
    plat::DeviceInfo::Reset();
    plat::DeviceInfo::SetSystemLanguage(plat::SystemLanguage::English);
    ASSERT_TRUE(plat::DeviceInfo::SetRegion("GB"));
    plat::net::SetReachabilityOverride(plat::net::Reach::Reachable);
    plat::GarbageCollector::Reset();
    plat::RenderSettings::Reset();
    plat::Application::Reset();
    ResetHandOver();
    game::web::Gonderilenler() = {};
    OpenStores();
  }

  void TearDown() override {
    EngineFixture::TearDown();
    plat::HttpClient::Instance().CancelAll();
    plat::HttpClient::Instance().SetTimeouts(plat::HttpClient::kDefaultConnectSeconds,
                                             plat::HttpClient::kDefaultLowSpeedSeconds);
    server.Stop();
    plat::net::SetReachabilityOverride(std::nullopt);
    plat::Settings::Clear();
    plat::DeviceInfo::Reset();
    plat::RunReport::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // The hand-over as a fresh process has it, so no test sees what an earlier one drew.
  static void ResetHandOver() {
    using A = ArayuzYonetim;
    for (auto& satir : A::statikOyuncuEnvanteri) satir.fill(0);
    A::statikOyuncuKopekZirhlari.fill(false);
    A::dusmanKarakterNumaralari.fill(0);
    A::dusmanKarakterKiyafetleri.fill(0);
    A::dusmanKarakterTenRenkleri.fill(0);
    A::secilenFakeNickler = {};
    A::secilenBayraklar = {};
    A::baslangicPozisyonlari.fill(0);
    A::bossNum = 0;
    A::oyunModu = 0;
    A::oyunZorlugu = 0;
    A::seciliKopekNo = 0;
  }

  // A fresh data folder each time: a new profile.
  void OpenStores() {
    if (!dataDir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dataDir_, ec);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "ada-match-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
    std::string err;
    ASSERT_TRUE(plat::prefs::OpenDefault(dataDir_, &err)) << err;
  }

  // An existing profile (the gold key marks one) for keys a test writes before the start.
  static void StoreProfile(int gold = 1000) { plat::prefs::Secure().SetInt("Para", gold); }

  // What the command line does: prepare from the options, then load the named scene. The
  // controller has run its creation when this returns; its first frame has not run yet.
  OyunYonetimi& Launch(const MatchLaunch& l, uint64_t seed = 7) { return Enter(Prepare(l, seed)); }

  // The tutorial scene past its first frame: the walk stands at its first circle.
  OyunYonetimi& LaunchTutorial() {
    MatchLaunch l;
    l.tutorial = true;
    OyunYonetimi& m = Launch(l);
    Frames(2);
    return m;
  }

  std::string Prepare(const MatchLaunch& l, uint64_t seed = 7) {
    plat::Random::Seed(seed);
    std::string sahne, hata;
    EXPECT_TRUE(game::PrepareMatchLaunch(l, sahne, hata)) << hata;
    return sahne;
  }

  OyunYonetimi& Enter(const std::string& sahne) {
    std::string hata;
    EXPECT_TRUE(engine().LoadSceneNow(sahne, &hata)) << hata;
    plat::Object* o = scene().Find("OyunYonetimi");
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<OyunYonetimi>();
  }

  // The text of the label on `o`.
  static std::string MetinBilgisi(plat::Object* o) {
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : std::string("<no label>");
  }

  plat::Object* Obj(const char* name) { return scene().FindIncludingInactive(name); }

  // The actions the server received, in order.
  std::vector<std::string> PostedActions() const {
    std::vector<std::string> out;
    for (auto& r : server.Requests())
      if (r.path == "/marrowfen" + std::string(game::web::kEylemYolu))
        for (auto& [k, v] : r.fields)
          if (k == "eylem") out.push_back(v);
    return out;
  }

  static bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  test::WebTestServer server;
  std::filesystem::path dataDir_;
};

}  // namespace match_test
