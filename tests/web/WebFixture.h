#pragma once
// The web client against a real local server: a fresh engine, the game's service address
// pointing at the server, short transport timeouts, fixed device facts, and (for the menu's own
// posts) the real "Arayuz" scene over preference stores in a fresh data folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/GameModule.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/web/WebServis.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/OnlineServices.h"
#include "platform/net/Http.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/WebTestServer.h"

namespace web_test {

// Stands in for a component that owns post routines (the match, a fighter, the tutorial).
class WebSahibi : public plat::Component {
  PLAT_COMPONENT(WebSahibi)
 public:
  plat::RoutineHandle vtyeEylemGonderRutin;
};

inline constexpr const char* kCihaz = "cihaz-7f3e";

class WebFixture : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(server.Start());
    plat::HttpClient::Instance().SetTimeouts(1, 1);
    plat::DeviceInfo::Reset();
    plat::DeviceInfo::SetDeviceUniqueIdentifier(kCihaz);
    plat::DeviceInfo::SetAppVersion("0.1.0");
    plat::OnlineServices::Reset();
    plat::Settings::Set("web-host", server.BaseUrl());
    game::ArayuzYonetim::webHost = game::web::WebHostOlustur(server.BaseUrl());
  }

  void TearDown() override {
    // Ends the routines, and with them their posts; puts back the timeouts, settings, device
    // facts and the menu's class-wide state.
    EngineFixture::TearDown();
    server.Stop();
    if (!dataDir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dataDir_, ec);
    }
  }

  // A scene with one owner of post routines.
  WebSahibi& Sahip(const std::string& sahne = "WebSahne") {
    LoadScene(sahne, [](plat::Scene& s) { s.CreateObject("Sahip")->AddComponent<WebSahibi>(); });
    return *scene().Find("Sahip")->GetComponent<WebSahibi>();
  }

  // The real menu scene over fresh stores; `beforeLoad` may write a profile first.
  game::ArayuzYonetim& LoadMenu(const std::function<void()>& beforeLoad = {}) {
    if (dataDir_.empty()) {
      game::RegisterGameComponents(plat::ComponentRegistry::Get());
      plat::UseSceneFiles();
      std::string pattern = (std::filesystem::temp_directory_path() / "ada-web-XXXXXX").string();
      EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
      dataDir_ = pattern;
      std::string err;
      EXPECT_TRUE(plat::prefs::OpenDefault(dataDir_, &err)) << err;
    }
    // A player who has chosen an avatar once: the first-run avatar window and its posts are the
    // avatar tests' business.
    plat::prefs::Plain().SetInt("IlkKarakterSecimiYapildi", 1);
    if (beforeLoad) beforeLoad();
    std::string err;
    EXPECT_TRUE(engine().LoadSceneNow("Arayuz", &err)) << err;
    return *scene().Find("ArayuzYonetim")->GetComponent<game::ArayuzYonetim>();
  }

  // Frames until no post is on the wire any more, then one more so a routine that saw its
  // reply has handled it.
  bool SettleFrames() {
    bool ok = FramesUntil([] { return plat::HttpClient::Instance().InFlight() == 0; });
    Frames(1);
    return ok;
  }

  // Frames until the server has seen `n` requests in all.
  bool FramesUntilRequests(std::size_t n) {
    return FramesUntil([&] { return server.RequestCount() >= n; });
  }

  std::vector<test::WebRequest> RequestsAt(std::string_view endpoint) const {
    std::vector<test::WebRequest> out;
    for (auto& r : server.Requests())
      if (r.path == P(endpoint)) out.push_back(r);
    return out;
  }

  static std::string P(std::string_view endpoint) { return "/marrowfen" + std::string(endpoint); }

  test::WebTestServer server;
  std::filesystem::path dataDir_;
};

}  // namespace web_test
