// The rivals' move decision on the real island: a PvP "Ada" as the command line starts it, run
// for four seconds so the creatures, the equipment and the pickups are out, then each iteration
// has the three rivals decide once more where they stand (the enemy judgement, the loot list over
// the pickups and the ground equipment, the creature scan over what they may shoot, the spot that
// sees the target and the walk on the navigation mesh). The counters are heap allocations per
// decision and the moves the decisions ended on.
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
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
#include "game/fighters/KarakterKontrolcu.h"

namespace {

constexpr float kDt = 1.f / 30.f;

using bench::Hazirla;
using bench::MaciBaslat;
using bench::Temizle;

void BM_RivalDecision(benchmark::State& state) {
  if (!Hazirla() || !MaciBaslat()) {
    state.SkipWithError("the match did not start");
    return;
  }
  auto& e = plat::Engine::Get();
  for (int i = 0; i < 120; ++i) e.Frame(kDt);
  plat::Scene& s = *e.activeScene();
  std::vector<game::KarakterKontrolcu*> rakipler;
  for (const char* isim : {"DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"})
    if (plat::Object* o = s.Find(isim))
      if (auto* k = o->GetComponent<game::KarakterKontrolcu>()) rakipler.push_back(k);
  if (rakipler.empty()) {
    state.SkipWithError("no rivals");
    Temizle();
    return;
  }
  // Each rival's lists have reached their sizes.
  for (auto* k : rakipler) k->YapayZekaHareketKarari();
  std::array<int, 6> once{};
  for (auto* k : rakipler)
    for (std::size_t i = 0; i < once.size(); ++i) once[i] += k->kararlar[i];
  long allocs = 0;
  int64_t kararlar = 0;
  for (auto _ : state) {
    const long bas = bench::Allocations();
    for (auto* k : rakipler) {
      k->hareketKarariBeklet = false;
      k->YapayZekaHareketKarari();
    }
    allocs += bench::Allocations() - bas;
    kararlar += static_cast<int64_t>(rakipler.size());
  }
  state.counters["allocs_per_decision"] = static_cast<double>(allocs) / static_cast<double>(kararlar);
  std::array<int, 6> son{};
  for (auto* k : rakipler)
    for (std::size_t i = 0; i < son.size(); ++i) son[i] += k->kararlar[i];
  for (std::size_t i = 0; i < son.size(); ++i) {
    const std::string ad = game::KarakterKontrolcu::kYZModlar[i];
    state.counters[ad.empty() ? "none" : ad] = static_cast<double>(son[i] - once[i]);
  }
  Temizle();
}
BENCHMARK(BM_RivalDecision)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
