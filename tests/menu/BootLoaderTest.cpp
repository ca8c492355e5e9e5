#include <string>
#include <vector>

#include "game/menu/KarsilamaEkrani.h"
#include "game/menu/Karsilayici.h"
#include "game/menu/OyunGirisiYonetim.h"
#include "menu/MenuFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace {

class BootLoaders : public menu_test::MenuFixture {};

// The shipped boot scene shows its bar filling and then gives way to the menu.
TEST_F(BootLoaders, BootSceneFillsItsBarAndOpensTheMenu) {
  std::string err;
  ASSERT_TRUE(engine().LoadSceneNow("Boot", &err)) << err;
  auto* text = scene().Find("BarMetin")->GetComponent<plat::Text>();
  std::vector<std::string> shown;
  // The frame that fills the bar also lets the menu in, which ends the boot scene's objects.
  for (int i = 0; i < 120 && engine().activeSceneName() == "Boot"; ++i) {
    if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
    Frames(1, 0.05f);
  }
  ASSERT_EQ(engine().activeSceneName(), "Arayuz");
  // Once the load stands ready the bar takes its largest steps: 24 of 0.04 to pass 0.95.
  EXPECT_GE(shown.size(), 20u);
  EXPECT_LE(shown.size(), 26u);
  EXPECT_EQ(shown.front(), "0%");
  EXPECT_NE(scene().Find("ArayuzYonetim"), nullptr);
}

// A load that never gets far moves the bar in its smallest steps, the text rounded up.
TEST_F(BootLoaders, SlowLoadStepsTheBarByHalfAPercentRoundedUp) {
  game::KarsilamaEkrani* screen = nullptr;
  plat::Text* text = nullptr;
  LoadScene("BootTest", [&](plat::Scene& s) {
    auto* o = s.CreateObject("Boot");
    text = s.CreateObject("Metin", o)->AddComponent<plat::Text>();
    screen = o->AddComponent<game::KarsilamaEkrani>();
    screen->barMetin = text;
  });
  // Instead of its first-frame load of the menu, a load of a scene that cannot be built, whose
  // progress never passes 0.39.
  screen->SetEnabled(false);
  screen->StartRoutine(screen->SahneYukle("YokBoyleSahne"));
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    RunSeconds(0.05f, 0.05f);
    shown.push_back(text->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"1%", "1%", "2%", "2%", "3%"}));
}

TEST_F(BootLoaders, BarAlreadyFullLetsTheMenuInAtOnce) {
  plat::Text* text = nullptr;
  LoadScene("BootFull", [&](plat::Scene& s) {
    auto* o = s.CreateObject("Boot");
    auto* bar = s.CreateObject("Bar", o);
    auto* slider = bar->AddComponent<plat::Slider>();
    slider->SetValue(0.97f);
    text = s.CreateObject("Metin", o)->AddComponent<plat::Text>();
    auto* screen = o->AddComponent<game::KarsilamaEkrani>();
    screen->barSlider = slider;
    screen->barMetin = text;
  });
  Frames(1);
  EXPECT_EQ(text->text(), "100%");
  Frames(3);
  EXPECT_EQ(engine().activeSceneName(), "Arayuz");
}

struct LogCapture {
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> l;
    return l;
  }
  static void Sink(plat::LogLevel, std::string_view m, void*) { Lines().emplace_back(m); }
};

TEST_F(BootLoaders, WarmingLoaderLogsFourLinesInOneFrameBeforeTheMenuLoads) {
  plat::Object* loading = nullptr;
  LoadScene("BootWarm", [&](plat::Scene& s) {
    loading = s.CreateObject("Loading");
    loading->SetActive(false);
    auto* k = s.CreateObject("Boot")->AddComponent<game::Karsilayici>();
    k->yuklenecekShaderKoleksiyonu = "Shaderlar";
    k->loadingMetni = loading;
  });
  LogCapture::Lines().clear();
  plat::SetLogSink(&LogCapture::Sink, nullptr);
  Frames(1);
  plat::SetLogSink(nullptr, nullptr);
  EXPECT_EQ(LogCapture::Lines(), (std::vector<std::string>{"Shaderler ısıtılıyor.", "Shaderler ısıtıldı.",
                                                           "Sahne yükleniyor.", "Sahne yüklendi."}));
  EXPECT_EQ(engine().activeSceneName(), "BootWarm") << "logged before the menu has loaded";
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_EQ(plat::RenderSettings::shaderWarmUps, 1);
  EXPECT_EQ(plat::Application::backgroundLoadingPriority, plat::Application::LoadingPriority::High);
  Frames(3);
  EXPECT_EQ(engine().activeSceneName(), "Arayuz");
}

TEST_F(BootLoaders, PlainLoaderOpensTheMenu) {
  LoadScene("BootPlain", [](plat::Scene& s) { s.CreateObject("Boot")->AddComponent<game::OyunGirisiYonetim>(); });
  Frames(4);
  EXPECT_EQ(engine().activeSceneName(), "Arayuz");
}

}  // namespace
