/*
 * Holds the process's one audio backend and implements the silent one, which only keeps time.
 * Start puts a voice in a slot and returns an id made of slot and generation; the other calls go
 * through Get, which turns away ids whose voice has ended. Stop and Advance both end voices and
 * put their slots on free_ for the next Start.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr uint32_t kSlotBits = 32;

std::unique_ptr<AudioBackend>& Holder() {
  // Never destroyed: sources still stop their voices while the last scene goes at exit.
  static auto* h = new std::unique_ptr<AudioBackend>(std::make_unique<NullAudioBackend>());
  return *h;
}
}  // namespace

AudioBackend& GetAudioBackend() { return *Holder(); }

void SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  // Passing null puts a fresh null backend back, so GetAudioBackend has an object to return.
  Holder() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend::NullAudioBackend() {
  voices_.reserve(64);
  free_.reserve(64);
  history_.resize(kHistory);
}

// The low 32 bits are the slot counted from 1, so id 0 matches no voice; the high 32 are the
// generation, which tells a reused slot from its earlier voice. The pointer lasts only until
// voices_ grows.
NullAudioBackend::Voice* NullAudioBackend::Get(VoiceId v) {
  const uint64_t slot = (v & 0xffffffffu);
  if (slot == 0 || slot > voices_.size()) return nullptr;
  Voice& voice = voices_[slot - 1];
  if (!voice.active || voice.generation != static_cast<uint32_t>(v >> kSlotBits)) return nullptr;
  return &voice;
}

const NullAudioBackend::Voice* NullAudioBackend::Get(VoiceId v) const {
  return const_cast<NullAudioBackend*>(this)->Get(v);
}

VoiceId NullAudioBackend::Start(const AudioClipPtr& clip, const VoiceParams& params) {
  if (!clip) return 0;
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    voices_.emplace_back();
    slot = static_cast<uint32_t>(voices_.size());
  }
  Voice& v = voices_[slot - 1];
  // Raised on each start, so ids from the slot's earlier voice stop matching. The very first voice
  // gets generation 1 and slot 1.
  ++v.generation;
  v.clip = clip;
  v.params = params;
  v.time = 0;
  v.active = true;
  v.paused = false;
  history_[starts_ % kHistory] = StartRecord{clip, params.volume, params.pitch};
  ++starts_;
  return (static_cast<uint64_t>(v.generation) << kSlotBits) | slot;
}

void NullAudioBackend::Stop(VoiceId id) {
  Voice* v = Get(id);
  if (!v) return;
  v->active = false;
  v->clip.reset();
  // Reached only for an active voice, so stopping twice cannot put a slot on the free list twice.
  free_.push_back(static_cast<uint32_t>(id & 0xffffffffu));
}

void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
  if (Voice* v = Get(id)) v->paused = paused;
}

void NullAudioBackend::SetParams(VoiceId id, const VoiceParams& params) {
  if (Voice* v = Get(id)) v->params = params;
}

void NullAudioBackend::SetTime(VoiceId id, float seconds) {
  if (Voice* v = Get(id)) v->time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(v->clip->length));
}

bool NullAudioBackend::IsActive(VoiceId id) const { return Get(id) != nullptr; }

float NullAudioBackend::Time(VoiceId id) const {
  const Voice* v = Get(id);
  return v ? static_cast<float>(v->time) : 0.f;
}

void NullAudioBackend::Advance(float deltaTime) {
  if (!(deltaTime > 0.f)) return;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.active || v.paused) continue;
    // A negative pitch counts as 0, so time never runs backwards.
    v.time += static_cast<double>(deltaTime) * std::max(v.params.pitch, 0.f);
    const double len = v.clip->length;
    // The tolerance lets a voice end on the expected frame when summed frame times fall just short
    // of the length.
    if (v.time + 1e-6 < len) continue;
    if (v.params.loop && len > 0) {
      // The overshoot is kept: a 0.5 s loop at 0.45 moved on by 0.1 continues at 0.05. A loop of
      // zero length would have nothing to wrap in, so it ends instead.
      v.time = std::fmod(v.time, len);
      if (len - v.time < 1e-6) v.time = 0;
    } else {
      v.active = false;
      v.clip.reset();
      free_.push_back(static_cast<uint32_t>(i + 1));
    }
  }
}

int NullAudioBackend::activeVoices() const {
  int n = 0;
  for (auto& v : voices_) n += v.active ? 1 : 0;
  return n;
}

const NullAudioBackend::StartRecord* NullAudioBackend::RecentStart(std::size_t i) const {
  if (i >= kHistory || i >= starts_) return nullptr;
  // The ring index counts back from the newest: after 65 starts, i = 0 gives 64 % 64 = 0, the
  // entry written last.
  return &history_[(starts_ - 1 - i) % kHistory];
}

}  // namespace plat
