// Creature cost: 480 pooled creatures of the test families made from scenes/Yaratik.json on a
// 200 x 200 map, 80 of them switched on near a target that walks a circle, so they chase, attack,
// flee and re-decide every fifth frame with their agents, animators and overhead bars running.
// Per-iteration time is one steady frame of the whole scene; the counter is heap allocations per
// steady frame (the target is none).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/GameModule.h"
#include "game/creatures/YaratikAI.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Camera.h"

#include "AllocCounter.h"

namespace {

constexpr float kDt = 1.f / 30.f;
constexpr int kHavuz = 480;
constexpr int kAktif = 80;
const char* const kAileler[] = {"TestYakinci", "TestMenzilli", "TestAlevli", "TestKacici", "TestYerAltici"};

const char* kSahne = R"({
  "include": ["scenes/Yaratik.json"],
  "objects": [
    {"name": "navMesh", "components": [{"type": "NavMeshSurface", "fields": {"collect": "children", "agentRadius": 0.5}}],
     "children": [{"name": "Zemin", "position": [0, -0.5, 0], "scale": [200, 1, 200],
                   "components": [{"type": "NavMeshSource", "fields": {"kind": "walkable", "shape": "box"}}, {"type": "BoxCollider"}]}]},
    {"name": "Main Camera", "position": [0, 40, -40], "rotation": [45, 0, 0],
     "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 19}}]},
    {"name": "OyuncuKarakter", "tag": "Player", "position": [0, 0, 0]}
  ]
})";

std::vector<game::YaratikAI*> g_yaratiklar;
plat::Object* g_hedef = nullptr;

void SetUp() {
  plat::InstallEngineModules();
  plat::SetAssetsDir(ADA_BENCH_ASSETS_DIR);
  game::RegisterGameComponents(plat::ComponentRegistry::Get());
  auto& e = plat::Engine::Get();
  e.Reset();
  plat::Random::Seed(5);
  g_yaratiklar.clear();
  e.RegisterScene("BenchCreatures", [](plat::Scene& s, std::string* err) { return plat::LoadSceneFromJson(kSahne, s, err); });
  e.LoadSceneNow("BenchCreatures");
  plat::Scene& s = *e.activeScene();
  g_hedef = s.Find("OyuncuKarakter");
  plat::Object* kamera = s.Find("Main Camera");
  // The pool, made as the match makes it.
  for (int i = 0; i < kHavuz; ++i) {
    plat::Object* o = plat::Instantiate(s.FindTemplate(kAileler[i % 5]));
    auto* y = o->GetComponent<game::YaratikAI>();
    y->oyuncularList = {g_hedef};
    y->oyunModu = 1;
    y->kameraGO = kamera;
    y->kameraKomponent = kamera->GetComponent<plat::Camera>();
    y->HavuzStart();
    y->MeshleriGizle();
    y->meshlerGizli = false;
    o->SetActive(false);
    g_yaratiklar.push_back(y);
  }
  // The first ones spawned on a ring around the target, near it and seeing it.
  for (int i = 0; i < kAktif; ++i) {
    game::YaratikAI* y = g_yaratiklar[static_cast<std::size_t>(i)];
    const float a = 6.2831853f * static_cast<float>(i) / kAktif;
    y->transform().SetPosition({30.f * plat::Mathf::Cos(a), 0.f, 30.f * plat::Mathf::Sin(a)});
    y->object()->SetActive(true);
  }
  for (int i = 0; i < 3; ++i) e.Frame(kDt);
  for (int i = 0; i < kAktif; ++i) {
    game::YaratikAI* y = g_yaratiklar[static_cast<std::size_t>(i)];
    y->oyuncuYakinda = true;
    y->rakipGoruluyor = true;
    y->mod = "RakibeYaklas";
  }
}

void Step() {
  const float t = plat::Time::time * 0.3f;
  g_hedef->transform().SetPosition({12.f * plat::Mathf::Cos(t), 0.f, 12.f * plat::Mathf::Sin(t)});
  plat::Engine::Get().Frame(kDt);
}

void BM_CreatureFrame(benchmark::State& state) {
  SetUp();
  // Past the first approach, into the steady chase-attack-flee rhythm.
  for (int i = 0; i < 300; ++i) Step();
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    Step();
    allocs += bench::Allocations() - before;
    ++frames;
  }
  int saldiran = 0;
  for (int i = 0; i < kAktif; ++i) saldiran += g_yaratiklar[static_cast<std::size_t>(i)]->mod == "AtesEt" ? 1 : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["active"] = kAktif;
  state.counters["pooled"] = kHavuz;
  state.counters["attacking"] = saldiran;
  plat::Engine::Get().Reset();
}
BENCHMARK(BM_CreatureFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
