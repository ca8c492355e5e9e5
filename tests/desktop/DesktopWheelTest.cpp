// The menu's wheel of fortune and skills window in an offscreen window, worked through SDL's own
// mouse events as a player works them: the wheel button, a drag across the wheel, the roll.
#include <SDL.h>

#include <memory>

#include "OffscreenWindow.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/CarkifelekSwipe.h"
#include "menu/MenuFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/ui/EventSystem.h"

namespace {

class DesktopWheel : public menu_test::MenuFixture {
 protected:
  void SetUp() override {
    desktop_test::UseOffscreenDrivers();
    MenuFixture::SetUp();
    std::string err;
    window = desktop_test::OpenOffscreenWindow(&err);
    ASSERT_TRUE(window) << err;
  }
  void TearDown() override {
    MenuFixture::TearDown();
    window.reset();
  }
  void Frames(int n) { desktop_test::RunFrames(*window, n); }
  glm::vec2 At(const char* name) {
    auto c = plat::EventSystem::Current()->ScreenCenterOf(name);
    EXPECT_TRUE(c.has_value()) << name;
    return window->ScreenToWindow(c.value_or(glm::vec2(0.f)));
  }
  void Mouse(Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window->sdlWindow());
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = static_cast<Sint32>(at.x);
      e.motion.y = static_cast<Sint32>(at.y);
    } else {
      e.button.windowID = SDL_GetWindowID(window->sdlWindow());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void Click(const char* name) {
    const glm::vec2 p = At(name);
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    Mouse(SDL_MOUSEBUTTONUP, p);
    Frames(1);
  }
  std::unique_ptr<plat::desktop::Window> window;
};

TEST_F(DesktopWheel, ADragAcrossTheWheelSpinsItAndARollRaisesASkill) {
  StoreProfile(1000);
  sec().SetBool("TutorialTamamlandi", true);
  sec().SetInt("EnvanterTutorialAsama", 10);
  sec().SetInt("OyunBitirmeSayisi", 3);
  sec().SetInt("YoncaSayisi", 1);
  sec().SetInt("KitapSayisi", 1);
  plain().SetInt("IlkKarakterSecimiYapildi", 1);
  game::ArayuzYonetim& m = LoadMenu();
  Frames(3);
  Click("Button_Carkifelek");
  ASSERT_TRUE(m.carkifelekPencereGO->activeSelf());
  // Left along the wheel's top, over a few frames as a hand drags.
  const glm::vec2 orta = At("CarkifelekOrtaButon");
  const glm::vec2 basla = orta + glm::vec2(0.f, -100.f);  // window y grows downwards: above the centre
  Mouse(SDL_MOUSEBUTTONDOWN, basla);
  Frames(1);
  for (int i = 1; i <= 6; ++i) {
    Mouse(SDL_MOUSEMOTION, basla + glm::vec2(-15.f * static_cast<float>(i), 0.f));
    Frames(1);
  }
  Mouse(SDL_MOUSEBUTTONUP, basla + glm::vec2(-90.f, 0.f));
  Frames(1);
  EXPECT_TRUE(m.CarkDonuyor());
  EXPECT_EQ(m.carkifelekScript->donmeYonu, 1) << "left along the top turns counter-clockwise";
  EXPECT_EQ(sec().GetInt("YoncaSayisi"), 0);
  for (int i = 0; i < 600 && m.carkOdulleri.empty(); ++i) Frames(1);
  EXPECT_EQ(m.carkOdulleri.size(), 1u);
  // A chest prize passes through the chest scene, which hands back to the wheel.
  for (int i = 0; i < 600 && (m.CarkDonuyor() || !m.carkifelekPencereGO->activeSelf()); ++i) Frames(1);
  ASSERT_TRUE(m.carkifelekPencereGO->activeSelf());
  Click("CarkifelekKapat");
  Click("Button_Yetenekler");
  ASSERT_TRUE(m.yeteneklerPenceresiGO->activeSelf());
  Click("CevirButonn");
  EXPECT_EQ(sec().GetInt("KitapSayisi"), 0);
  Frames(90);
  int toplam = 0;
  for (int s : m.genYetSev) toplam += s;
  EXPECT_EQ(toplam, 1);
  EXPECT_EQ(m.secilenYetenekKutulari.size(), 1u);
  EXPECT_TRUE(m.genelYetenekKapatButon->activeSelf());
}

}  // namespace
