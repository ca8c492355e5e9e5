#pragma once
// An offscreen window for scenario tests that play a real scene through SDL's own events.
#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/desktop/Desktop.h"

namespace desktop_test {

// SDL's offscreen video and silent audio; call before the engine or the window starts.
inline void UseOffscreenDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A 960 x 540 window without vsync or audio.
inline std::unique_ptr<plat::desktop::Window> OpenOffscreenWindow(std::string* err) {
  plat::desktop::WindowOptions o;
  o.width = 960;
  o.height = 540;
  o.vsync = false;
  o.audio = false;
  return plat::desktop::Window::Open(o, err);
}

// Frames as the game's loop runs them: events, a 1/30 s step, the picture.
inline void RunFrames(plat::desktop::Window& w, int n) {
  for (int i = 0; i < n; ++i) {
    w.PumpEvents();
    w.Step(1.f / 30.f);
    w.Present();
  }
}

}  // namespace desktop_test
