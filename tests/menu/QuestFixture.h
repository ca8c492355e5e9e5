#pragma once
// The real menu scene with its clock asked of a real local server: the quest lines and expiries
// in the real encrypted store, the server's clock reply scripted per test.
#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/menu/GorevSatiri.h"
#include "game/web/WebServis.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/net/Http.h"
#include "platform/ui/EventSystem.h"
#include "support/WebTestServer.h"

namespace menu_test {

class QuestFixture : public MenuFixture {
 protected:
  static constexpr const char* kSaatYolu = "/marrowfen/sunucusaati.php";

  void SetUp() override {
    MenuFixture::SetUp();
    ASSERT_TRUE(server.Start());
    plat::HttpClient::Instance().SetTimeouts(1, 1);
    plat::Settings::Set("web-host", server.BaseUrl());
    Saat("1000");
    // The first character choice is made: its window does not open over the quests.
    plain().SetInt("IlkKarakterSecimiYapildi", 1);
  }
  void TearDown() override {
    MenuFixture::TearDown();
    server.Stop();
  }

  // What the clock answers from now on.
  void Saat(const std::string& govde, int durum = 200) {
    test::WebReply r;
    r.status = durum;
    r.body = govde;
    server.SetReply(kSaatYolu, r);
  }
  // The clock's reply held until ReleaseHeld, then `govde`.
  void SaatiTut(const std::string& govde) {
    test::WebReply r;
    r.mode = test::WebReply::Mode::NeverAnswer;
    r.body = govde;
    server.SetReply(kSaatYolu, r);
  }
  std::size_t SaatSorulari() const {
    std::size_t n = 0;
    for (auto& r : server.Requests()) n += r.path == kSaatYolu;
    return n;
  }
  // Frames until the clock was asked `n` times in all and its reply handled.
  bool SaatYanitlandi(std::size_t n = 1) {
    const bool ok = FramesUntil([&] { return SaatSorulari() >= n && plat::HttpClient::Instance().InFlight() == 0; });
    Frames(1);
    return ok;
  }

  // Both tutorials done and a few matches played: nothing gates the lobby.
  void BitmisProfil() {
    StoreProfile(500);
    sec().SetBool("TutorialTamamlandi", true);
    sec().SetInt("EnvanterTutorialAsama", 10);
    sec().SetInt("OyunBitirmeSayisi", 3);
    sec().SetString("SeciliDil", "1");  // English
  }
  // The menu with its first clock check done.
  game::ArayuzYonetim& MenuSaatli() {
    game::ArayuzYonetim& m = LoadMenu();
    EXPECT_TRUE(SaatYanitlandi());
    return m;
  }

  static game::GorevSatiri Satir(const std::string& metin) {
    auto s = game::GorevSatiri::Coz(metin);
    EXPECT_TRUE(s.has_value()) << metin;
    return s.value_or(game::GorevSatiri{});
  }
  plat::Object* Canvas(game::ArayuzYonetim& m, const char* isim) {
    return game::ArayuzYonetim::BaskasindaBulIceren(m.canvasGO, isim);
  }
  plat::EventSystem& es() { return *plat::EventSystem::Current(); }

  test::WebTestServer server;
};

}  // namespace menu_test
