#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/anim/AnimScene.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace plat {

Animation::Animation(const Animation& o)
    : Component(o),
      clipNames(o.clipNames),
      clipLengths(o.clipLengths),
      clipLoops(o.clipLoops),
      clip(o.clip),
      playAutomatically(o.playAutomatically),
      clips_(o.clips_),
      built_(o.built_) {
  for (auto& c : clips_) {
    c.playing = false;
    c.time = 0;
  }
}

void Animation::EnsureClips() const {
  if (built_) return;
  built_ = true;
  // Clips added in code before the data was read come after the data's.
  std::vector<Clip> added = std::move(clips_);
  clips_.clear();
  for (std::size_t i = 0; i < clipNames.size(); ++i) {
    Clip c;
    c.name = clipNames[i];
    if (i < clipLengths.size() && clipLengths[i] > 0.f) c.length = clipLengths[i];
    c.loop = i < clipLoops.size() && clipLoops[i];
    clips_.push_back(std::move(c));
  }
  for (auto& c : added) clips_.push_back(std::move(c));
}

Animation::Clip* Animation::FindClip(std::string_view name) const {
  EnsureClips();
  for (auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

void Animation::AddClip(std::string name, float length, bool loop) {
  EnsureClips();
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
  if (!target) return false;
  for (auto& c : clips_)
    if (&c != target) {
      c.playing = false;
      c.time = 0;
    }
  if (!target->playing) {
    target->playing = true;
    target->time = 0;
  }
  return true;
}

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
  for (auto& c : clips_) c.time = 0;
}

void Animation::Rewind(std::string_view name) {
  if (Clip* c = FindClip(name)) c->time = 0;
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
  if (!(deltaTime > 0.f)) return;
  for (auto& c : clips_) {
    if (!c.playing) continue;
    c.time += deltaTime;
    if (c.time + 1e-6 < c.length) continue;
    if (c.loop) {
      c.time = std::fmod(c.time, static_cast<double>(c.length));
    } else {
      c.playing = false;
      c.time = 0;
    }
  }
}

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
