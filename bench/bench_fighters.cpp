// Firing cost: four fighters of the fighter template in mode 1 (the player and three rivals, one at
// each corner of a 24 m square) hold fire at the next one round with double-bullet shotguns at
// three times the usual rate, so each keeps its whole pellet pool of 20 in flight (about 80
// bullets), with the rivals' line-of-sight rays, the animator's shot events, pooled bullets moved
// every frame and their Bullet triggers, hits through the damage entry and impact effects. The
// fighters start each frame at full health with full magazines where they first stood. Per-
// iteration time is one steady frame of the whole scene; the counters are heap allocations per
// steady frame (the target is none), bullets in flight, bullets launched and hits per second.
// Bullet's broadphase tree makes a node each time a moving trigger goes back into it: the engine's
// Bullet allocator (platform/physics/BulletAllocator) hands out freed nodes again, so it costs nothing.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/GameModule.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/MermiDavranis.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/data/Assets.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"

#include "AllocCounter.h"
#include "GameBench.h"

namespace {

constexpr float kDt = 1.f / 30.f;
constexpr const char* kIsimler[4] = {"OyuncuKarakter", "DusmanKarakter1", "DusmanKarakter2", "DusmanKarakter3"};
const plat::Vector3 kYerler[4] = {{-12.f, 0.f, -12.f}, {12.f, 0.f, -12.f}, {12.f, 0.f, 12.f}, {-12.f, 0.f, 12.f}};

const char* kSahne = R"({
  "include": ["scenes/Savasci.json"],
  "objects": [
    {"name": "Zemin", "position": [0, -0.5, 0], "scale": [100, 1, 100], "components": [{"type": "BoxCollider"}]},
    {"instance": "Savasci", "name": "OyuncuKarakter", "position": [-12, 0, -12],
     "fields": {"KarakterKontrolcu": {"gercekOyuncu": true}}},
    {"instance": "Savasci", "name": "DusmanKarakter1", "position": [12, 0, -12],
     "fields": {"KarakterKontrolcu": {"yapayZeka": true}}},
    {"instance": "Savasci", "name": "DusmanKarakter2", "position": [12, 0, 12],
     "fields": {"KarakterKontrolcu": {"yapayZeka": true}}},
    {"instance": "Savasci", "name": "DusmanKarakter3", "position": [-12, 0, 12],
     "fields": {"KarakterKontrolcu": {"yapayZeka": true}}}
  ]
})";

std::vector<game::KarakterKontrolcu*> g_savascilar;
std::filesystem::path g_klasor;
double g_isabet = 0.;

void SetUp() {
  g_klasor = bench::OyunMotoruKur();
  auto& e = plat::Engine::Get();
  plat::Random::Seed(3);
  game::ArayuzYonetim::oyunModu = 1;
  g_savascilar.clear();
  g_isabet = 0.;
  e.RegisterScene("BenchFighters", [](plat::Scene& s, std::string* err) { return plat::LoadSceneFromJson(kSahne, s, err); });
  e.LoadSceneNow("BenchFighters");
  plat::Scene& s = *e.activeScene();
  for (const char* isim : kIsimler) {
    auto* k = s.Find(isim)->GetComponent<game::KarakterKontrolcu>();
    k->oyunModu = 1;
    k->ciftMermi = true;
    k->maxSaglik = 1e6f;
    k->BaslangicAyarlari();
    k->yurumeHizKatsayisi = k->orijinalYurumeHizKatsayisi = 1.f;
    k->atesEtmeHizKatsayisi = 3.f;
    k->efektAcik = true;
    k->oyuncuYakinda = true;
    k->hareketKarariBeklet = k->yapayZeka;  // the rivals stand and fire: no move decisions
    g_savascilar.push_back(k);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    game::KarakterKontrolcu* k = g_savascilar[i];
    game::KarakterKontrolcu* hedef = g_savascilar[(i + 1) % 4];
    k->silah[5].sarjordekiMermiSayisi = 8;
    k->pompaliMermiSayisi = 1000000;
    k->silahDegistir("SM_Wep_Shotgun_01");
    k->vurulacakRakip = hedef->object();
    k->vurulacakOyuncuAI = hedef;
    k->vurulacakOlanBirOyuncu = true;
    k->vurulacakRakipYaricap = 0.5f;
    k->vurulacakRakipVurulacakNokta = hedef->kendiAtesEdilecekNoktasi;
    k->AtesEtmeButonuBasildi();
  }
}

int Ucan() {
  int n = 0;
  for (auto* k : g_savascilar)
    for (plat::Object* o : k->mermiHavuzuPompali) n += o->activeSelf() ? 1 : 0;
  return n;
}

void Step() {
  for (std::size_t i = 0; i < g_savascilar.size(); ++i) {
    game::KarakterKontrolcu* k = g_savascilar[i];
    k->transform().SetPosition(kYerler[i]);
    k->saglik = 1e6f;
    k->silah[5].sarjordekiMermiSayisi = 8;
    k->atesEtmeButonuBasili = k->atesEtmeModu = true;
    k->aktifSilahMenzil = 60.f;  // pellets end by time (2 s) or on a fighter
  }
  plat::Engine::Get().Frame(kDt);
  for (auto* k : g_savascilar) g_isabet += k->saglik < 1e6f ? 1. : 0.;
}

void BM_FiringFrame(benchmark::State& state) {
  SetUp();
  // Every pool has gone round a few times: routines, effects and lists have their sizes.
  for (int i = 0; i < 300; ++i) Step();
  long allocs = 0;
  int64_t frames = 0;
  double ucan = 0.;
  int atilanOnce = 0;
  for (auto* k : g_savascilar) atilanOnce += k->atilanMermi;
  g_isabet = 0.;
  for (auto _ : state) {
    const long before = bench::Allocations();
    Step();
    allocs += bench::Allocations() - before;
    ucan += Ucan();
    ++frames;
  }
  int atilan = 0;
  for (auto* k : g_savascilar) atilan += k->atilanMermi;
  const double saniye = static_cast<double>(frames) * kDt;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["bullets_in_flight"] = ucan / static_cast<double>(frames);
  state.counters["bullets_per_s"] = static_cast<double>(atilan - atilanOnce) / saniye;
  state.counters["frames_with_hits_per_s"] = g_isabet / saniye;
  plat::Engine::Get().Reset();
  std::error_code ec;
  std::filesystem::remove_all(g_klasor, ec);
}
// 30 game seconds at 30 frames a second.
BENCHMARK(BM_FiringFrame)->Unit(benchmark::kMicrosecond)->Iterations(900);

}  // namespace

BENCHMARK_MAIN();
