// The real island match in an offscreen window, played through SDL's own events as a keyboard
// and mouse player plays it: Escape opens and closes the settings window, W walks the player.
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include <glm/geometric.hpp>

#include "game/fighters/KarakterKontrolcu.h"
#include "MatchWindowFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"

namespace {

class DesktopMatch : public desktop_test::MatchWindowFixture {
 protected:
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window->sdlWindow());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }

  void Frames(int n) { desktop_test::RunFrames(*window, n); }
};

TEST_F(DesktopMatch, EscapeOpensAndClosesTheSettingsWindowAndWWalksThePlayer) {
  auto& m = Launch(match_test::Mode(1, 0), 3);
  plat::Object* pencere = Obj("ayarlarPencere");
  ASSERT_NE(pencere, nullptr);
  Frames(3);
  ASSERT_FALSE(pencere->activeSelf());
  Key(SDLK_ESCAPE, true);
  Key(SDLK_ESCAPE, false);
  Frames(1);
  EXPECT_TRUE(pencere->activeSelf()) << "Escape opens the settings";
  Key(SDLK_ESCAPE, true);
  Key(SDLK_ESCAPE, false);
  Frames(1);
  EXPECT_FALSE(pencere->activeSelf()) << "and closes them again";

  const glm::vec3 from = m.oyuncuKarakter->transform().position();
  Key(SDLK_w, true);
  Frames(30);
  Key(SDLK_w, false);
  Frames(2);
  const glm::vec3 walked = m.oyuncuKarakter->transform().position() - from;
  EXPECT_GT(glm::length(glm::vec3(walked.x, 0.f, walked.z)), 2.f) << "a second of W walks the player";
}

// Leaving the match lets go of the Escape key's action: it runs nothing afterwards.
TEST_F(DesktopMatch, TheEscapeActionGoesWithTheMatch) {
  Launch(match_test::Mode(1, 0), 3);
  Frames(2);
  plat::Object* pencere = Obj("ayarlarPencere");
  ASSERT_NE(pencere, nullptr);
  LoadScene("Bos", [](plat::Scene&) {});
  Key(SDLK_ESCAPE, true);
  Frames(2);
  SUCCEED();  // a dangling action would have touched the destroyed controller (the sanitizer build sees it)
}

}  // namespace
