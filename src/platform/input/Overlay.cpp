/*
 * Records a frame's overlay calls in one shared State and matches them against at most one click.
 * A click fed by OverlayFeed waits as pending until BeginFrame makes it the frame's click and
 * empties the list; Button then hit-tests it as each button is recorded. BeginFrame must therefore
 * run before the frame's drawing calls.
 */
#include "platform/input/Overlay.h"

#include <vector>

#include "platform/core/Time.h"

namespace plat {

namespace {

const glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

struct State {
  // Entries are reused from frame to frame, so their texts keep their buffers and a steady
  // overlay allocates nothing.
  std::vector<OverlayCall> calls;
  // Entries in use this frame; those beyond it are leftovers kept for their buffers.
  std::size_t count = 0;
  int64_t frame = -1;
  glm::vec4 background = kWhite;
  bool hasClick = false, clickTaken = false, pendingClick = false;
  float clickX = 0.f, clickY = 0.f, pendingX = 0.f, pendingY = 0.f;
  State() { calls.reserve(64); }
};

State& S() {
  static State s;
  return s;
}

// The returned reference holds only until a later call makes the vector grow, so Button finishes
// with it before anything else is recorded.
OverlayCall& Record(OverlayCallKind kind, const OverlayRect& rect, std::string_view text, const OverlayStyle& style) {
  State& s = S();
  if (s.count == s.calls.size()) s.calls.emplace_back();
  OverlayCall& c = s.calls[s.count++];
  c.kind = kind;
  c.rect = rect;
  c.text.assign(text.data(), text.size());
  c.style = style;
  c.backgroundColor = s.background;
  c.clicked = false;
  return c;
}

}  // namespace

void Overlay::Label(const OverlayRect& rect, std::string_view text) { Label(rect, text, OverlayStyle{}); }
void Overlay::Label(const OverlayRect& rect, std::string_view text, const OverlayStyle& style) {
  Record(OverlayCallKind::Label, rect, text, style);
}

void Overlay::Box(const OverlayRect& rect, std::string_view text) { Box(rect, text, OverlayStyle{}); }
void Overlay::Box(const OverlayRect& rect, std::string_view text, const OverlayStyle& style) {
  Record(OverlayCallKind::Box, rect, text, style);
}

bool Overlay::Button(const OverlayRect& rect, std::string_view text) { return Button(rect, text, OverlayStyle{}); }
bool Overlay::Button(const OverlayRect& rect, std::string_view text, const OverlayStyle& style) {
  OverlayCall& c = Record(OverlayCallKind::Button, rect, text, style);
  State& s = S();
  // The frame comparison refuses a click once Time::frameCount has moved past the frame BeginFrame
  // started.
  if (s.hasClick && !s.clickTaken && s.frame == Time::frameCount && rect.Contains(s.clickX, s.clickY)) {
    s.clickTaken = true;
    c.clicked = true;
  }
  return c.clicked;
}

void Overlay::SetBackgroundColor(const glm::vec4& c) { S().background = c; }
glm::vec4 Overlay::backgroundColor() { return S().background; }

std::span<const OverlayCall> Overlay::Calls() { return {S().calls.data(), S().count}; }
int64_t Overlay::frame() { return S().frame; }

void Overlay::BeginFrame() {
  State& s = S();
  s.count = 0;
  s.frame = Time::frameCount;
  s.background = kWhite;
  // The pending flag is cleared below, so a click lives for one frame even if no button takes it.
  s.hasClick = s.pendingClick;
  s.clickTaken = false;
  s.clickX = s.pendingX;
  s.clickY = s.pendingY;
  s.pendingClick = false;
}

void Overlay::Reset() {
  State& s = S();
  s.count = 0;
  s.frame = -1;
  s.background = kWhite;
  s.hasClick = s.clickTaken = s.pendingClick = false;
}

// Keeps one click: a second one before BeginFrame replaces the first.
void OverlayFeed::Click(float x, float y) {
  State& s = S();
  s.pendingClick = true;
  s.pendingX = x;
  s.pendingY = y;
}

}  // namespace plat
