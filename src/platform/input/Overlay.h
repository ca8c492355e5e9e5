#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace plat {

// A rectangle of the overlay in window pixels, origin at the top left, y growing downwards.
struct OverlayRect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct OverlayStyle {
  int fontSize = 0;                       // 0: the overlay's default size
  glm::vec4 textColor{1.f, 1.f, 1.f, 1.f};
};

enum class OverlayCallKind : uint8_t { Label, Button, Box };

// One drawing call of the current frame, as the window will draw it.
struct OverlayCall {
  OverlayCallKind kind = OverlayCallKind::Label;
  OverlayRect rect;
  std::string text;
  OverlayStyle style;
  glm::vec4 backgroundColor{1.f, 1.f, 1.f, 1.f};
  bool clicked = false;  // a button that reported a click this frame
};

// An immediate-mode text overlay for debugging aids and key help. Game code calls it from Update
// or LateUpdate every frame it wants something shown; the calls of a frame are kept until the
// next frame starts, for the window to draw (and for tests to read). Calls made in a fixed step
// are dropped: the overlay starts afresh when the frame's input is taken in.
class Overlay {
 public:
  static void Label(const OverlayRect& rect, std::string_view text);
  static void Label(const OverlayRect& rect, std::string_view text, const OverlayStyle& style);
  static void Box(const OverlayRect& rect, std::string_view text);
  static void Box(const OverlayRect& rect, std::string_view text, const OverlayStyle& style);
  // True in the frame after a click inside the button was fed (OverlayFeed::Click); one click
  // presses only the first button of the frame that contains it.
  static bool Button(const OverlayRect& rect, std::string_view text);
  static bool Button(const OverlayRect& rect, std::string_view text, const OverlayStyle& style);

  // Tint of the backgrounds drawn after it in this frame; white again at the start of each frame.
  static void SetBackgroundColor(const glm::vec4& c);
  static glm::vec4 backgroundColor();

  // The calls of the current frame (or of the last frame, between frames), in call order.
  static std::span<const OverlayCall> Calls();
  // Time::frameCount of the frame those calls belong to; -1 before any frame.
  static int64_t frame();

  // Starts a frame: forgets the last frame's calls, takes in a fed click. Called by the input system.
  static void BeginFrame();
  static void Reset();
};

// Clicks reach the overlay from the window (or a test), in overlay coordinates.
class OverlayFeed {
 public:
  static void Click(float x, float y);
};

}  // namespace plat
