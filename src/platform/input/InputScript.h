#pragma once
// Timed input for a run without a player: a JSON list of events, each at a game time or on a
// rendered frame, fed to the engine the way a window feeds what a player does.
//
//   [{"t": 1.5, "click": "Button_Basla"},            press and release at the object's centre
//    {"t": 2, "axes": [0.5, -1]},                     on-screen stick input, held until the next
//    {"t": 3, "key": "W", "down": true},              a key by name ("LeftShift", "Alpha1", "Mouse0")
//    {"t": 4, "focus": false},                        the application loses (or regains) focus
//    {"t": 5, "online": false},                       the network becomes (un)reachable
//    {"t": 6, "press": "Name"}, {"t": 7, "release": "Name"},   a pointer held down, let go over Name
//    {"t": 8, "drag": "Name", "to": "Other"},         press, move to Other's centre, release
//    {"t": 8, "drag": "Name", "by": [200, -40]},      press, move by screen pixels (y up), release
//    {"t": 9, "text": "abc", "field": "Name"},        click the field (optional), then type
//    {"frame": 120, "click": "Name"}]                 on rendered frame 120 (Time::frameCount)
//
// "t" is game time (Time::time); "frame" serves where game time stands still (time scale 0).
// Events fire in the order written, each on the first frame that reaches its time or frame,
// at the start of that frame, before its fixed steps and Update. Within each kind of key, times
// and frames never go backwards. An object named but not on screen when its event fires is
// reported in the log and skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace plat {

struct InputScriptEvent {
  enum class Kind { Click, Press, Release, Drag, Axes, Key, Focus, Online, Text };

  bool byFrame = false;
  double time = 0;        // game seconds, when !byFrame
  int64_t frame = 0;      // rendered frame, when byFrame
  Kind kind = Kind::Click;
  std::string name;       // click, press, release, drag (the source), text (the field, may be empty)
  std::string to;         // drag: where to
  glm::vec2 by{0.f};      // drag with byOffset: how far, in screen pixels
  bool byOffset = false;
  std::string text;       // text: what to type
  glm::vec2 axes{0.f};    // axes
  KeyCode key = KeyCode::None;
  bool flag = false;      // key: down; focus: focused; online: reachable
};

class InputScript {
 public:
  // False, with the entry's index and what is wrong with it, for anything but a well-formed script.
  static bool Parse(std::string_view json, InputScript& out, std::string* error);
  static bool Load(const std::string& path, InputScript& out, std::string* error);

  const std::vector<InputScriptEvent>& events() const { return events_; }
  bool usesAxes() const;

 private:
  std::vector<InputScriptEvent> events_;
};

// Plays a script into the running engine through its frame-start hook. While installed, a script
// with stick events is the stick's outside source (zero until its first "axes").
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script);
  ~InputScriptPlayer();
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  void Install();
  void Uninstall();

  // Fires every event due now, in order (the frame-start hook calls this).
  void FireDue();

  std::size_t firedCount() const { return next_; }
  bool finished() const { return next_ >= script_.events().size(); }
  glm::vec2 axes() const { return axes_; }

 private:
  void Fire(std::size_t index, const InputScriptEvent& e);

  InputScript script_;
  std::size_t next_ = 0;
  glm::vec2 axes_{0.f};
  bool installed_ = false;
  bool ownsStick_ = false;
};

}  // namespace plat
