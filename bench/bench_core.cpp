// The engine's own per-frame cost: a pool of 600 sleeping objects and 100 busy components, each
// running a routine; and 100 components that each start a short routine every frame, which ends
// the next (knock-backs, status effects). Reports time per frame and heap allocations per steady
// frame.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/EngineModules.h"
#include "platform/routine/Routine.h"

#include "AllocCounter.h"

namespace {

class Busy : public plat::Component {
  PLAT_COMPONENT(Busy)
 public:
  float acc = 0;
  void Update() override { acc += plat::Time::deltaTime; }
  void FixedUpdate() override { acc *= 0.999f; }
  plat::Routine Tick() {
    for (;;) co_await plat::WaitForSeconds(0.3f);
  }
  void Start() override { StartRoutine(Tick()); }
};

// Starts a routine every frame that waits a frame and ends: one start and one end per frame.
class Hitter : public plat::Component {
  PLAT_COMPONENT(Hitter)
 public:
  int hits = 0;
  plat::Routine KnockBack(float strength) {
    transform().Translate({0.f, 0.f, strength}, true);
    co_await plat::NextFrame();
    transform().Translate({0.f, 0.f, -strength}, true);
    ++hits;
  }
  void Update() override { StartRoutine(KnockBack(0.1f)); }
};

void SetUpScene() {
  plat::InstallEngineModules();
  auto& e = plat::Engine::Get();
  e.Reset();
  e.RegisterScene("Bench", [](plat::Scene& s, std::string*) {
    auto* pool = s.CreateObject("Pool");
    for (int i = 0; i < 600; ++i) {
      auto* o = s.CreateObject("Pooled", pool);
      o->AddComponent<Busy>();
      o->SetActive(false);
    }
    for (int i = 0; i < 100; ++i) s.CreateObject("Active")->AddComponent<Busy>();
    return true;
  });
  e.LoadSceneNow("Bench");
  for (int i = 0; i < 60; ++i) e.Frame(1.f / 30.f);  // past start-up and the first routine steps
}

// One timed frame per iteration; heap allocations per frame land in a counter.
void RunFramesCountingAllocations(benchmark::State& state) {
  auto& e = plat::Engine::Get();
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    long before = bench::Allocations();
    e.Frame(1.f / 30.f);
    allocs += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(std::max<int64_t>(frames, 1));
}

void BM_FramePooledScene(benchmark::State& state) {
  SetUpScene();
  auto& e = plat::Engine::Get();
  RunFramesCountingAllocations(state);
  state.counters["target_us"] = 50;
  e.Reset();
}
BENCHMARK(BM_FramePooledScene)->Unit(benchmark::kMicrosecond);

void BM_FrameRoutineChurn(benchmark::State& state) {
  plat::InstallEngineModules();
  auto& e = plat::Engine::Get();
  e.Reset();
  e.RegisterScene("BenchChurn", [](plat::Scene& s, std::string*) {
    for (int i = 0; i < 100; ++i) s.CreateObject("Hitter")->AddComponent<Hitter>();
    return true;
  });
  e.LoadSceneNow("BenchChurn");
  for (int i = 0; i < 60; ++i) e.Frame(1.f / 30.f);  // the frame pool and lists reach their size
  RunFramesCountingAllocations(state);
  state.counters["routines_per_frame"] = 100;
  state.counters["target_allocs"] = 0;
  e.Reset();
}
BENCHMARK(BM_FrameRoutineChurn)->Unit(benchmark::kMicrosecond);

// A tag search in a scene of 600 pooled objects, 100 busy ones and 40 tagged markers: the cost
// of one FindGameObjectsWithTag, served from the tag index.
void BM_FindAllWithTag(benchmark::State& state) {
  SetUpScene();
  auto* s = plat::Engine::Get().activeScene();
  for (int i = 0; i < 40; ++i) s->CreateObject("Marker")->SetTag("WanderPoint");
  std::vector<plat::Object*> found;
  found.reserve(64);
  for (auto _ : state) {
    found.clear();
    plat::FindGameObjectsWithTag("WanderPoint", found);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found"] = static_cast<double>(found.size());
  plat::Engine::Get().Reset();
}
BENCHMARK(BM_FindAllWithTag)->Unit(benchmark::kNanosecond);

void BM_InstantiateTemplate(benchmark::State& state) {
  plat::InstallEngineModules();
  auto& e = plat::Engine::Get();
  e.Reset();
  plat::Object* tmpl = nullptr;
  e.RegisterScene("Bench2", [&](plat::Scene& s, std::string*) {
    tmpl = s.CreateTemplate("Bullet");
    tmpl->AddComponent<Busy>();
    s.CreateTemplate("Trail", tmpl)->AddComponent<Busy>();
    return true;
  });
  e.LoadSceneNow("Bench2");
  for (auto _ : state) {
    plat::Object* o = plat::Instantiate(tmpl);
    benchmark::DoNotOptimize(o);
    plat::Destroy(o);
    e.Frame(1.f / 30.f);
  }
  e.Reset();
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
