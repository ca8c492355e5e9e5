// The match's creation and its steady frames on the real island: a PvP "Ada" as the command line
// starts it (562 creatures, 4 chests, the equipment, tent, pickup and blood pools made in advance,
// the first 78 creatures and the first equipment placed), then frames with the scheduler and the
// loot clean-up running. BM_MatchCreation times one whole scene load (wall time, the creation is
// one call) and counts its heap allocations; BM_MatchFrame times one steady frame and counts the
// allocations per frame.
#include <chrono>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include <benchmark/benchmark.h>

#include "game/GameModule.h"
#include "game/MatchLaunch.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/data/Assets.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"

#include "AdaBench.h"
#include "AllocCounter.h"

namespace {

constexpr float kDt = 1.f / 30.f;

using bench::Hazirla;
using bench::MaciBaslat;
using bench::Temizle;

void BM_MatchCreation(benchmark::State& state) {
  if (!Hazirla()) {
    state.SkipWithError("no profile folder");
    return;
  }
  long allocs = 0;
  int64_t n = 0;
  int havuz = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const long once = bench::Allocations();
    if (!MaciBaslat()) {
      state.SkipWithError("the match did not start");
      break;
    }
    allocs += bench::Allocations() - once;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    ++n;
    if (plat::Object* o = plat::Engine::Get().activeScene()->Find("OyunYonetimi"))
      if (auto* m = o->GetComponent<game::OyunYonetimi>())
        havuz = static_cast<int>(m->yaratikHavuzu.size() + m->aktifYaratiklar.size());
  }
  if (n > 0) state.counters["allocs_per_creation"] = static_cast<double>(allocs) / static_cast<double>(n);
  state.counters["creatures"] = havuz;
  Temizle();
}
BENCHMARK(BM_MatchCreation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MatchFrame(benchmark::State& state) {
  if (!Hazirla() || !MaciBaslat()) {
    state.SkipWithError("the match did not start");
    return;
  }
  auto& e = plat::Engine::Get();
  // Past the start-up routines and the first clean-up cycles.
  for (int i = 0; i < 120; ++i) e.Frame(kDt);
  long allocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const long once = bench::Allocations();
    e.Frame(kDt);
    allocs += bench::Allocations() - once;
    ++frames;
  }
  if (frames > 0) state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  if (plat::Object* o = e.activeScene()->Find("OyunYonetimi"))
    if (auto* m = o->GetComponent<game::OyunYonetimi>()) {
      state.counters["active"] = static_cast<double>(m->aktifYaratiklar.size());
      state.counters["pooled"] = static_cast<double>(m->yaratikHavuzu.size());
      state.counters["ground_items"] = static_cast<double>(m->varolanDonanimlar.size());
    }
  Temizle();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
