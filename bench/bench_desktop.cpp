// The window's cost per frame at 1280 x 720 in an offscreen window, timed up to the point the
// picture is complete (the driver is waited for), as p50 and p99 over a few hundred frames, with
// the process's resident memory before and after them:
// - the menu frame: 100 lit shapes (some spinning), a few particle emitters, trails and an arc,
//   and a screen canvas of 50 widgets (pictures, radial fills, labels, buttons with captions);
// - the match frame: an island of ground, rocks and trees, 4 fighters and 70 creatures built of
//   primitives, 80 bullets in flight, particle emitters, 74 overhead bars (world canvases with a
//   health fill and a name) and the HUD (stick, buttons, ranking boxes, clock).
// - the real menu "Arayuz" and the real island "Ada" (mode 1, seed fixed, five seconds in, with
//   the creatures and rivals out), each booted as the command line boots it on a fresh profile.
// Also the cost of drawing alone, the part of a frame spent before the driver has it all, the
// process's CPU time per frame and heap allocations per steady frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/EngineModules.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/HeapTrim.h"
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

#include "AdaBench.h"
#include "AllocCounter.h"
#include "SavasciFiguru.h"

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


// A bullet crossing the island and starting over.
class Fly : public plat::Component {
  PLAT_COMPONENT(Fly)
 public:
  glm::vec3 from{0.f}, to{0.f};
  float phase = 0.f;
  void Update() override {
    const float t = std::fmod(plat::Time::time * 0.7f + phase, 1.f);
    transform().SetPosition(from + (to - from) * t);
  }
};

// A creature walking in a circle.
class Roam : public plat::Component {
  PLAT_COMPONENT(Roam)
 public:
  glm::vec3 centre{0.f};
  float radius = 2.f, phase = 0.f;
  void Update() override {
    const float t = plat::Time::time * 0.5f + phase;
    transform().SetPosition(centre + glm::vec3(std::cos(t) * radius, 0.f, std::sin(t) * radius));
    transform().SetEulerAngles({0.f, -t * 57.29578f, 0.f});
  }
};

plat::MeshRenderer* Part(plat::Scene& s, plat::Object* parent, const char* shape, glm::vec3 pos, glm::vec3 scale,
                         glm::vec4 color) {
  plat::Object* o = s.CreateObject(shape, parent);
  o->transform().SetLocalPosition(pos);
  o->transform().SetLocalScale(scale);
  auto* r = o->AddComponent<plat::MeshRenderer>();
  r->shape = shape;
  r->color = color;
  return r;
}

// An overhead bar: a small world canvas above `owner` with a background, a health fill and a name.
void OverheadBar(plat::Scene& s, plat::Object* owner, const std::string& name, float height) {
  plat::Object* bar = s.CreateObject("Bar", owner);
  bar->AddComponent<plat::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {160.f, 40.f}, {0.f, 0.f});
  bar->transform().SetLocalPosition({0.f, height, 0.f});
  bar->transform().SetLocalScale(glm::vec3(0.01f));
  bar->AddComponent<plat::Canvas>()->renderMode = plat::RenderMode::WorldSpace;
  plat::Object* back = s.CreateObject("Back", bar);
  back->AddComponent<plat::RectTransform>()->Stretch();
  back->AddComponent<plat::Image>()->color = {0.f, 0.f, 0.f, 0.6f};
  plat::Object* fill = s.CreateObject("Fill", bar);
  fill->AddComponent<plat::RectTransform>()->Stretch();
  auto* img = fill->AddComponent<plat::Image>();
  img->color = {0.2f, 0.9f, 0.2f, 1.f};
  img->type = plat::ImageType::Filled;
  img->fillMethod = plat::FillMethod::Horizontal;
  img->SetFillAmount(0.75f);
  plat::Object* label = s.CreateObject("Name", bar);
  label->AddComponent<plat::RectTransform>()->Place({0.5f, 1.f}, {0.5f, 1.f}, {300.f, 40.f}, {0.f, 30.f});
  auto* t = label->AddComponent<plat::Text>();
  t->SetText(name);
  t->fontSize = 28;
  t->alignment = plat::TextAnchor::MiddleCenter;
}

void BuildMatch(plat::Scene& s) {
  plat::Object* cam = s.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0.f, 22.f, -18.f});
  cam->transform().LookAt({0.f, 0.f, 2.f});
  auto* camera = cam->AddComponent<plat::Camera>();
  camera->backgroundColor = {0.35f, 0.6f, 0.85f, 1.f};
  plat::Object* sun = s.CreateObject("Sun");
  sun->transform().SetEulerAngles({50.f, 30.f, 0.f});
  sun->AddComponent<plat::Light>();
  // The island: sea, sand, grass, then rocks and trees over all of it (most outside the view).
  Part(s, nullptr, "plane", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}, {0.1f, 0.35f, 0.6f, 1.f});
  Part(s, nullptr, "cylinder", {0.f, -0.9f, 0.f}, {150.f, 0.5f, 150.f}, {0.85f, 0.8f, 0.55f, 1.f});
  Part(s, nullptr, "cylinder", {0.f, -0.8f, 0.f}, {130.f, 0.5f, 130.f}, {0.35f, 0.6f, 0.3f, 1.f});
  for (int i = 0; i < 160; ++i) {
    const float a = static_cast<float>(i) * 2.3999f, r = 6.f + static_cast<float>(i % 40) * 1.4f;
    const glm::vec3 p(std::cos(a) * r, 0.f, std::sin(a) * r);
    if (i % 2) {
      Part(s, nullptr, "box", p + glm::vec3(0.f, 0.4f, 0.f), {1.2f, 0.8f, 1.f}, {0.5f, 0.5f, 0.52f, 1.f});
    } else {
      plat::Object* tree = s.CreateObject("Tree");
      tree->transform().SetPosition(p);
      Part(s, tree, "cylinder", {0.f, 1.f, 0.f}, {0.4f, 1.f, 0.4f}, {0.45f, 0.3f, 0.15f, 1.f});
      Part(s, tree, "sphere", {0.f, 2.6f, 0.f}, {2.f, 2.f, 2.f}, {0.2f, 0.5f, 0.2f, 1.f});
    }
  }
  // Fighters: the game's figure of parts walking in small circles, a gun in hand; a bar with the
  // nickname.
  static const char* kNames[] = {"Oyuncu", "Kartal", "Şimşek", "龍王"};
  for (int i = 0; i < 4; ++i) {
    plat::Object* f = s.CreateObject("Savasci");
    auto* yuru = f->AddComponent<Roam>();
    yuru->centre = {static_cast<float>(i) * 3.f - 4.5f, 0.f, 1.f};
    yuru->radius = 0.8f;
    yuru->phase = static_cast<float>(i);
    const glm::vec4 tint{0.3f + 0.2f * static_cast<float>(i), 0.4f, 0.9f - 0.2f * static_cast<float>(i), 1.f};
    bench::SavasciFiguru(s, f, tint, {0.95f - 0.15f * static_cast<float>(i % 3), 0.8f - 0.15f * static_cast<float>(i % 3),
                                      0.65f - 0.12f * static_cast<float>(i % 3), 1.f});
    OverheadBar(s, f, kNames[i], 2.6f);
    plat::Object* fx = s.CreateObject("Glow", f);
    fx->AddComponent<plat::ParticleSystem>()->startLifetime = 1.f;
  }
  // Creatures on circles around the fighters, each with its bar.
  for (int i = 0; i < 70; ++i) {
    plat::Object* c = s.CreateObject("Yaratik");
    auto* roam = c->AddComponent<Roam>();
    roam->centre = {static_cast<float>(i % 10) * 3.2f - 14.4f, 0.f, static_cast<float>(i / 10) * 3.f - 6.f};
    roam->radius = 0.8f + 0.1f * static_cast<float>(i % 5);
    roam->phase = static_cast<float>(i);
    const glm::vec4 skin{0.6f + 0.05f * static_cast<float>(i % 7), 0.3f, 0.2f + 0.1f * static_cast<float>(i % 3), 1.f};
    const glm::vec4 accent{0.3f, 0.2f + 0.1f * static_cast<float>(i % 4), 0.5f, 1.f};
    // Nine parts, as the game's creature figures have (8.5 on average, at most 10, their limbs and
    // small parts boxes): body, head, arms, legs, two horns and an eye.
    Part(s, c, "capsule", {0.f, 0.55f, 0.f}, {0.35f, 0.21f, 0.25f}, skin);
    Part(s, c, "sphere", {0.f, 0.86f, 0.03f}, {0.26f, 0.26f, 0.26f}, skin);
    for (float x : {-1.f, 1.f}) {
      Part(s, c, "box", {0.24f * x, 0.5f, 0.03f}, {0.09f, 0.17f, 0.09f}, skin);
      Part(s, c, "box", {0.1f * x, 0.17f, 0.f}, {0.11f, 0.17f, 0.12f}, accent);
      Part(s, c, "box", {0.09f * x, 1.0f, 0.03f}, {0.04f, 0.08f, 0.04f}, accent);
    }
    Part(s, c, "sphere", {0.f, 0.88f, 0.14f}, {0.12f, 0.12f, 0.08f}, {0.93f, 0.9f, 0.82f, 1.f});
    if (i < 70) OverheadBar(s, c, "Yaratık " + std::to_string(i % 12), 1.5f);
  }
  // Bullets.
  for (int i = 0; i < 80; ++i) {
    plat::Object* b = Part(s, nullptr, "sphere", {0.f, 0.f, 0.f}, glm::vec3(0.15f), {1.f, 0.9f, 0.3f, 1.f})->object();
    auto* fly = b->AddComponent<Fly>();
    fly->from = {static_cast<float>(i % 4) * 3.f - 4.5f, 1.1f, 1.f};
    fly->to = fly->from + glm::vec3(std::cos(static_cast<float>(i)) * 12.f, 0.f, std::sin(static_cast<float>(i)) * 12.f);
    fly->phase = static_cast<float>(i) * 0.0125f;
  }
  for (int i = 0; i < 8; ++i) {
    plat::Object* fx = s.CreateObject("Hit");
    fx->transform().SetPosition({static_cast<float>(i) * 3.f - 10.f, 0.3f, 4.f});
    fx->AddComponent<plat::ParticleSystem>()->startLifetime = 2.f;
  }
  // The HUD.
  plat::Object* canvas = s.CreateObject("Canvas");
  canvas->AddComponent<plat::RectTransform>();
  auto* c = canvas->AddComponent<plat::Canvas>();
  c->scaleMode = plat::CanvasScaleMode::ScaleWithScreenSize;
  c->referenceResolution = {1920.f, 1080.f};
  auto circle = [&](const char* name, glm::vec2 pos, float size, glm::vec4 color) {
    plat::Object* o = Widget(s, canvas, name, pos, {size, size});
    auto* img = o->AddComponent<plat::Image>();
    img->color = color;
    img->type = plat::ImageType::Filled;
    img->fillMethod = plat::FillMethod::Radial360;
    img->SetFillAmount(1.f);
    return o;
  };
  circle("Joystick", {220.f, -860.f}, 300.f, {1.f, 1.f, 1.f, 0.3f});
  circle("Handle", {220.f, -860.f}, 120.f, {1.f, 1.f, 1.f, 0.7f});
  circle("Fire", {1700.f, -860.f}, 220.f, {0.9f, 0.2f, 0.2f, 0.8f})->AddComponent<plat::Button>();
  for (int i = 0; i < 3; ++i) {
    plat::Object* ability = circle("Ability", {1420.f + static_cast<float>(i) * 130.f, -1000.f}, 110.f, {0.3f, 0.5f, 1.f, 0.8f});
    ability->AddComponent<plat::Button>();
    circle("Cooldown", {1420.f + static_cast<float>(i) * 130.f, -1000.f}, 110.f, {0.f, 0.f, 0.f, 0.5f})
        ->GetComponent<plat::Image>()
        ->SetFillAmount(0.3f * static_cast<float>(i + 1));
  }
  for (int i = 0; i < 4; ++i) {
    plat::Object* box = Widget(s, canvas, "Rank", {1500.f, -60.f - static_cast<float>(i) * 70.f}, {400.f, 60.f});
    box->AddComponent<plat::Image>()->color = {0.f, 0.f, 0.f, 0.5f};
    plat::Object* cap = s.CreateObject("Caption", box);
    cap->AddComponent<plat::RectTransform>()->Stretch();
    auto* t = cap->AddComponent<plat::Text>();
    t->SetText(std::to_string(i + 1) + ". " + kNames[i] + "  <color=#FFD700>" + std::to_string(1200 - i * 150) + "</color>");
    t->fontSize = 30;
  }
  auto* clock = Widget(s, canvas, "Clock", {960.f, -50.f}, {300.f, 70.f})->AddComponent<plat::Text>();
  clock->SetText("02:45");
  clock->fontSize = 48;
  clock->alignment = plat::TextAnchor::MiddleCenter;
  for (int i = 0; i < 3; ++i) {
    auto* t = Widget(s, canvas, "Ammo", {1420.f + static_cast<float>(i) * 130.f, -900.f}, {120.f, 40.f})->AddComponent<plat::Text>();
    t->SetText(std::to_string(30 - i * 7));
    t->fontSize = 28;
    t->alignment = plat::TextAnchor::MiddleCenter;
  }
}

// A scene of the game itself, as the command line starts it.
enum class GameScene { None, Menu, Match };

struct Fixture {
  std::unique_ptr<plat::desktop::Window> window;
  bool gameData = false;
  bool Open(benchmark::State& state, const char* name, void (*build)(plat::Scene&), GameScene game = GameScene::None) {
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
    int warmUp = 30;  // past start-up, glyphs and textures cached
    if (game == GameScene::None) {
      e.RegisterScene(name, [build](plat::Scene& s, std::string*) {
        build(s);
        return true;
      });
      e.LoadSceneNow(name);
    } else {
      gameData = bench::Hazirla();
      const bool loaded = gameData && (game == GameScene::Match ? bench::MaciBaslat() : e.LoadSceneNow("Arayuz", &err));
      if (!loaded) {
        state.SkipWithError(("the game scene did not load: " + err).c_str());
        return false;
      }
      // The match five seconds in: the first creatures and the rivals are out and about.
      if (game == GameScene::Match) warmUp = 150;
    }
    for (int i = 0; i < warmUp; ++i) {
      window->PumpEvents();
      window->Step(1.f / 30.f);
      window->Present();
    }
    window->Finish();
    return true;
  }
  ~Fixture() {
    if (gameData) bench::Temizle();
    plat::Engine::Get().Reset();
    window.reset();
  }
};

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1;
  return v[std::min(i, v.size() - 1)];
}

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// CPU time of the whole process (the driver's rasterising threads included), in seconds: the
// work a frame costs, which, unlike its wall time, holds still when other programs share the machine.
double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// CPU time of the calling thread alone, in seconds: what the engine frame and the driver's
// vertex work cost on the main thread, which a loaded machine stretches far less than wall time.
double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Frames timed until the driver has finished them; `engine` adds the engine frame to the drawing.
void TimeFrames(benchmark::State& state, const char* name, void (*build)(plat::Scene&), bool engine,
                GameScene game = GameScene::None) {
  Fixture f;
  if (!f.Open(state, name, build, game)) return;
  // Resident memory as the window's main loop keeps it: the heap's free pages handed back first.
  plat::desktop::HeapTrimmer::TrimNow();
  const std::size_t rssStart = plat::desktop::ResidentMemoryBytes();
  std::vector<double> ms, submitMs, submitCpuMs;
  ms.reserve(static_cast<std::size_t>(state.max_iterations));
  submitMs.reserve(static_cast<std::size_t>(state.max_iterations));
  submitCpuMs.reserve(static_cast<std::size_t>(state.max_iterations));
  long allocs = 0;
  const double cpuStart = ProcessCpuSeconds();
  for (auto _ : state) {
    const long before = bench::Allocations();
    const auto t0 = std::chrono::steady_clock::now();
    const double threadCpu0 = ThreadCpuSeconds();
    if (engine) {
      f.window->PumpEvents();
      f.window->Step(1.f / 30.f);
    } else {
      f.window->Render();
    }
    const auto submitted = std::chrono::steady_clock::now();
    submitCpuMs.push_back((ThreadCpuSeconds() - threadCpu0) * 1000.0);
    f.window->Finish();
    const auto t1 = std::chrono::steady_clock::now();
    submitMs.push_back(std::chrono::duration<double>(submitted - t0).count() * 1000.0);
    f.window->Present();
    allocs += bench::Allocations() - before;
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1000.0);
  }
  const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
  plat::desktop::HeapTrimmer::TrimNow();
  const std::size_t rssEnd = plat::desktop::ResidentMemoryBytes();
  state.counters["p50_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  // Until the frame is handed to the driver (engine frame, vertices, binning), the rest being
  // the driver's pixels.
  state.counters["submit_p50_ms"] = Percentile(submitMs, 0.5);
  // The same part of the frame as the main thread's CPU time.
  state.counters["submit_cpu_p50_ms"] = Percentile(submitCpuMs, 0.5);
  state.counters["rss_start_MB"] = Megabytes(rssStart);
  state.counters["rss_end_MB"] = Megabytes(rssEnd);
  state.counters["cpu_ms_per_frame"] = cpuSeconds * 1000.0 / static_cast<double>(std::max<std::size_t>(ms.size(), 1));
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(std::max<std::size_t>(ms.size(), 1));
}

constexpr int kFrames = 400;

void BM_DesktopMenuFrame(benchmark::State& state) { TimeFrames(state, "DesktopBench", BuildScene, true); }
BENCHMARK(BM_DesktopMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrames);

void BM_DesktopMatchFrame(benchmark::State& state) { TimeFrames(state, "DesktopMatch", BuildMatch, true); }
BENCHMARK(BM_DesktopMatchFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrames);

// Drawing alone, the engine frame left out.
void BM_DesktopMatchDrawOnly(benchmark::State& state) { TimeFrames(state, "DesktopMatch", BuildMatch, false); }
BENCHMARK(BM_DesktopMatchDrawOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrames);

// The game's own scenes: the menu on a fresh profile and the island match.
void BM_DesktopArayuzFrame(benchmark::State& state) { TimeFrames(state, "Arayuz", nullptr, true, GameScene::Menu); }
BENCHMARK(BM_DesktopArayuzFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrames);

void BM_DesktopAdaFrame(benchmark::State& state) { TimeFrames(state, "Ada", nullptr, true, GameScene::Match); }
BENCHMARK(BM_DesktopAdaFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
