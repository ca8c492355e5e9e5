/*
 * Drives backend voices for a source: one main voice in voice_ and any number of one-shots laid
 * over it. Play and PlayOneShot start voices, the setters push changed settings to those already
 * started, and disabling or destroying the source stops them all. paused_ covers the whole source,
 * so a one-shot started while it is set begins held. The listener's part keeps the master volume
 * and passes it to the backend.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace plat {

// voice_, paused_ and oneShots_ are left at their defaults: sharing ids would let the copy stop
// the original's sounds.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      playOnAwake(o.playOnAwake),
      clipName_(o.clipName_),
      clip_(o.clip_),
      resolvedName_(o.resolvedName_),
      resolved_(o.resolved_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_),
      mute_(o.mute_) {
  oneShots_.reserve(4);
}

const AudioClipPtr& AudioSource::clip() const {
  // Data may name the clip after construction; look it up again when the name changed.
  if (!resolved_ || resolvedName_ != clipName_) {
    // A failed lookup is cached as well, so a null clip stays null until the name changes or
    // SetClip is called.
    resolved_ = true;
    resolvedName_ = clipName_;
    clip_ = clipName_.empty() ? nullptr : AudioClip::Find(clipName_);
  }
  return clip_;
}

void AudioSource::SetClip(AudioClipPtr c) {
  clip_ = std::move(c);
  clipName_ = clip_ ? clip_->name : std::string();
  resolvedName_ = clipName_;
  // Marked as resolved so that clip() returns this very object and does not look its name up.
  resolved_ = true;
}

void AudioSource::SetClip(std::string_view name) {
  clipName_ = std::string(name);
  // Forces a new lookup even for the same name. A voice already playing keeps its old clip until
  // the next Play.
  resolved_ = false;
}

VoiceParams AudioSource::Params(float volumeScale, bool loop) const {
  VoiceParams p;
  p.volume = volume_ * volumeScale;
  p.pitch = pitch_;
  p.loop = loop;
  p.mute = mute_;
  // Settings can be asked for before the source belongs to an object, and transform() needs one.
  p.position = object() ? transform().position() : glm::vec3(0.f);
  return p;
}

void AudioSource::PushParams() {
  auto& b = GetAudioBackend();
  if (voice_) b.SetParams(voice_, Params(1.f, loop_));
  // Each one-shot keeps its own scale, so a source volume of 0.5 and a scale of 0.5 give 0.25.
  // One-shots never take loop_, or they would not end by themselves.
  for (auto& s : oneShots_) b.SetParams(s.id, Params(s.volumeScale, false));
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  PushParams();
}
void AudioSource::SetPitch(float p) {
  pitch_ = p;
  PushParams();
}
void AudioSource::SetLoop(bool l) {
  loop_ = l;
  PushParams();
}
void AudioSource::SetMute(bool m) {
  mute_ = m;
  PushParams();
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  auto& b = GetAudioBackend();
  // The old voice must stop before voice_ is overwritten, as nothing else holds its id.
  if (voice_) b.Stop(voice_);
  voice_ = 0;
  // Play also resumes one-shots held by Pause.
  if (paused_)
    for (auto& s : oneShots_) b.SetPaused(s.id, false);
  paused_ = false;
  // Without a clip, voice_ stays 0 and the source is simply silent.
  if (const AudioClipPtr& c = clip()) voice_ = b.Start(c, Params(1.f, loop_));
}

void AudioSource::PlayOneShot(const AudioClipPtr& c, float volumeScale) {
  if (!c || !isActiveAndEnabled()) return;
  auto& b = GetAudioBackend();
  // Ended one-shots are dropped here, so the list does not grow with every sound played.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [&b](const OneShot& s) { return !b.IsActive(s.id); }),
                  oneShots_.end());
  VoiceId id = b.Start(c, Params(volumeScale, false));
  if (!id) return;
  // Keeps the new sound in step with the paused source; UnPause or Play releases it.
  if (paused_) b.SetPaused(id, true);
  oneShots_.push_back(OneShot{id, volumeScale});
}

void AudioSource::StopVoices() {
  auto& b = GetAudioBackend();
  if (voice_) b.Stop(voice_);
  voice_ = 0;
  for (auto& s : oneShots_) b.Stop(s.id);
  oneShots_.clear();
}

void AudioSource::Stop() {
  StopVoices();
  // Cleared so that the next one-shot is not started held.
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  auto& b = GetAudioBackend();
  if (voice_) b.SetPaused(voice_, true);
  for (auto& s : oneShots_) b.SetPaused(s.id, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  auto& b = GetAudioBackend();
  if (voice_) b.SetPaused(voice_, false);
  for (auto& s : oneShots_) b.SetPaused(s.id, false);
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  auto& b = GetAudioBackend();
  // voice_ keeps its id after the sound ends by itself, so a nonzero id is not enough and the
  // backend is asked.
  if (voice_ && b.IsActive(voice_)) return true;
  for (auto& s : oneShots_)
    if (b.IsActive(s.id)) return true;
  return false;
}

float AudioSource::time() const { return voice_ ? GetAudioBackend().Time(voice_) : 0.f; }

void AudioSource::SetTime(float seconds) {
  if (voice_) GetAudioBackend().SetTime(voice_, seconds);
}

void AudioSource::OnEnable() {
  // Runs on every enable, not just the first, so switching the source off and on restarts the
  // clip.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Harmless after OnDisable: by then voice_ is 0 and the one-shots are cleared.
void AudioSource::OnDestroy() { Stop(); }

namespace {
float g_masterVolume = 1.f;
}

float AudioListener::volume() { return g_masterVolume; }

void AudioListener::SetVolume(float v) {
  g_masterVolume = std::clamp(v, 0.f, 1.f);
  GetAudioBackend().SetMasterVolume(g_masterVolume);
}

}  // namespace plat
