/*
 * Plays named clips on an object by keeping a time per clip and writing interpolated values to the
 * object's transform and graphics. The clip list is built from the parallel data lists on first
 * use, and the playback calls look clips up in it by name. Play marks one clip as running and
 * writes its start values; Advance then moves the time, applies the tracks and handles the loop or
 * the end. Enabling registers the player for those frame calls, and disabling removes it and stops
 * every clip.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/anim/AnimScene.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"

namespace plat {

// The built list is copied along with its flag, so clips and tracks added in code survive in the
// copy; only the playback state is cleared.
Animation::Animation(const Animation& o)
    : Component(o),
      clipNames(o.clipNames),
      clipLengths(o.clipLengths),
      clipLoops(o.clipLoops),
      clip(o.clip),
      playAutomatically(o.playAutomatically),
      clipTracks(o.clipTracks),
      clipDeactivateAtEnd(o.clipDeactivateAtEnd),
      clips_(o.clips_),
      built_(o.built_) {
  for (auto& c : clips_) {
    c.playing = false;
    c.time = 0;
  }
}

// Builds the list once. Later edits to the public lists have no effect on it, so changes after the
// first use must go through AddClip, AddTrack or SetDeactivateAtEnd.
void Animation::EnsureClips() const {
  if (built_) return;
  built_ = true;
  // Clips added in code before the data was read come after the data's.
  std::vector<Clip> added = std::move(clips_);
  clips_.clear();
  for (std::size_t i = 0; i < clipNames.size(); ++i) {
    Clip c;
    c.name = clipNames[i];
    // A zero or negative length also falls back to 1 s, because Advance divides by the length.
    if (i < clipLengths.size() && clipLengths[i] > 0.f) c.length = clipLengths[i];
    c.loop = i < clipLoops.size() && clipLoops[i];
    // Malformed text costs the clip its tracks only; it still plays and ends on time.
    if (i < clipTracks.size() && !clipTracks[i].empty() && !ParseTracks(clipTracks[i], c.tracks))
      LogWarning("Animation: clip \"" + c.name + "\" has malformed tracks \"" + clipTracks[i] + "\"");
    c.deactivateAtEnd = i < clipDeactivateAtEnd.size() && clipDeactivateAtEnd[i];
    clips_.push_back(std::move(c));
  }
  for (auto& c : added) clips_.push_back(std::move(c));
}

// The pointer leads into clips_, so it holds only until a clip is added. Of two clips with the
// same name the first is found.
Animation::Clip* Animation::FindClip(std::string_view name) const {
  EnsureClips();
  for (auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

void Animation::AddClip(std::string name, float length, bool loop) {
  EnsureClips();
  // A known name is updated in place: its tracks, time and playing state stay as they are.
  if (Clip* c = FindClip(name)) {
    c->length = length > 0.f ? length : 1.f;
    c->loop = loop;
    return;
  }
  Clip c;
  c.name = std::move(name);
  c.length = length > 0.f ? length : 1.f;
  c.loop = loop;
  clips_.push_back(std::move(c));
}

int Animation::clipCount() const {
  EnsureClips();
  return static_cast<int>(clips_.size());
}

bool Animation::Play() {
  EnsureClips();
  if (clips_.empty()) return false;
  return Play(clip.empty() ? std::string_view(clips_.front().name) : std::string_view(clip));
}

bool Animation::Play(std::string_view name) {
  Clip* target = FindClip(name);
  // An unknown name returns before anything is stopped, so the current clip plays on.
  if (!target) return false;
  for (auto& c : clips_)
    if (&c != target) {
      c.playing = false;
      c.time = 0;
    }
  if (!target->playing) {
    target->playing = true;
    target->time = 0;
    // Writes the start values at once, so the object does not keep its old ones until the next
    // Advance.
    ApplyTracks(*target, 0.f);
  }
  return true;
}

// Stopping writes nothing to the object, which keeps the values last applied.
void Animation::Stop() {
  EnsureClips();
  for (auto& c : clips_) {
    c.playing = false;
    c.time = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (Clip* c = FindClip(name)) {
    c->playing = false;
    c->time = 0;
  }
}

void Animation::Rewind() {
  EnsureClips();
  for (auto& c : clips_) {
    c.time = 0;
    if (c.playing) ApplyTracks(c, 0.f);
  }
}

void Animation::Rewind(std::string_view name) {
  if (Clip* c = FindClip(name)) {
    c->time = 0;
    if (c->playing) ApplyTracks(*c, 0.f);
  }
}

bool Animation::AddTrack(std::string_view clipName, const AnimationTrack& track) {
  Clip* c = FindClip(clipName);
  if (!c) return false;
  c->tracks.push_back(track);
  return true;
}

bool Animation::SetDeactivateAtEnd(std::string_view clipName, bool on) {
  Clip* c = FindClip(clipName);
  if (!c) return false;
  c->deactivateAtEnd = on;
  return true;
}

namespace {
// Whitespace-separated numbers of `text`; false on anything else.
bool Numbers(std::string_view text, std::vector<float>& out) {
  // strtof needs a terminated string, and a view cut out of a longer text has no terminator of its
  // own.
  std::string buf(text);
  const char* p = buf.c_str();
  while (true) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return true;
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    // No progress means the text is not a number. The finite check also turns away "inf", "nan"
    // and values too large for a float.
    if (end == p || !std::isfinite(v)) return false;
    out.push_back(v);
    p = end;
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Alpha takes exactly one number, position three, and scale either one or three: "2" becomes (2,
// 2, 2).
bool Values(std::string_view text, AnimationTrackKind kind, glm::vec3& out) {
  std::vector<float> n;
  if (!Numbers(text, n)) return false;
  if (kind == AnimationTrackKind::Alpha) {
    if (n.size() != 1) return false;
    out = glm::vec3(n[0], 0.f, 0.f);
    return true;
  }
  if (n.size() == 1 && kind == AnimationTrackKind::Scale) {
    out = glm::vec3(n[0]);
    return true;
  }
  if (n.size() != 3) return false;
  out = glm::vec3(n[0], n[1], n[2]);
  return true;
}
}  // namespace

bool Animation::ParseTracks(std::string_view text, std::vector<AnimationTrack>& out) {
  // Tracks are collected apart, so an error in a later one leaves none of the earlier ones in
  // `out`.
  std::vector<AnimationTrack> parsed;
  while (!text.empty()) {
    const std::size_t semi = text.find(';');
    std::string_view one = Trim(text.substr(0, semi));
    text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
    // Empty pieces are allowed, so a trailing ';' does no harm.
    if (one.empty()) continue;
    // For "scale 0 > 1" the kind is "scale" and the rest "0 > 1"; its halves give (0, 0, 0) and
    // (1, 1, 1). A second '>' would land in the right half and fail there as a non-number.
    const std::size_t sp = one.find_first_of(" \t");
    if (sp == std::string_view::npos) return false;
    const std::string_view kind = one.substr(0, sp);
    AnimationTrack t;
    if (kind == "position")
      t.kind = AnimationTrackKind::Position;
    else if (kind == "scale")
      t.kind = AnimationTrackKind::Scale;
    else if (kind == "alpha")
      t.kind = AnimationTrackKind::Alpha;
    else
      return false;
    const std::string_view rest = one.substr(sp + 1);
    const std::size_t arrow = rest.find('>');
    if (arrow == std::string_view::npos) return false;
    if (!Values(rest.substr(0, arrow), t.kind, t.from) || !Values(rest.substr(arrow + 1), t.kind, t.to)) return false;
    parsed.push_back(t);
  }
  out.insert(out.end(), parsed.begin(), parsed.end());
  return true;
}

// Writes each track's value at `fraction` of the clip. Tracks are applied in list order, so of two
// with the same kind the later one wins.
void Animation::ApplyTracks(const Clip& c, float fraction) const {
  if (c.tracks.empty() || !object()) return;
  const float f = std::clamp(fraction, 0.f, 1.f);
  for (const auto& t : c.tracks) {
    const glm::vec3 v = t.from + (t.to - t.from) * f;
    switch (t.kind) {
      case AnimationTrackKind::Position:
        object()->transform().SetLocalPosition(v);
        break;
      case AnimationTrackKind::Scale:
        object()->transform().SetLocalScale(v);
        break;
      case AnimationTrackKind::Alpha: {
        graphics_.clear();
        object()->GetComponentsInChildren<Graphic>(graphics_, true);
        for (Graphic* g : graphics_) g->color.a = v.x;
        break;
      }
    }
  }
}

bool Animation::isPlaying() const {
  EnsureClips();
  for (auto& c : clips_)
    if (c.playing) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  const Clip* c = FindClip(name);
  return c && c->playing;
}

float Animation::ClipTime(std::string_view name) const {
  const Clip* c = FindClip(name);
  return c && c->playing ? static_cast<float>(c->time) : 0.f;
}

void Animation::Advance(float deltaTime) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(deltaTime > 0.f)) return;
  bool switchOff = false;
  for (auto& c : clips_) {
    if (!c.playing) continue;
    c.time += deltaTime;
    // Summed frame times can fall a hair short of the length; within 1e-6 s the clip counts as
    // ended.
    if (c.time + 1e-6 < c.length) {
      ApplyTracks(c, static_cast<float>(c.time / c.length));
      continue;
    }
    if (c.loop) {
      // The overshoot is kept so that loops hold their pace: with a length of 1 s, a time of 2.3
      // becomes 0.3.
      c.time = std::fmod(c.time, static_cast<double>(c.length));
      ApplyTracks(c, static_cast<float>(c.time / c.length));
    } else {
      ApplyTracks(c, 1.f);
      c.playing = false;
      c.time = 0;
      switchOff = switchOff || c.deactivateAtEnd;
    }
  }
  // After the pass: switching off stops every clip of this player.
  if (switchOff && object()) object()->SetActive(false);
}

// Since disabling stops all clips, the default clip starts from zero on each enable.
void Animation::OnEnable() {
  if (Scene* s = scene()) s->Service<AnimScene>().Add(this);
  if (playAutomatically) Play();
}

void Animation::OnDisable() {
  if (Scene* s = scene())
    if (auto* svc = s->FindService<AnimScene>()) svc->Remove(this);
  // Switching the object off ends its playback.
  Stop();
}

}  // namespace plat
