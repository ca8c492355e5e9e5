#pragma once
// Runs the real menu start-up: the "Arayuz" scene file, the real preference stores in a fresh
// data folder per test, the device facts the test chooses, seeded randomness.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/GameModule.h"
#include "game/data/DilDosyasi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/device/DeviceInfo.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace menu_test {

class MenuFixture : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::RegisterGameComponents(plat::ComponentRegistry::Get());
    plat::UseSceneFiles();
    std::string pattern = (std::filesystem::temp_directory_path() / "ada-menu-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
    std::string err;
    ASSERT_TRUE(plat::prefs::OpenDefault(dataDir_, &err)) << err;
    plat::Settings::Set("web-host", "http://127.0.0.1:9");
    Device(plat::SystemLanguage::English, "GB");
  }

  void TearDown() override {
    EngineFixture::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  static void Device(plat::SystemLanguage lang, const char* region) {
    plat::DeviceInfo::SetSystemLanguage(lang);
    ASSERT_TRUE(plat::DeviceInfo::SetRegion(region));
  }

  // Loads "Arayuz" from its scene file; the controller has run its start-up when this returns.
  game::ArayuzYonetim& LoadMenu() {
    std::string err;
    EXPECT_TRUE(engine().LoadSceneNow("Arayuz", &err)) << err;
    plat::Object* o = scene().Find("ArayuzYonetim");
    EXPECT_NE(o, nullptr);
    auto* menu = o ? o->GetComponent<game::ArayuzYonetim>() : nullptr;
    EXPECT_NE(menu, nullptr);
    return *menu;
  }

  // An existing profile: the gold key marks one.
  static void StoreProfile(int gold) { plat::prefs::Secure().SetInt("Para", gold); }

  // Frames of `dt` until `kosul` holds or `sure` seconds have passed; the game time it held at.
  template <class F>
  std::optional<float> Bekle(F kosul, float sure, float dt = 0.01f) {
    const float bitis = plat::Time::time + sure;
    while (plat::Time::time < bitis) {
      Frames(1, dt);
      if (kosul()) return plat::Time::time;
    }
    return std::nullopt;
  }

  plat::SecureStore& sec() { return plat::prefs::Secure(); }
  plat::PlainStore& plain() { return plat::prefs::Plain(); }

  std::filesystem::path dataDir_;
};

}  // namespace menu_test
