#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace plat {

class Graphic;

// The legacy clip player: a set of named clips, at most one playing at a time.
// Play starts a clip that is not playing from its start; a clip already playing keeps its time
// (Stop then Play replays it). A clip that does not loop stops and rewinds at its end.
// Clips advance by Time::deltaTime after Update, with the animators.
//
// Simple tracks: a clip may move properties of its own object linearly from a start to an end
// value over its length: the local position, the local scale, or the alpha of every graphic on
// the object and below it. Playing or rewinding a clip sets its start values; its end sets the
// end values. A clip may also switch its object off at its end (a popped balloon, a faded text).
// Scene data: `clipTracks` holds one text per clip, tracks separated by ';', each
// "<position|scale|alpha> <from...> > <to...>", e.g. "scale 0 > 1; alpha 1 > 0" (a scale of one
// number is uniform).
enum class AnimationTrackKind { Position, Scale, Alpha };
struct AnimationTrack {
  AnimationTrackKind kind = AnimationTrackKind::Position;
  glm::vec3 from{0.f};
  glm::vec3 to{0.f};  // alpha uses x
};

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
  std::vector<std::string> clipTracks;      // per clip, see above; missing = no tracks
  std::vector<bool> clipDeactivateAtEnd;    // per clip; missing = false

  void Fields(FieldVisitor& f) override {
    f("clips", clipNames);
    f("clipLengths", clipLengths);
    f("clipLoops", clipLoops);
    f("clipTracks", clipTracks);
    f("clipDeactivateAtEnd", clipDeactivateAtEnd);
    f("clip", clip);
    f("playAutomatically", playAutomatically);
  }

  void AddClip(std::string name, float length, bool loop = false);
  int clipCount() const;
  // Tracks and the switch-off of a clip added in code or from data. False when there is no clip.
  bool AddTrack(std::string_view clipName, const AnimationTrack& track);
  bool SetDeactivateAtEnd(std::string_view clipName, bool on);
  // Parses a track text; false (and `out` untouched) when it is malformed.
  static bool ParseTracks(std::string_view text, std::vector<AnimationTrack>& out);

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
    std::vector<AnimationTrack> tracks;
    bool deactivateAtEnd = false;
  };
  void ApplyTracks(const Clip& c, float fraction) const;
  void EnsureClips() const;
  Clip* FindClip(std::string_view name) const;

  mutable std::vector<Clip> clips_;
  mutable bool built_ = false;
  // The graphics an alpha track reaches, gathered afresh each frame into kept storage, so a
  // playing fade allocates nothing.
  mutable std::vector<Graphic*> graphics_;
};

}  // namespace plat
