// Levels in the real match scene "Ada": a scripted player in mode 2 walks into an experience
// pickup, the match stands still on the level-up cards until the script clicks one on a rendered
// frame, and the local web service hears of the level once; with four bosses beaten the player
// carries the health button and the arc.
#include <glm/geometric.hpp>

#include "game/match/PowerUpKontrol.h"
#include "match/MatchFixture.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/LightningEffect.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"

namespace fighter_test {
namespace {

using match_test::Savasci;

class LevelsInMatch : public match_test::MatchFixture {
 protected:
  void TearDown() override {
    plat::Joystick::SetExternalInputSource(nullptr);
    plat::Time::timeScale = 1.f;
    MatchFixture::TearDown();
  }

  static plat::InputScript Betik(const std::string& json) {
    plat::InputScript s;
    std::string hata;
    EXPECT_TRUE(plat::InputScript::Parse(json, s, &hata)) << hata;
    return s;
  }
};

TEST_F(LevelsInMatch, ModeTwoStandsStillOnTheCardsUntilTheScriptedPick) {
  auto& m = Launch(match_test::Mode(2, 0), 5);
  Frames(1);
  // A first match of mode 2 explains the day; the window would lie over the cards.
  if (plat::Object* yardim = Obj("GeceGunduzAciklama"); yardim && yardim->activeInHierarchy()) {
    ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("GeceGunduzAciklamaKapatButon"));
  }
  auto* oyuncu = Savasci(m.oyuncuKarakter);
  ASSERT_NE(oyuncu, nullptr);
  ASSERT_EQ(oyuncu->oyunModu, 2);
  // A landed experience pickup worth 30, 3 m ahead along the stick's forward.
  plat::Object* xp = m.HavuzdanXpLootAl();
  auto* pk = xp->GetComponent<game::PowerUpKontrol>();
  pk->miktar = 30;
  pk->dusmeTamamlandi = true;
  xp->transform().SetPosition(m.oyuncuKarakter->transform().position() + glm::vec3(2.1f, 0.4f, 2.1f));
  xp->SetActive(true);
  xp->GetComponent<plat::Collider>()->SetEnabled(true);

  plat::InputScriptPlayer yuru(Betik(R"([{"t": 0.1, "axes": [0, 1]}, {"t": 1.0, "axes": [0, 0]}])"));
  yuru.Install();
  ASSERT_TRUE(FramesUntil([&] { return oyuncu->varolanSeviye == 2; }));
  yuru.Uninstall();
  ASSERT_TRUE(oyuncu->seviyeSecimPaneli->activeInHierarchy());
  EXPECT_FLOAT_EQ(plat::Time::timeScale, 0.f);
  ASSERT_NE(m.gunPaneli, nullptr);
  EXPECT_FALSE(m.gunPaneli->activeSelf());
  EXPECT_FALSE(oyuncu->JoystickPaneli->activeSelf());

  // The click, keyed on the rendered frame 60 after the panel opened: game time stands meanwhile.
  const int64_t acilis = plat::Time::frameCount;
  const float zaman = plat::Time::time;
  plat::InputScriptPlayer sec(
      Betik(R"([{"frame": )" + std::to_string(acilis + 60) + R"(, "click": "YetenekSecimButonu0"}])"));
  sec.Install();
  Frames(59);
  EXPECT_FLOAT_EQ(plat::Time::time, zaman);
  EXPECT_TRUE(oyuncu->seviyeSecimPaneli->activeInHierarchy());
  Frames(2);
  EXPECT_TRUE(sec.finished());
  sec.Uninstall();
  EXPECT_FALSE(oyuncu->seviyeSecimPaneli->activeInHierarchy());
  EXPECT_FLOAT_EQ(plat::Time::timeScale, 1.f);
  EXPECT_EQ(oyuncu->yigilanYetenekSecimSayisi, 0);
  EXPECT_TRUE(m.gunPaneli->activeSelf());
  EXPECT_TRUE(oyuncu->JoystickPaneli->activeSelf());
  Frames(2);
  EXPECT_GT(plat::Time::time, zaman);

  ASSERT_TRUE(FramesUntil([&] { return Contains(PostedActions(), "seviye:2"); }));
  RunSeconds(1.f);
  const auto eylemler = PostedActions();
  EXPECT_EQ(std::count(eylemler.begin(), eylemler.end(), "seviye:2"), 1);

  // The report's level fields.
  const plat::ReportValue r = plat::RunReport::Section("fighters");
  const plat::ReportValue& o = r[std::size_t{0}];
  for (const char* alan : {"varolanSeviye", "yigilanYetenekSecimSayisi", "yetenekler", "seviyeHasarCarpani",
                           "kritikSansi", "kacinmaSansi", "menzilKatsayisi", "atesEtmeHizKatsayisi", "arkSayisi",
                           "saglikButonuKullanildi"})
    EXPECT_TRUE(o.Has(alan)) << alan;
  EXPECT_EQ(o["varolanSeviye"].asInt(), 2);
  EXPECT_EQ(o["yetenekler"].size(), 17u);
}

TEST_F(LevelsInMatch, FourBeatenBossesGiveThePlayerTheHealthButtonAndTheArc) {
  plat::prefs::Secure().SetInt("Para", 1000);
  plat::prefs::Secure().SetInt("OldurulenSonBoss", 4);
  auto& m = Launch(match_test::Mode(1, 0), 3);
  Frames(1);
  auto* oyuncu = Savasci(m.oyuncuKarakter);
  ASSERT_NE(oyuncu, nullptr);
  EXPECT_TRUE(oyuncu->saglikButonlu);
  EXPECT_TRUE(oyuncu->elektrikli);
  ASSERT_NE(oyuncu->saglikButonu, nullptr);
  EXPECT_TRUE(oyuncu->saglikButonu->activeInHierarchy());
  ASSERT_NE(oyuncu->elektrikArki, nullptr);
  EXPECT_NE(oyuncu->elektrikArki->GetComponent<plat::LightningEffect>(), nullptr);
  EXPECT_EQ(oyuncu->elektrikArkiBaslangic->parent(), m.oyuncuKarakter);
  oyuncu->saglik = 10.f;
  ASSERT_TRUE(plat::EventSystem::Current()->ClickObject("SaglikButonu"));
  EXPECT_FLOAT_EQ(oyuncu->saglik, oyuncu->maxSaglik);
  EXPECT_FALSE(oyuncu->saglikButonu->activeInHierarchy());
}

}  // namespace
}  // namespace fighter_test
