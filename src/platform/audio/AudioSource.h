#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace plat {

// A sound emitter. Play restarts its clip from the start; PlayOneShot lays another sound over
// it (the one-shots count for isPlaying, and Stop and Pause reach them too). A clip that does not
// loop ends at its length, at its pitch's rate. Nothing plays from a source that is off;
// switching it off stops it, and with `playOnAwake` switching it on plays it.
class AudioSource : public Component {
  PLAT_COMPONENT(AudioSource)
 public:
  AudioSource() { oneShots_.reserve(4); }
  // A copy has the same settings and plays nothing.
  AudioSource(const AudioSource& o);

  bool playOnAwake = true;

  void Fields(FieldVisitor& f) override {
    f("clip", clipName_);
    f("volume", volume_);
    f("pitch", pitch_);
    f("loop", loop_);
    f("mute", mute_);
    f("playOnAwake", playOnAwake);
  }

  // The clip named in data is looked up on first use.
  const AudioClipPtr& clip() const;
  void SetClip(AudioClipPtr c);
  void SetClip(std::string_view name);

  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  bool loop() const { return loop_; }
  void SetLoop(bool l);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  void Play();
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip (0 when it is not playing).
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    VoiceId id = 0;
    float volumeScale = 1.f;
  };
  VoiceParams Params(float volumeScale, bool loop) const;
  void PushParams();
  void StopVoices();

  std::string clipName_;
  mutable AudioClipPtr clip_;
  mutable std::string resolvedName_;
  mutable bool resolved_ = false;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool loop_ = false;
  bool mute_ = false;
  bool paused_ = false;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

// Where the scene is heard from. The volume is the process's master volume.
class AudioListener : public Component {
  PLAT_COMPONENT(AudioListener)
 public:
  static float volume();
  static void SetVolume(float v);
};

}  // namespace plat
