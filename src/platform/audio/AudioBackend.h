#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"

namespace plat {

// One playing sound. 0 is none; an id whose sound has ended reads as not active.
using VoiceId = uint64_t;

struct VoiceParams {
  float volume = 1.f;
  float pitch = 1.f;  // playback rate; 0 or less holds the sound where it is
  bool loop = false;
  bool mute = false;
  glm::vec3 position{0.f};
};

// Where sounds go. The engine's default is the null backend; the window plugs in a real mixer
// at start-up (swap it before any sound plays: ids do not carry over).
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId v) = 0;
  virtual void SetPaused(VoiceId v, bool paused) = 0;
  virtual void SetParams(VoiceId v, const VoiceParams& params) = 0;
  virtual void SetTime(VoiceId v, float seconds) = 0;
  // Started and not yet stopped or ended; a paused voice is active.
  virtual bool IsActive(VoiceId v) const = 0;
  virtual float Time(VoiceId v) const = 0;
  // Once a frame, with the frame's game seconds.
  virtual void Advance(float deltaTime) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

// Plays nothing and keeps time: a voice advances by deltaTime x pitch while not paused, a
// looping one wraps, any other ends at its clip's length. Remembers the last starts for tests.
class NullAudioBackend : public AudioBackend {
 public:
  struct StartRecord {
    AudioClipPtr clip;
    float volume = 1.f;
    float pitch = 1.f;
  };
  static constexpr std::size_t kHistory = 64;

  NullAudioBackend();
  const char* name() const override { return "null"; }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) override;
  void Stop(VoiceId v) override;
  void SetPaused(VoiceId v, bool paused) override;
  void SetParams(VoiceId v, const VoiceParams& params) override;
  void SetTime(VoiceId v, float seconds) override;
  bool IsActive(VoiceId v) const override;
  float Time(VoiceId v) const override;
  void Advance(float deltaTime) override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }

  float masterVolume() const { return masterVolume_; }
  int activeVoices() const;
  uint64_t startCount() const { return starts_; }
  // The i-th most recent start (0 = the last), while within the history.
  const StartRecord* RecentStart(std::size_t i) const;

 private:
  struct Voice {
    AudioClipPtr clip;
    VoiceParams params;
    double time = 0;
    uint32_t generation = 0;
    bool active = false;
    bool paused = false;
  };
  Voice* Get(VoiceId v);
  const Voice* Get(VoiceId v) const;

  std::vector<Voice> voices_;
  std::vector<uint32_t> free_;
  std::vector<StartRecord> history_;
  uint64_t starts_ = 0;
  float masterVolume_ = 1.f;
};

// The process's backend (the null one until replaced).
AudioBackend& GetAudioBackend();
void SetAudioBackend(std::unique_ptr<AudioBackend> backend);

}  // namespace plat
