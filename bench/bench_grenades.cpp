// Grenade cost: sixteen grenades of the fighter's template kept in flight over open ground (two
// line tests against Bullet each frame), bursting among three fighters of the fighter template in
// mode 1 with every effect of the damage entry (poison, slowing, freezing, knockback, critical
// hits), each burst thrown again at once. Per-iteration time is one steady frame of the whole
// scene; the counters are heap allocations per steady frame (the target is none) and bursts per
// second of game time, with the health the fighters lose per second.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/GameModule.h"
#include "game/fighters/ElBombasi.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/menu/ArayuzYonetim.h"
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
#include "platform/prefs/Prefs.h"

#include "AllocCounter.h"
#include "GameBench.h"

namespace {

constexpr float kDt = 1.f / 30.f;
constexpr int kBombaSayisi = 16;

const char* kSahne = R"({
  "include": ["scenes/Savasci.json"],
  "objects": [
    {"name": "Zemin", "position": [0, -0.5, 0], "scale": [100, 1, 100], "components": [{"type": "BoxCollider"}]},
    {"instance": "Savasci", "name": "DusmanKarakter1", "position": [0, 0, 2],
     "fields": {"KarakterKontrolcu": {"yapayZeka": true}}},
    {"instance": "Savasci", "name": "DusmanKarakter2", "position": [2, 0, -1],
     "fields": {"KarakterKontrolcu": {"yapayZeka": true}}},
    {"instance": "Savasci", "name": "DusmanKarakter3", "position": [-2, 0, -1],
     "fields": {"KarakterKontrolcu": {"yapayZeka": true}}}
  ]
})";

std::vector<game::ElBombasi*> g_bombalar;
std::vector<plat::Object*> g_savascilar;
std::filesystem::path g_klasor;
int g_atis = 0;
double g_alinan = 0.;

void At(game::ElBombasi* b) {
  const float a = 6.2831853f * static_cast<float>(g_atis++ % 24) / 24.f;
  const plat::Vector3 bas(12.f * plat::Mathf::Cos(a), 1.2f, 12.f * plat::Mathf::Sin(a));
  b->transform().SetPosition(bas);
  b->baslangicNoktasi = bas;
  b->Target = plat::Vector3(plat::Random::Range(-1.f, 1.f), 0.2f, plat::Random::Range(-1.f, 1.f));
  b->object()->SetActive(true);
  b->SimulasyonuBaslat();
}

void SetUp() {
  g_klasor = bench::OyunMotoruKur();
  auto& e = plat::Engine::Get();
  plat::Random::Seed(3);
  game::ArayuzYonetim::oyunModu = 1;
  g_bombalar.clear();
  g_savascilar.clear();
  g_alinan = 0.;
  e.RegisterScene("BenchGrenades", [](plat::Scene& s, std::string* err) { return plat::LoadSceneFromJson(kSahne, s, err); });
  e.LoadSceneNow("BenchGrenades");
  plat::Scene& s = *e.activeScene();
  for (const char* isim : {"DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"}) {
    plat::Object* o = s.Find(isim);
    auto* k = o->GetComponent<game::KarakterKontrolcu>();
    k->maxSaglik = 1e6f;
    k->BaslangicAyarlari();
    k->yurumeHizKatsayisi = k->orijinalYurumeHizKatsayisi = 1.f;
    g_savascilar.push_back(o);
  }
  for (int i = 0; i < kBombaSayisi; ++i) {
    plat::Object* o = plat::Instantiate(s.FindTemplate("bombaOrnek"));
    o->SetActive(false);
    auto* b = o->GetComponent<game::ElBombasi>();
    b->efekt = plat::Instantiate(b->efektOrnek);
    b->efekt->SetActive(false);
    for (std::size_t j = 0; j < 3; ++j) b->dusmanlar[j] = g_savascilar[j];
    b->bombaHasar = 30.f;
    b->etkiYaricapi = 7.f;
    b->itmeGucu = 0.9f;
    b->yavaslatmaMiktari = 0.2f;
    b->kritikSansi = 20.f;
    b->dondurmaSansi = 0.3f;
    b->zehirMiktari = 1.f;
    b->menzil = 40.f;
    g_bombalar.push_back(b);
  }
}

// The fighters start each frame at full health where they first stood (knockbacks would soon
// push them out of reach), so none dies and every hit counts.
void Step() {
  for (game::ElBombasi* b : g_bombalar)
    if (!b->object()->activeSelf()) At(b);
  const plat::Vector3 yerler[3] = {{0.f, 0.f, 2.f}, {2.f, 0.f, -1.f}, {-2.f, 0.f, -1.f}};
  for (std::size_t i = 0; i < g_savascilar.size(); ++i) {
    g_savascilar[i]->transform().SetPosition(yerler[i]);
    g_savascilar[i]->GetComponent<game::KarakterKontrolcu>()->saglik = 1e6f;
  }
  plat::Engine::Get().Frame(kDt);
  for (plat::Object* o : g_savascilar) g_alinan += 1e6 - o->GetComponent<game::KarakterKontrolcu>()->saglik;
}

void BM_GrenadeFrame(benchmark::State& state) {
  SetUp();
  // Every grenade has burst a few times: the routines, materials and lists have their sizes.
  for (int i = 0; i < 300; ++i) Step();
  long allocs = 0;
  int64_t frames = 0;
  const int atisOnce = g_atis;
  for (auto _ : state) {
    const long before = bench::Allocations();
    Step();
    allocs += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["bursts_per_s"] = static_cast<double>(g_atis - atisOnce) / (static_cast<double>(frames) * kDt);
  state.counters["grenades"] = kBombaSayisi;
  // The blasts reach the fighters: health taken per second of game time, over the three.
  state.counters["damage_per_s"] = g_alinan / ((static_cast<double>(frames) + 300.) * kDt);
  plat::Engine::Get().Reset();
  std::error_code ec;
  std::filesystem::remove_all(g_klasor, ec);
}
BENCHMARK(BM_GrenadeFrame)->Unit(benchmark::kMicrosecond);


}  // namespace

BENCHMARK_MAIN();
