/*
 * Turns a queue of key events into per-frame key state. InputFeed appends to the queue and stores
 * the newest mouse position; BeginFrame then replays the queue in order, works out the press and
 * release edges, publishes the mouse position and runs the Escape action. The queries read the
 * result and change nothing. All of it shares one function-local state object, which has no
 * locking, so feeding and reading belong on one thread.
 */
#include "platform/input/Input.h"

#include <array>
#include <vector>

#include "platform/core/Time.h"

namespace plat {

namespace {

struct Event {
  KeyCode key;
  bool down;
};

struct State {
  std::array<bool, kKeyCodeLimit> held{};
  std::array<bool, kKeyCodeLimit> down{};
  std::array<bool, kKeyCodeLimit> up{};
  // The frame whose edges `down` and `up` hold; edges of any other frame read as none.
  int64_t edgeFrame = -1;
  bool anyDown = false;
  std::vector<Event> pending;
  glm::vec2 mouse{0.f, 0.f};
  // Written by MouseMove at any time and copied to `mouse` in BeginFrame, so the position stays
  // the same throughout a frame.
  glm::vec2 pendingMouse{0.f, 0.f};
  const void* escapeOwner = nullptr;
  std::function<void()> escapeAction;
  // Clearing the vector keeps its capacity, so up to 256 events between frames need no new
  // allocation.
  State() { pending.reserve(256); }
};

State& S() {
  static State s;
  return s;
}

std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
// Guards every array index: the callers test this before they look a key up or queue it, which is
// why BeginFrame can index without checking.
bool Valid(KeyCode k) { return k != KeyCode::None && Index(k) < kKeyCodeLimit; }
// If the frame counter moves on before BeginFrame runs, the old edges are still in the arrays;
// this test hides them.
bool EdgesCurrent() { return S().edgeFrame == Time::frameCount; }

float HeldAxis(KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
  // Two keys for the same side count once: A with LeftArrow gives -1, not -2.
  float v = 0.f;
  if (Input::GetKey(negA) || Input::GetKey(negB)) v -= 1.f;
  if (Input::GetKey(posA) || Input::GetKey(posB)) v += 1.f;
  return v;
}

void Feed(KeyCode key, bool down) {
  if (Valid(key)) S().pending.push_back(Event{key, down});
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Valid(key) && S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Valid(key) && EdgesCurrent() && S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && EdgesCurrent() && S().up[Index(key)]; }
bool Input::GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }

bool Input::GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }

glm::vec2 Input::mousePosition() { return S().mouse; }

float Input::GetAxisRaw(std::string_view axis) {
  if (axis == "Horizontal") return HeldAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
  if (axis == "Vertical") return HeldAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
  return 0.f;
}

float Input::GetAxis(std::string_view axis) { return GetAxisRaw(axis); }

bool Input::anyKey() {
  for (bool h : S().held)
    if (h) return true;
  return false;
}

bool Input::anyKeyDown() { return EdgesCurrent() && S().anyDown; }

void Input::BeginFrame() {
  State& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.anyDown = false;
  // Order matters. For a key already held, a queued release then press sets both edges and leaves
  // it held: the release clears `held`, so the press counts as new.
  for (const Event& e : s.pending) {
    const std::size_t i = Index(e.key);
    if (e.down) {
      // Auto-repeat while held is not a new press.
      if (!s.held[i]) {
        s.down[i] = true;
        s.anyDown = true;
      }
      s.held[i] = true;
    } else if (s.held[i]) {
      s.up[i] = true;
      s.held[i] = false;
    }
  }
  s.pending.clear();
  s.mouse = s.pendingMouse;
  s.edgeFrame = Time::frameCount;
  // Runs last, when the queue is empty and this frame's edges are readable. Keys the action feeds
  // therefore wait for the next BeginFrame.
  if (s.down[Index(KeyCode::Escape)] && s.escapeAction) {
    // A copy: the action may clear or replace itself.
    const std::function<void()> action = s.escapeAction;
    action();
  }
}

void Input::SetEscapeAction(const void* owner, std::function<void()> action) {
  State& s = S();
  s.escapeOwner = owner;
  s.escapeAction = std::move(action);
}

void Input::ClearEscapeAction(const void* owner) {
  State& s = S();
  // A late clear from an earlier owner must not remove the action a newer owner has set since.
  if (s.escapeOwner != owner) return;
  s.escapeOwner = nullptr;
  s.escapeAction = nullptr;
}

void Input::Reset() {
  State& s = S();
  s.held.fill(false);
  s.down.fill(false);
  s.up.fill(false);
  s.anyDown = false;
  s.edgeFrame = -1;
  s.pending.clear();
  s.mouse = s.pendingMouse = glm::vec2(0.f, 0.f);
  s.escapeOwner = nullptr;
  s.escapeAction = nullptr;
}

void InputFeed::KeyDown(KeyCode key) { Feed(key, true); }
void InputFeed::KeyUp(KeyCode key) { Feed(key, false); }

bool InputFeed::KeyDown(std::string_view name) {
  KeyCode k = KeyFromName(name);
  if (!Valid(k)) return false;
  Feed(k, true);
  return true;
}

bool InputFeed::KeyUp(std::string_view name) {
  KeyCode k = KeyFromName(name);
  if (!Valid(k)) return false;
  Feed(k, false);
  return true;
}

void InputFeed::MouseButtonDown(int button) { Feed(MouseButtonKey(button), true); }
void InputFeed::MouseButtonUp(int button) { Feed(MouseButtonKey(button), false); }
void InputFeed::MouseMove(float x, float y) { S().pendingMouse = glm::vec2(x, y); }

void InputFeed::ReleaseAll() {
  State& s = S();
  // What will be held once the pending events are in: those are the keys to let go.
  std::array<bool, kKeyCodeLimit> willHold = s.held;
  // The last queued event for a key decides. With W held and its release already queued, W gets no
  // second release; a queued press of A gets a release after it, so the press is still seen.
  for (const Event& e : s.pending) willHold[Index(e.key)] = e.down;
  for (std::size_t i = 0; i < kKeyCodeLimit; ++i)
    if (willHold[i]) s.pending.push_back(Event{static_cast<KeyCode>(i), false});
}

}  // namespace plat
