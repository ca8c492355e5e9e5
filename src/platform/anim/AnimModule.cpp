/*
 * Runs one frame of animation for a scene and plugs it into the engine. The system's PostUpdate
 * looks up the scene's list service, if there is one, and passes it the frame time, which reaches
 * the animators first and the clip players after them.
 */
#include "platform/anim/AnimModule.h"

#include "platform/anim/AnimScene.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LocomotionDriver.h"
#include "platform/anim/WalkSwing.h"
#include "platform/core/Time.h"

namespace plat {

void AnimScene::Update(float deltaTime) {
  // While this is set, Drop blanks an entry instead of erasing it, so a component disabled by a
  // handler cannot shift the indexes of the loops below.
  iterating_ = true;
  // Those enabled during the pass start next frame.
  const std::size_t na = animators_.size();
  for (std::size_t i = 0; i < na; ++i)
    if (Animator* a = animators_[i]) a->Update(deltaTime);
  // Counted after the animators ran, so a player that one of them switched on already advances in
  // this frame.
  const std::size_t np = players_.size();
  for (std::size_t i = 0; i < np; ++i)
    if (Animation* p = players_[i]) p->Advance(deltaTime);
  iterating_ = false;
  if (holes_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    players_.erase(std::remove(players_.begin(), players_.end(), nullptr), players_.end());
    holes_ = false;
  }
}

namespace {
class AnimSystem : public EngineSystem {
 public:
  const char* name() const override { return "anim"; }
  void PostUpdate(Scene& scene) override {
    if (auto* s = scene.FindService<AnimScene>()) s->Update(Time::deltaTime);
  }
};
}  // namespace

void RegisterAnimComponents(ComponentRegistry& reg) {
  reg.Register<Animator>();
  reg.Register<Animation>();
  reg.Register<LocomotionDriver>();
  reg.Register<WalkSwing>();
}

std::unique_ptr<EngineSystem> MakeAnimSystem() { return std::make_unique<AnimSystem>(); }

}  // namespace plat
