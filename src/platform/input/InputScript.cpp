/*
 * Reads a JSON list of timed input events and plays it back into the running game. Load reads the
 * file and Parse checks it entry by entry, so a script with a bad entry yields no events at all.
 * An installed InputScriptPlayer is called at each frame start, walks the list with a single
 * cursor and fires what is due through the UI event system, the key feed, the joystick source, the
 * focus state or the reachability override. Playback problems, such as an object that is not on
 * screen, are logged and the script carries on.
 */
#include "platform/input/InputScript.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PrefsDetail.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"

namespace plat {

namespace {

using json = nlohmann::json;
using Kind = InputScriptEvent::Kind;

// Describes one action word of the script, so that ParseEntry can check which keys go together
// without a separate rule for each action.
struct ActionKey {
  const char* key;
  Kind kind;
  const char* companion;  // the one other key the action takes, or null
  bool companionRequired;
};

// "to" is not marked as required because "by" can take its place; ParseEntry checks that pair
// separately.
constexpr ActionKey kActions[] = {
    {"click", Kind::Click, nullptr, false},  {"press", Kind::Press, nullptr, false},
    {"release", Kind::Release, nullptr, false}, {"drag", Kind::Drag, "to", false},
    {"axes", Kind::Axes, nullptr, false},    {"key", Kind::Key, "down", true},
    {"focus", Kind::Focus, nullptr, false},  {"online", Kind::Online, nullptr, false},
    {"text", Kind::Text, "field", false},
};

const char* TypeName(const json& v) {
  if (v.is_number()) return "a number";
  if (v.is_string()) return "text";
  if (v.is_boolean()) return "true/false";
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  return "null";
}

// Leaves `out` alone on failure. Empty text is refused here because an empty name on a "text"
// event means that no field was given.
bool ObjectName(const json& v, const char* key, std::string& out, std::string& why) {
  if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
    why = std::string("\"") + key + "\" wants an object's name, not " + (v.is_string() ? "empty text" : TypeName(v));
    return false;
  }
  out = v.get<std::string>();
  return true;
}

bool Flag(const json& v, const char* key, bool& out, std::string& why) {
  if (!v.is_boolean()) {
    why = std::string("\"") + key + "\" wants true or false, not " + TypeName(v);
    return false;
  }
  out = v.get<bool>();
  return true;
}

// One entry; `why` says what is wrong with it.
bool ParseEntry(const json& j, InputScriptEvent& e, std::string& why) {
  if (!j.is_object()) {
    why = std::string("an event is an object, not ") + TypeName(j);
    return false;
  }
  // The first pass over the keys finds the single action and rejects unknown words. Companions of
  // any action pass here, since the action may not have been met yet; the next loop checks whom
  // they belong to.
  const ActionKey* action = nullptr;
  for (const auto& [key, value] : j.items()) {
    bool known = key == "t" || key == "frame" || key == "by";
    for (const ActionKey& a : kActions) {
      if (key == a.key) {
        if (action) {
          why = std::string("one action per event, not both \"") + action->key + "\" and \"" + a.key + "\"";
          return false;
        }
        action = &a;
        known = true;
      }
      if (a.companion && key == a.companion) known = true;
    }
    if (!known) {
      why = "unknown key \"" + key + "\"";
      return false;
    }
  }
  if (!action) {
    why = "no action (click, press, release, drag, axes, key, focus, online or text)";
    return false;
  }
  for (const ActionKey& a : kActions) {
    // For example, {"click": "A", "down": true} passes the first loop but fails here, because
    // "down" belongs with "key".
    if (a.companion && &a != action && j.contains(a.companion)) {
      why = std::string("\"") + a.companion + "\" belongs with \"" + a.key + "\", not \"" + action->key + "\"";
      return false;
    }
  }
  if (j.contains("by") && action->kind != Kind::Drag) {
    why = std::string("\"by\" belongs with \"drag\", not \"") + action->key + "\"";
    return false;
  }
  // The two are equal when both keys are present or both are absent, and either case is an error.
  if (action->kind == Kind::Drag && j.contains("to") == j.contains("by")) {
    why = j.contains("to") ? "\"drag\" takes \"to\" or \"by\", not both" : "\"drag\" needs \"to\" or \"by\"";
    return false;
  }
  if (action->companionRequired && !j.contains(action->companion)) {
    why = std::string("\"") + action->key + "\" needs \"" + action->companion + "\"";
    return false;
  }

  const bool hasT = j.contains("t"), hasFrame = j.contains("frame");
  // Equal flags mean both or neither, as with the drag target above.
  if (hasT == hasFrame) {
    why = hasT ? "either \"t\" or \"frame\", not both" : "no \"t\" (game time) or \"frame\"";
    return false;
  }
  if (hasT) {
    const json& t = j["t"];
    // The type test comes first because get<double>() throws on a value that is not a number or
    // boolean.
    if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() < 0) {
      why = std::string("\"t\" wants game seconds from 0, not ") + (t.is_number() ? t.dump() : TypeName(t));
      return false;
    }
    e.time = t.get<double>();
  } else {
    const json& f = j["frame"];
    // The unsigned branch stops numbers too big for int64_t before the conversion below. -1 fails
    // the signed branch, and 3.0 fails because it is stored as a floating-point number.
    const bool whole = f.is_number_unsigned() ? f.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX)
                                              : f.is_number_integer() && f.get<int64_t>() >= 0;
    if (!whole) {
      why = std::string("\"frame\" wants a frame number from 0, not ") + (f.is_number() ? f.dump() : TypeName(f));
      return false;
    }
    e.byFrame = true;
    e.frame = f.get<int64_t>();
  }

  e.kind = action->kind;
  // Looking up a missing key in a const json object is undefined, so the lookups from here on rely
  // on the presence checks above.
  const json& v = j[action->key];
  switch (e.kind) {
    case Kind::Click:
    case Kind::Press:
    case Kind::Release:
      return ObjectName(v, action->key, e.name, why);
    case Kind::Drag: {
      if (!ObjectName(v, "drag", e.name, why)) return false;
      if (j.contains("to")) return ObjectName(j["to"], "to", e.to, why);
      const json& by = j["by"];
      bool ok = by.is_array() && by.size() == 2;
      // Stops at the first bad element. `e.by` may then be half filled, which does no harm because
      // Parse drops the whole entry.
      for (std::size_t i = 0; ok && i < 2; ++i) {
        ok = by[i].is_number() && std::isfinite(by[i].get<double>());
        if (ok) e.by[static_cast<int>(i)] = by[i].get<float>();
      }
      if (!ok) why = "\"by\" wants [dx, dy] in screen pixels, not " + by.dump();
      e.byOffset = ok;
      return ok;
    }
    case Kind::Axes: {
      bool ok = v.is_array() && v.size() == 2;
      for (std::size_t i = 0; ok && i < 2; ++i) {
        // Each axis is checked by itself, so [1, 1] passes although its length is above 1, while
        // [1.2, 0] fails.
        ok = v[i].is_number() && std::fabs(v[i].get<double>()) <= 1.0;
        if (ok) e.axes[static_cast<int>(i)] = v[i].get<float>();
      }
      if (!ok) why = "\"axes\" wants [x, y], each from -1 to 1, not " + v.dump();
      return ok;
    }
    case Kind::Key:
      if (!v.is_string() || KeyFromName(v.get_ref<const std::string&>()) == KeyCode::None) {
        why = "\"key\" wants a key name such as \"W\" or \"LeftShift\", not " + v.dump();
        return false;
      }
      e.key = KeyFromName(v.get_ref<const std::string&>());
      return Flag(j["down"], "down", e.flag, why);
    case Kind::Focus:
    case Kind::Online:
      return Flag(v, action->key, e.flag, why);
    case Kind::Text:
      if (!v.is_string()) {
        why = std::string("\"text\" wants text, not ") + TypeName(v);
        return false;
      }
      e.text = v.get<std::string>();
      // Without "field" the name stays empty, which tells Fire to type into whichever field has
      // the focus.
      return !j.contains("field") || ObjectName(j["field"], "field", e.name, why);
  }
  return true;
}

std::string FormatTime(double t) {
  char buf[32];
  // %g keeps six significant digits and drops trailing zeros, so 2.0 prints as "2" and 1.50 as
  // "1.5".
  std::snprintf(buf, sizeof buf, "%g", t);
  return buf;
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string* error) {
  out.events_.clear();
  // Empties the list again, so entries accepted before the bad one are not left behind.
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    out.events_.clear();
    return false;
  };
  json doc;
  try {
    doc = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    return fail(std::string("not JSON: ") + e.what());
  }
  if (!doc.is_array()) return fail(std::string("the script is a list of events, not ") + TypeName(doc));
  const InputScriptEvent* lastTimed = nullptr;
  const InputScriptEvent* lastFramed = nullptr;
  // The two `last` pointers point into this vector. Reserving room for every entry keeps push_back
  // from reallocating and leaving them dangling.
  out.events_.reserve(doc.size());
  for (std::size_t i = 0; i < doc.size(); ++i) {
    InputScriptEvent e;
    std::string why;
    if (!ParseEntry(doc[i], e, why)) return fail("entry [" + std::to_string(i) + "]: " + why);
    // A reference to the pointer, so the assignment at the end of the loop updates the right
    // clock. Times and frames are ordered separately: t 2, frame 5, t 2 is accepted, since equal
    // values are allowed, but t 2 followed by t 1.5 is not.
    const InputScriptEvent*& last = e.byFrame ? lastFramed : lastTimed;
    if (last && (e.byFrame ? e.frame < last->frame : e.time < last->time)) {
      return fail("entry [" + std::to_string(i) + "]: " +
                  (e.byFrame ? "\"frame\" goes back from " + std::to_string(last->frame) + " to " + std::to_string(e.frame)
                             : "\"t\" goes back from " + FormatTime(last->time) + " to " + FormatTime(e.time)));
    }
    out.events_.push_back(std::move(e));
    // Must point at the stored element: `e` has been moved from and ends with this iteration.
    last = &out.events_.back();
  }
  return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string* error) {
  std::string text, err;
  // The limit is 16 * 1,048,576 = 16,777,216. When reading fails, `out` keeps its old events; when
  // parsing fails, it is left empty.
  switch (prefs_detail::ReadWholeFile(path, text, err, 16u << 20)) {
    case prefs_detail::ReadResult::Ok:
      break;
    case prefs_detail::ReadResult::Missing:
      if (error) *error = "no input script " + path;
      return false;
    case prefs_detail::ReadResult::TooLarge:
      if (error) *error = "the input script " + path + " is too large";
      return false;
    case prefs_detail::ReadResult::Failed:
      if (error) *error = err;
      return false;
  }
  if (!Parse(text, out, &err)) {
    if (error) *error = "input script " + path + ": " + err;
    return false;
  }
  return true;
}

bool InputScript::usesAxes() const {
  for (const auto& e : events_)
    if (e.kind == Kind::Axes) return true;
  return false;
}

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

// The installed callbacks capture `this`, so they have to be gone before the player is.
InputScriptPlayer::~InputScriptPlayer() { Uninstall(); }

void InputScriptPlayer::Install() {
  if (installed_) return;
  installed_ = true;
  Engine::Get().SetFrameStartHook([this] { FireDue(); });
  // The joystick is taken over only when the script has axes events; otherwise its input source is
  // left as it was.
  ownsStick_ = script_.usesAxes();
  if (ownsStick_) Joystick::SetExternalInputSource([this] { return axes_; });
}

void InputScriptPlayer::Uninstall() {
  // Keeps a player that was never installed from clearing a hook someone else set, for instance
  // when it is destroyed.
  if (!installed_) return;
  installed_ = false;
  Engine::Get().SetFrameStartHook(nullptr);
  if (ownsStick_) Joystick::SetExternalInputSource(nullptr);
  ownsStick_ = false;
}

void InputScriptPlayer::FireDue() {
  const auto& events = script_.events();
  while (next_ < events.size()) {
    const InputScriptEvent& e = events[next_];
    // The small tolerance lets a clock that falls just short through rounding still count:
    // 1.9999995 is enough for an entry at 2.
    const bool due = e.byFrame ? Time::frameCount >= e.frame : static_cast<double>(Time::time) + 1e-6 >= e.time;
    // Entries fire strictly in list order, so one that is not due holds back those behind it, even
    // on the other clock. With t 5 followed by frame 10, the second waits for game time 5 even if
    // frame 10 has passed.
    if (!due) break;
    // The cursor moves on before the event fires, so an entry is used up even if firing it fails.
    const std::size_t index = next_++;
    Fire(index, e);
  }
}

void InputScriptPlayer::Fire(std::size_t index, const InputScriptEvent& e) {
  EventSystem* es = EventSystem::Current();
  auto missing = [&](const std::string& name, const char* what) {
    LogWarning("input script: entry [" + std::to_string(index) + "]: no \"" + name + "\" on screen " + what);
  };
  switch (e.kind) {
    case Kind::Click:
      if (!es || !es->ClickObject(e.name)) missing(e.name, "to click");
      break;
    case Kind::Press:
      if (!es || !es->PressObject(e.name)) missing(e.name, "to press");
      break;
    case Kind::Release:
      if (!es) break;
      // The release happens at the named object's centre, wherever the pointer was. If the object
      // cannot be found, everything is let go anyway, so that an earlier press does not stay down.
      if (auto at = es->ScreenCenterOf(e.name)) {
        es->PointerUp(*at);
      } else {
        missing(e.name, "to release over; letting go where the pointer is");
        es->ReleaseAll();
      }
      break;
    case Kind::Drag:
      if (e.byOffset) {
        // The offset is added to the object's screen centre: a centre of (100, 50) with "by" [20,
        // -10] drags to (120, 40).
        const auto at = es ? es->ScreenCenterOf(e.name) : std::nullopt;
        if (!at || !es->DragObject(e.name, *at + e.by)) missing(e.name, "to drag");
      } else if (!es || !es->DragObject(e.name, e.to)) {
        // The quotes inside the argument fit those that `missing` adds, giving: no "A" or "B" on
        // screen to drag.
        missing(e.name + "\" or \"" + e.to, "to drag");
      }
      break;
    case Kind::Axes:
      // Stays in effect until the next axes event, because the joystick source reads this value
      // whenever it is asked; [0, 0] lets the stick go.
      axes_ = e.axes;
      break;
    case Kind::Key:
      if (e.flag)
        InputFeed::KeyDown(e.key);
      else
        InputFeed::KeyUp(e.key);
      break;
    case Kind::Focus:
      Application::SetFocus(e.flag);
      break;
    case Kind::Online:
      net::SetReachabilityOverride(e.flag ? net::Reach::Reachable : net::Reach::NotReachable);
      break;
    case Kind::Text:
      // Clicking comes first because typing goes to the focused field, and the click is what
      // should give the named one the focus. The check below then also covers a click that focused
      // nothing.
      if (!e.name.empty() && (!es || !es->ClickObject(e.name))) {
        missing(e.name, "to type into");
        break;
      }
      if (!es || !es->focusedInputField()) {
        LogWarning("input script: entry [" + std::to_string(index) + "]: no text field has the focus");
        break;
      }
      es->TypeText(e.text);
      break;
  }
}

}  // namespace plat
