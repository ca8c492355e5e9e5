#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace plat {

// The legacy clip player: a set of named clips, at most one playing at a time.
// Play starts a clip that is not playing from its start; a clip already playing keeps its time
// (Stop then Play replays it). A clip that does not loop stops and rewinds at its end.
// Clips advance by Time::deltaTime after Update, with the animators.
class Animation : public Component {
  PLAT_COMPONENT(Animation)
 public:
  Animation() = default;
  // A copy has the same clips, none of them playing.
  Animation(const Animation& o);

  // Scene data: parallel lists (a missing length is 1 s, a missing loop flag is false).
  std::vector<std::string> clipNames;
  std::vector<float> clipLengths;
  std::vector<bool> clipLoops;
  std::string clip;  // the default clip; empty = the first
  bool playAutomatically = true;  // play the default clip whenever enabled

  void Fields(FieldVisitor& f) override {
    f("clips", clipNames);
    f("clipLengths", clipLengths);
    f("clipLoops", clipLoops);
    f("clip", clip);
    f("playAutomatically", playAutomatically);
  }

  void AddClip(std::string name, float length, bool loop = false);
  int clipCount() const;

  // The default clip. False when there is none.
  bool Play();
  // The named clip, stopping the others. False when there is no such clip.
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  // Back to the start; playing clips keep playing.
  void Rewind();
  void Rewind(std::string_view name);

  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Seconds into the named clip (0 when it is not playing or does not exist).
  float ClipTime(std::string_view name) const;

  // One frame of playback (the engine calls this once a frame).
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Clip {
    std::string name;
    float length = 1.f;
    bool loop = false;
    double time = 0;
    bool playing = false;
  };
  void EnsureClips() const;
  Clip* FindClip(std::string_view name) const;

  mutable std::vector<Clip> clips_;
  mutable bool built_ = false;
};

}  // namespace plat
