// The report's "screen" section of a window run: where each control is on the window, whether a
// press there reaches it and whether it takes one, so an outside driver can point at it.
#include <SDL.h>

#include <memory>
#include <string>

#include "OffscreenWindow.h"
#include "platform/core/Report.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/ScreenReport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "support/EngineFixture.h"

namespace {

using plat::Object;
using plat::ReportValue;
using plat::Scene;

class ScreenReport : public test::EngineFixture {
 protected:
  void SetUp() override {
    desktop_test::UseOffscreenDrivers();
    EngineFixture::SetUp();
    plat::UI::Reset();
    std::string err;
    window = desktop_test::OpenOffscreenWindow(&err);
    ASSERT_TRUE(window) << err;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    window.reset();
    plat::UI::Reset();
  }

  // A rectangle at `pos` from the canvas centre, with a picture of `color`.
  static Object* Panel(Scene& s, Object* canvas, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    Object* o = s.CreateObject(name, canvas);
    o->AddComponent<plat::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
    o->AddComponent<plat::Image>();
    return o;
  }

  void Click(const ReportValue& at) {
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(window->sdlWindow());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<Sint32>(at[0].asInt());
      e.button.y = static_cast<Sint32>(at[1].asInt());
      ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    desktop_test::RunFrames(*window, 1);
  }

  std::unique_ptr<plat::desktop::Window> window;
  int clicks = 0;
};

TEST_F(ScreenReport, ListsEachControlWhereAClickReachesItAndWhatCoversOrDisablesIt) {
  LoadScene("Ekran", [&](Scene& s) {
    Object* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<plat::RectTransform>();
    canvas->AddComponent<plat::Canvas>();
    // Up and to the right of the centre, so a flipped axis would miss it.
    Panel(s, canvas, "Dugme", {200, 120}, {160, 60})->AddComponent<plat::Button>()->onClick.AddListener([this] {
      ++clicks;
    });
    Panel(s, canvas, "Kapali", {-200, 120}, {160, 60})->AddComponent<plat::Button>()->interactable = false;
    Panel(s, canvas, "Altta", {0, -150}, {160, 60})->AddComponent<plat::Button>();
    Panel(s, canvas, "Perde", {0, -150}, {300, 120});  // drawn later, over "Altta"
    Object* gizli = Panel(s, canvas, "Gizli", {0, 0}, {100, 100});
    gizli->AddComponent<plat::Button>();
    gizli->SetActive(false);
  });
  desktop_test::RunFrames(*window, 2);

  const ReportValue screen = plat::desktop::ScreenSection(*window);
  EXPECT_EQ(screen["window"][0].asInt(), 960);
  EXPECT_EQ(screen["window"][1].asInt(), 540);
  const ReportValue& c = screen["controls"];
  // Window pixels from the upper left: the canvas centre is (480, 270), y grows downwards.
  EXPECT_EQ(c["Dugme"]["at"][0].asInt(), 680);
  EXPECT_EQ(c["Dugme"]["at"][1].asInt(), 150);
  EXPECT_TRUE(c["Dugme"]["hit"].asBool());
  EXPECT_TRUE(c["Dugme"]["interactable"].asBool());
  EXPECT_TRUE(c["Kapali"]["hit"].asBool());
  EXPECT_FALSE(c["Kapali"]["interactable"].asBool());
  EXPECT_FALSE(c["Altta"]["hit"].asBool()) << "a picture over it takes the press";
  EXPECT_FALSE(c.Has("Perde")) << "a picture alone is no control";
  EXPECT_FALSE(c.Has("Gizli")) << "inactive controls are not on the screen";

  Click(c["Dugme"]["at"]);
  EXPECT_EQ(clicks, 1) << "a click where the report puts the button presses it";
}

// The section is in the run report while the window runs the game, and only then.
TEST_F(ScreenReport, WindowRunsPutItInTheReport) {
  EXPECT_FALSE(plat::RunReport::Compose("", 0.0, 0).Has("screen"));
  plat::Engine::Get().RegisterScene("Bos", [](Scene&, std::string*) { return true; });
  ReportValue during;
  window.reset();  // RunWindow opens its own
  const int code = plat::desktop::RunWindow("Bos", 320, 240, false, 0.1f, "", {}, [&] {
    if (during.isNull()) during = plat::RunReport::Compose("Bos", 0.0, 0);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(during["screen"]["window"][0].asInt(), 320);
  EXPECT_FALSE(plat::RunReport::Compose("", 0.0, 0).Has("screen")) << "gone with the window";
}

}  // namespace
