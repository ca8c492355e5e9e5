#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Window;
union SDL_Event;

namespace plat::desktop {

// The game in a window: loads `scene`, then runs the paced main loop until the game quits, the
// window is closed or, with `seconds` >= 0, that much game time has passed. With a screenshot
// path the frames are stepped at the target rate without waiting (so the picture does not depend
// on the machine's speed), the last frame is written there as a PNG and the exit code is 0 (1
// when the picture could not be written). `atEnd`, when given, runs after the last frame while
// the scene is still there (a run report). `afterFrame`, when given, runs after every frame has
// been drawn (a report kept up to date while the run goes on). While the window is open the run
// report has a "screen" section (ScreenReport.h). Returns the process's exit code.
int RunWindow(const std::string& scene, int width, int height, bool fullscreen, float seconds,
              const std::string& screenshotPath, const std::function<void()>& atEnd = {},
              const std::function<void()>& afterFrame = {});

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string title = "Ada Rivals";
  bool audio = true;   // open the sound device (silent when none opens)
  bool vsync = true;
};

class SceneRenderer;

// One SDL window with an OpenGL 3.3 core context that draws the active scene. With neither
// DISPLAY nor WAYLAND_DISPLAY set it uses SDL's offscreen driver, so it works without a display.
class Window {
 public:
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles every pending SDL event: pointer and keyboard input, focus, resize, quit, F11.
  void PumpEvents();
  // One engine frame of `realDelta` seconds, drawn (not yet shown).
  void Step(float realDelta);
  // Draws the active scene into the back buffer.
  void Render();
  // Shows the drawn frame.
  void Present();
  // Waits until everything drawn so far is in the picture (for timing a whole frame).
  void Finish();

  // The drawn frame (call after Render, before Present): RGBA rows, top row first.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  bool SavePng(const std::filesystem::path& file, std::string* error);

  // Drawable size in pixels (what the UI lays out for).
  glm::ivec2 drawableSize() const;
  void SetFullscreen(bool on);
  bool fullscreen() const;
  SDL_Window* sdlWindow() const;
  bool audioOpen() const;

  // A point on the UI's screen (pixels, origin lower left) in SDL window coordinates.
  glm::vec2 ScreenToWindow(glm::vec2 screen) const;

  struct Impl;  // the window's SDL, GL and drawing state (Desktop.cpp)

 private:
  Window() = default;
  void HandleEvent(const SDL_Event& e);
  void RefreshSize();
  std::unique_ptr<Impl> impl_;
};

// Which font draws a code point: 0 the Latin face (DejaVu Sans), 1 the CJK fallback (WenQuanYi
// Micro Hei), -1 when neither has it (drawn as the Latin face's missing-glyph box) or text is
// unavailable. Needs an open window.
int FontFaceFor(char32_t codePoint);

// The process's resident memory in bytes (0 where it cannot be read).
std::size_t ResidentMemoryBytes();

}  // namespace plat::desktop
