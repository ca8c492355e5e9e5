/*
 * Registers the render components and drives the once-a-frame pass over particle systems and
 * trails. RenderSystem finds the scene's RenderScene, if it has one, and hands the frame time to
 * Advance, which visits particle systems first and trails second.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightningEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererLink.h"
#include "platform/render/TrailRenderer.h"

namespace plat {

void RenderScene::Advance(float deltaTime) {
  // While this is set, Remove nulls an entry instead of erasing it, so indexes stay valid when
  // something is switched off mid-pass.
  iterating_ = true;
  // Taken before the loop, so a system enabled during it first advances next frame. Indexing
  // survives a reallocation by Add.
  const std::size_t np = particles_.size();
  for (std::size_t i = 0; i < np; ++i)
    if (ParticleSystem* p = particles_[i]) p->Advance(deltaTime);
  const std::size_t nt = trails_.size();
  for (std::size_t i = 0; i < nt; ++i)
    if (TrailRenderer* t = trails_[i]) t->Advance(deltaTime);
  iterating_ = false;
  if (holes_) {
    // Cameras are not advanced here, but one removed during the pass leaves a hole too.
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), nullptr), cameras_.end());
    particles_.erase(std::remove(particles_.begin(), particles_.end(), nullptr), particles_.end());
    trails_.erase(std::remove(trails_.begin(), trails_.end(), nullptr), trails_.end());
    holes_ = false;
  }
}

namespace {
class RenderSystem : public EngineSystem {
 public:
  const char* name() const override { return "render"; }
  void LateFrame(Scene& scene) override {
    if (auto* r = scene.FindService<RenderScene>()) r->Advance(Time::deltaTime);
  }
};
}  // namespace

void RegisterRenderComponents(ComponentRegistry& reg) {
  reg.Register<Camera>();
  reg.Register<MeshRenderer>();
  reg.Register<SkinnedMeshRenderer>();
  reg.Register<SpriteRenderer>();
  reg.Register<Light>();
  reg.Register<ParticleSystem>();
  reg.Register<TrailRenderer>();
  reg.Register<LightningEffect>();
  reg.Register<RendererLink>();
}

std::unique_ptr<EngineSystem> MakeRenderSystem() { return std::make_unique<RenderSystem>(); }

}  // namespace plat
