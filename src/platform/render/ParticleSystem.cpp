/*
 * Keeps a particle effect's play state as flags and timers; no particle is simulated here. Play,
 * Stop and Clear go through ForEach to the per-system steps PlaySelf, StopSelf and ClearSelf, and
 * Advance moves the clocks. Switching the component on registers it with the RenderScene, whose
 * per-frame pass calls Advance; switching it off unregisters it and resets the state.
 */
#include "platform/render/ParticleSystem.h"

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderScene.h"

namespace plat {

// Inactive descendants are visited too: PlaySelf turns them down itself, while stopping and
// clearing still apply to them.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren || !object()) {
    f(*this);
    return;
  }
  // Not re-entered: the calls below only change state.
  static std::vector<ParticleSystem*> found;
  found.clear();
  object()->GetComponentsInChildren<ParticleSystem>(found, /*includeInactive=*/true);
  for (ParticleSystem* p : found) f(*p);
  found.clear();
}

void ParticleSystem::PlaySelf() {
  if (!object() || !object()->activeInHierarchy()) return;
  // Play during emission keeps the clocks; once emission has ended, even with particles still
  // fading, both restart from zero.
  if (!emitting_) time_ = playTime_ = 0;
  playing_ = true;
  emitting_ = true;
  hasParticles_ = true;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    playing_ = emitting_ = hasParticles_ = false;
    particlesLeft_ = 0;
    return;
  }
  // A second stop returns here, so it cannot restart the fade-out countdown.
  if (!emitting_) return;
  emitting_ = false;
  particlesLeft_ = hasParticles_ ? startLifetime : 0.0;
  if (!(particlesLeft_ > 0)) playing_ = hasParticles_ = false;
}

void ParticleSystem::ClearSelf() {
  hasParticles_ = false;
  particlesLeft_ = 0;
  if (!emitting_) playing_ = false;
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.ClearSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (playing_) return true;
  if (!withChildren || !object()) return false;
  std::vector<ParticleSystem*> found;
  object()->GetComponentsInChildren<ParticleSystem>(found, true);
  for (auto* p : found)
    if (p->playing_) return true;
  return false;
}

void ParticleSystem::Advance(float deltaTime) {
  if (!playing_ || !(deltaTime > 0.f)) return;
  playTime_ += deltaTime;
  if (emitting_) {
    time_ += deltaTime;
    hasParticles_ = true;
    // With duration 1, startLifetime 0.5 and frames of 0.25, emission ends in the fourth frame and
    // the system in the sixth. The tolerance absorbs rounding in the summed frame times.
    if (!loop && time_ + 1e-6 >= duration) {
      emitting_ = false;
      particlesLeft_ = startLifetime;
      if (!(particlesLeft_ > 0)) {
        playing_ = hasParticles_ = false;
        Finished();
      }
    }
    return;
  }
  particlesLeft_ -= deltaTime;
  if (particlesLeft_ <= 1e-6) {
    particlesLeft_ = 0;
    playing_ = hasParticles_ = false;
    Finished();
  }
}

void ParticleSystem::Finished() {
  if (!destroyWhenFinished) return;
  if (Object* o = object())
    if (Scene* s = o->scene()) s->Destroy(o);
}

void ParticleSystem::OnEnable() {
  if (Scene* s = scene()) s->Service<RenderScene>().Add(this);
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  if (Scene* s = scene())
    if (auto* r = s->FindService<RenderScene>()) r->Remove(this);
  StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
  time_ = playTime_ = 0;
}

}  // namespace plat
