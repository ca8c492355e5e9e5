#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace plat {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle effect's state. Playing = emitting, or no longer emitting while the particles
// already out live on (up to `startLifetime` seconds). A system that does not loop stops
// emitting `duration` seconds after Play. With `withChildren` a call also reaches the
// ParticleSystems of every descendant. Play does nothing on an inactive object; switching the
// object off stops and clears; `playOnAwake` plays whenever it is switched on. With
// `destroyWhenFinished` the object is destroyed once the system ends by itself (emission over and
// the last particle gone), as one-shot effects placed in the world want.
class ParticleSystem : public Component {
  PLAT_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() = default;
  // A copy has the same settings and no particles.
  ParticleSystem(const ParticleSystem& o)
      : Component(o),
        playOnAwake(o.playOnAwake),
        duration(o.duration),
        loop(o.loop),
        startLifetime(o.startLifetime),
        destroyWhenFinished(o.destroyWhenFinished),
        startColor(o.startColor),
        startSize(o.startSize),
        startSpeed(o.startSpeed),
        gravityModifier(o.gravityModifier),
        shape(o.shape),
        burstCount(o.burstCount) {}

  bool playOnAwake = true;
  float duration = 5.f;
  bool loop = true;
  float startLifetime = 5.f;
  bool destroyWhenFinished = false;

  void Fields(FieldVisitor& f) override {
    f("playOnAwake", playOnAwake);
    f("duration", duration);
    f("loop", loop);
    f("startLifetime", startLifetime);
    f("destroyWhenFinished", destroyWhenFinished);
    f("startColor", startColor);
    f("startSize", startSize);
    f("startSpeed", startSpeed);
    f("gravityModifier", gravityModifier);
    f("shape", shape);
    f("burstCount", burstCount);
  }

  // How the particles look in the window. The colour is taken from a renderer on the same object
  // when there is one, else from `startColor`. Each particle leaves the emitter at `startSpeed`
  // metres a second (times the object's scale), `startSize` metres across, and fades out over its
  // lifetime; gravity pulls it down by `gravityModifier` x 9.81 m/s². `shape` "cone" sends the
  // particles upward in a narrow cone, "sphere" in every direction (bursts: blood, blasts, hits),
  // "forward" along the object's forward axis (a flame). Besides the steady stream (twelve a
  // second), `burstCount` particles leave together the moment the system starts playing.
  glm::vec4 startColor{1.f, 0.85f, 0.55f, 0.8f};
  float startSize = 0.6f;
  float startSpeed = 0.6f;
  float gravityModifier = 0.f;
  std::string shape = "cone";
  int burstCount = 0;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes the particles that are out; emission goes on.
  void Clear(bool withChildren = true);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_; }
  // Particles are out (or coming), here or below with `withChildren`.
  bool IsAlive(bool withChildren = true) const;
  // Seconds since emission started; it stops growing when emission ends.
  float time() const { return static_cast<float>(time_); }
  // Seconds since the system last started playing, the particles' fade-out after emission
  // included (0 while stopped).
  float playTime() const { return static_cast<float>(playTime_); }

  // One frame of lifetime (the engine calls this once a frame).
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void ClearSelf();
  void Finished();

  bool playing_ = false;
  bool emitting_ = false;
  bool hasParticles_ = false;
  double time_ = 0;
  double playTime_ = 0;
  double particlesLeft_ = 0;  // seconds until the last particle out dies, once emission ended
};

}  // namespace plat
