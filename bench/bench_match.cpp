// A whole PvP match headless: "Ada" in mode 1 as the command line starts it (fixed seed, no
// player input), then 190 seconds of game time at 30 frames per second, to its time-up. Reports
// the match's creation time, the wall time of the 190 seconds and the speed-up over real time, the
// heap allocations per steady frame (from the fifth second to the 185th: the start-up routines and
// the end screen are outside it) and the process's peak resident memory. Reported, not asserted.
#include <sys/resource.h>

#include <algorithm>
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
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"

#include "AllocCounter.h"
#include "GameBench.h"

namespace {

constexpr float kDt = 1.f / 30.f;
constexpr int kMacSaniyesi = 190;
constexpr int kKareSayisi = kMacSaniyesi * 30;
constexpr int kSabitIlk = 5 * 30;      // steady frames from here ...
constexpr int kSabitSon = 185 * 30;    // ... to here

double TepeBellekMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void BM_WholeMatch(benchmark::State& state) {
  auto& e = plat::Engine::Get();
  double olusturmaMs = 0, duvarS = 0, sabitAyirma = 0, enCokAyirma = 0, ayiranKare = 0;
  bool bitti = false;
  for (auto _ : state) {
    // A new profile each time, in a folder of its own.
    const std::filesystem::path veri = bench::OyunMotoruKur();
    if (veri.empty()) {
      state.SkipWithError("no profile folder");
      return;
    }
    plat::UseSceneFiles();
    // Posts go to a refused local port; the run counts as online.
    plat::Settings::Set("web-host", "http://127.0.0.1:9");
    plat::net::SetReachabilityOverride(plat::net::Reach::Reachable);
    std::string hata;
    plat::Random::Seed(1);
    game::MatchLaunch l;
    l.mode = 1;
    std::string sahne;
    const auto t0 = std::chrono::steady_clock::now();
    if (!game::PrepareMatchLaunch(l, sahne, hata) || !e.LoadSceneNow(sahne, &hata)) {
      state.SkipWithError(hata.c_str());
      return;
    }
    const auto t1 = std::chrono::steady_clock::now();
    long ayirma = 0;
    long enCok = 0;
    int ayiran = 0;
    for (int kare = 0; kare < kKareSayisi; ++kare) {
      const long once = bench::Allocations();
      e.Frame(kDt);
      const long bu = bench::Allocations() - once;
      if (kare >= kSabitIlk && kare < kSabitSon) {
        ayirma += bu;
        enCok = std::max(enCok, bu);
        if (bu > 0) ++ayiran;
      }
    }
    const auto t2 = std::chrono::steady_clock::now();
    olusturmaMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    duvarS = std::chrono::duration<double>(t2 - t1).count();
    sabitAyirma = static_cast<double>(ayirma) / static_cast<double>(kSabitSon - kSabitIlk);
    enCokAyirma = static_cast<double>(enCok);
    ayiranKare = ayiran;
    if (plat::Object* o = e.activeScene() ? e.activeScene()->Find("OyunYonetimi") : nullptr)
      if (auto* m = o->GetComponent<game::OyunYonetimi>()) bitti = m->oyunBitti;
    state.SetIterationTime(duvarS);
    e.Reset();
    std::error_code ec;
    std::filesystem::remove_all(veri, ec);
  }
  state.counters["creation_ms"] = olusturmaMs;
  state.counters["wall_s"] = duvarS;
  state.counters["speedup"] = duvarS > 0 ? kMacSaniyesi / duvarS : 0;
  state.counters["allocs_per_steady_frame"] = sabitAyirma;
  state.counters["max_allocs_in_a_frame"] = enCokAyirma;
  state.counters["frames_that_allocate"] = ayiranKare;
  state.counters["peak_rss_mb"] = TepeBellekMB();
  state.counters["ended"] = bitti ? 1 : 0;
}
BENCHMARK(BM_WholeMatch)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
