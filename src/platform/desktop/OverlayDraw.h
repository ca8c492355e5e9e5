#pragma once
#include <glm/vec2.hpp>

namespace plat::desktop {

// Draws the frame's immediate-mode overlay calls (labels, boxes, buttons) with Dear ImGui's
// draw lists. ImGui is only set up once a scene first uses the overlay. Clicks do not go
// through ImGui: the window feeds them to the overlay itself, which decides what was pressed.
class OverlayDrawer {
 public:
  ~OverlayDrawer();
  void Draw(glm::ivec2 drawableSize);
  void Release();

 private:
  bool Start();
  bool started_ = false;
  bool failed_ = false;
  void* font_ = nullptr;
};

}  // namespace plat::desktop
