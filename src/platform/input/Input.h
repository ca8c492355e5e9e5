#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace plat {

// Keyboard and mouse state as the game reads it during a frame.
//
// Events fed between frames (by the window or a test) take effect together at the start of the
// next frame, before Update: a key pressed since the last frame reads as "down" during exactly
// that frame, a key let go reads as "up" during exactly that frame, and "held" follows the last
// event. A press and release between two frames gives both edges and no hold. Edges are not seen
// by the fixed steps that run before the frame's input is taken in.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By key name ("LeftShift", "Alpha1", "Mouse0"); an unknown name is never held or pressed.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);

  // 0 left, 1 right, 2 middle (the same state as the keys Mouse0, Mouse1, Mouse2).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Window pixels, origin at the bottom left, as of the start of the frame.
  static glm::vec2 mousePosition();

  // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows): -1, 0 or 1 from
  // the held keys; opposite keys cancel. An unknown axis reads 0.
  static float GetAxisRaw(std::string_view axis);
  // The same values, unsmoothed: nothing in the game wants an eased keyboard axis.
  static float GetAxis(std::string_view axis);

  static bool anyKey();      // some key or button is held
  static bool anyKeyDown();  // some key or button went down this frame

  // Takes in the events fed since the last frame. Called once per frame by the input system,
  // before any Update; systems that read input in their PreUpdate must be added after it.
  static void BeginFrame();
  // Forgets every key, button and pending event and the escape action (tests; a process starts
  // clean).
  static void Reset();

  // What the Escape key (a phone's back button) does: one action at a time, set by whatever has a
  // window to open for it and cleared by the same owner. It runs at the start of the frame in
  // which Escape went down, before any Update, whoever fed the key (the window, a script, a test).
  static void SetEscapeAction(const void* owner, std::function<void()> action);
  // Clears the action if `owner` set it.
  static void ClearEscapeAction(const void* owner);
};

// Where the window (or a test) reports what the player did.
class InputFeed {
 public:
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // By key name; false (and nothing fed) for an unknown name.
  static bool KeyDown(std::string_view name);
  static bool KeyUp(std::string_view name);
  static void MouseButtonDown(int button);
  static void MouseButtonUp(int button);
  static void MouseMove(float x, float y);
  // Lets go of everything held, e.g. when the window loses focus and will not see the releases.
  static void ReleaseAll();
};

}  // namespace plat
