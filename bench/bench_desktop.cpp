// The window's cost per frame: a 1280 x 720 offscreen window showing 100 lit shapes (some
// spinning), a few particle emitters, trails and an arc, and a screen canvas of 50 widgets
// (pictures, radial fills, labels, buttons with captions). Reports time per frame (engine frame
// plus drawing and presenting) and heap allocations per steady frame.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/EngineModules.h"
#include "platform/desktop/Desktop.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightningEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include "AllocCounter.h"

namespace {

class Spin : public plat::Component {
  PLAT_COMPONENT(Spin)
 public:
  float speed = 45.f;
  void Update() override { transform().Rotate({0.f, speed * plat::Time::deltaTime, 0.f}); }
};

class Orbit : public plat::Component {
  PLAT_COMPONENT(Orbit)
 public:
  float radius = 4.f;
  void Update() override {
    const float t = plat::Time::time;
    transform().SetPosition({std::cos(t) * radius, 1.f + std::sin(t * 3.f) * 0.5f, std::sin(t) * radius});
  }
};

plat::Object* Widget(plat::Scene& s, plat::Object* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
  plat::Object* o = s.CreateObject(name, parent);
  o->AddComponent<plat::RectTransform>()->Place({0.f, 1.f}, {0.f, 1.f}, size, pos);
  return o;
}

void BuildScene(plat::Scene& s) {
  plat::Object* cam = s.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0.f, 14.f, -24.f});
  cam->transform().LookAt({0.f, 0.f, 0.f});
  cam->AddComponent<plat::Camera>();
  plat::Object* sun = s.CreateObject("Sun");
  sun->transform().SetEulerAngles({50.f, 30.f, 0.f});
  sun->AddComponent<plat::Light>();
  plat::Object* ground = s.CreateObject("Ground");
  ground->transform().SetLocalScale({3.f, 1.f, 3.f});
  auto* g = ground->AddComponent<plat::MeshRenderer>();
  g->shape = "plane";
  g->color = {0.35f, 0.45f, 0.3f, 1.f};

  static const char* kShapes[] = {"box", "sphere", "capsule", "cylinder"};
  for (int i = 0; i < 100; ++i) {
    plat::Object* o = s.CreateObject("Shape");
    const float x = static_cast<float>(i % 10) * 2.5f - 11.25f, z = static_cast<float>(i / 10) * 2.5f - 11.25f;
    o->transform().SetPosition({x, 1.f, z});
    auto* r = o->AddComponent<plat::MeshRenderer>();
    r->shape = kShapes[i % 4];
    r->color = {0.3f + 0.7f * static_cast<float>(i % 3) / 2.f, 0.3f + 0.7f * static_cast<float>(i % 5) / 4.f,
                0.3f + 0.7f * static_cast<float>(i % 7) / 6.f, 1.f};
    if (i % 3 == 0) o->AddComponent<Spin>();
  }
  for (int i = 0; i < 4; ++i) {
    plat::Object* fx = s.CreateObject("Sparks");
    fx->transform().SetPosition({static_cast<float>(i) * 6.f - 9.f, 0.5f, -6.f});
    fx->AddComponent<plat::ParticleSystem>()->startLifetime = 1.5f;
  }
  plat::Object* a = nullptr;
  for (int i = 0; i < 2; ++i) {
    plat::Object* mover = s.CreateObject("Mover");
    mover->AddComponent<Orbit>()->radius = 3.f + static_cast<float>(i) * 3.f;
    auto* t = mover->AddComponent<plat::TrailRenderer>();
    t->time = 1.f;
    t->startWidth = 0.4f;
    t->color = {1.f, 0.6f, 0.2f, 1.f};
    if (!a) a = mover;
    else mover->AddComponent<plat::LightningEffect>()->startPoint = a;
  }

  plat::Object* canvas = s.CreateObject("Canvas");
  canvas->AddComponent<plat::RectTransform>();
  auto* c = canvas->AddComponent<plat::Canvas>();
  c->scaleMode = plat::CanvasScaleMode::ScaleWithScreenSize;
  c->referenceResolution = {1920.f, 1080.f};
  for (int i = 0; i < 20; ++i) {
    auto* img = Widget(s, canvas, "Picture", {60.f + static_cast<float>(i % 10) * 90.f, -60.f - static_cast<float>(i / 10) * 90.f}, {80.f, 80.f})
                    ->AddComponent<plat::Image>();
    img->color = {0.2f, 0.2f + 0.03f * static_cast<float>(i), 0.8f, 0.9f};
    if (i % 2) {
      img->type = plat::ImageType::Filled;
      img->SetFillAmount(0.05f * static_cast<float>(i));
    }
  }
  for (int i = 0; i < 20; ++i) {
    auto* t = Widget(s, canvas, "Label", {1200.f, -40.f - static_cast<float>(i) * 44.f}, {600.f, 40.f})->AddComponent<plat::Text>();
    t->SetText(i % 2 ? "Oyuncu " + std::to_string(i) + ": <color=#FFD700>" + std::to_string(i * 150) + "</color>"
                     : "Takım " + std::to_string(i) + " — 你好");
    t->fontSize = 28;
    t->color = {1.f, 1.f, 1.f, 1.f};
  }
  for (int i = 0; i < 10; ++i) {
    plat::Object* b = Widget(s, canvas, "Button", {120.f + static_cast<float>(i) * 170.f, -1000.f}, {160.f, 60.f});
    b->AddComponent<plat::Image>()->color = {0.9f, 0.5f, 0.1f, 1.f};
    b->AddComponent<plat::Button>();
    plat::Object* cap = s.CreateObject("Caption", b);
    cap->AddComponent<plat::RectTransform>()->Stretch();
    auto* t = cap->AddComponent<plat::Text>();
    t->SetText("Düğme " + std::to_string(i));
    t->fontSize = 24;
    t->alignment = plat::TextAnchor::MiddleCenter;
  }
}

struct Fixture {
  std::unique_ptr<plat::desktop::Window> window;
  bool Open(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::InstallEngineModules();
    auto& e = plat::Engine::Get();
    e.Reset();
    plat::desktop::WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    o.audio = false;
    std::string err;
    window = plat::desktop::Window::Open(o, &err);
    if (!window) {
      state.SkipWithError(("no window: " + err).c_str());
      return false;
    }
    e.RegisterScene("DesktopBench", [](plat::Scene& s, std::string*) {
      BuildScene(s);
      return true;
    });
    e.LoadSceneNow("DesktopBench");
    for (int i = 0; i < 30; ++i) {  // past start-up, glyphs and textures cached
      window->Step(1.f / 30.f);
      window->Present();
    }
    return true;
  }
  ~Fixture() {
    plat::Engine::Get().Reset();
    window.reset();
  }
};

void BM_DesktopFrame(benchmark::State& state) {
  Fixture f;
  if (!f.Open(state)) return;
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    f.window->PumpEvents();
    f.window->Step(1.f / 30.f);
    f.window->Present();
    allocs += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["budget_ms"] = 1000.0 / 30.0;
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond);

// Drawing alone, the engine frame left out.
void BM_DesktopDrawOnly(benchmark::State& state) {
  Fixture f;
  if (!f.Open(state)) return;
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    f.window->Render();
    f.window->Present();
    allocs += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_DesktopDrawOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
