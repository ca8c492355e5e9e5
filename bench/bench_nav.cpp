// Navigation cost on a 200 x 200 map with 40 box obstacles: building the navmesh, and one frame
// with 100 agents walking to random points (a new point on arrival). Per-iteration time is the
// cost of one update; the 0-agent run is the same frame with nobody walking, for comparison.
// Also reports heap allocations per steady frame.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/data/EngineModules.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"

#include "AllocCounter.h"
#include "CallCount.h"

namespace {

// The ground box spans -kHalf to kHalf on x and z, so 200 units a side; random destinations keep 2
// units in from its edge.
constexpr float kHalf = 100.f;
constexpr float kDt = 1.f / 30.f;

plat::NavMeshSurface* g_surface = nullptr;
// The scene builder only appends here, so SetUpMap has to clear the list before each load.
std::vector<plat::NavMeshAgent*> g_agents;

// One string serves as both the object's name and its source kind. Size is the full extent: the
// ground, 1 high and centred at y = -0.5, has its top at y = 0, where the agents are placed.
void AddBox(plat::Scene& s, plat::Object* parent, const char* kind, const glm::vec3& pos, const glm::vec3& size) {
  plat::Object* o = s.CreateObject(kind, parent);
  o->transform().SetPosition(pos);
  auto* src = o->AddComponent<plat::NavMeshSource>();
  src->kind = kind;
  src->size = size;
}

// Draws points until one has navmesh near it, so it would never return on a map without a mesh.
// Walk asks for a point only once an agent reports being on the mesh.
glm::vec3 RandomPointOnMap() {
  for (;;) {
    glm::vec3 p{plat::Random::Range(-kHalf + 2.f, kHalf - 2.f), 0.f, plat::Random::Range(-kHalf + 2.f, kHalf - 2.f)};
    plat::NavMeshHit hit;
    if (plat::SamplePosition(p, &hit, 3.f)) return hit.position;
  }
}

void SetUpMap(int agents) {
  plat::InstallEngineModules();
  auto& e = plat::Engine::Get();
  e.Reset();
  // Seeded before the load because the builder draws from this sequence. Obstacles are drawn
  // before agents, so the agent count does not change their layout.
  plat::Random::Seed(7);
  g_agents.clear();
  e.RegisterScene("BenchNav", [agents](plat::Scene& s, std::string*) {
    plat::Object* root = s.CreateObject("navMesh");
    g_surface = root->AddComponent<plat::NavMeshSurface>();
    AddBox(s, root, "walkable", {0.f, -0.5f, 0.f}, {2 * kHalf, 1.f, 2 * kHalf});
    for (int i = 0; i < 40; ++i) {
      // Centres reach 80 and half sizes 6, so obstacles end by 86, inside the ground; 3 high and
      // centred at 1.5, they stand on y = 0.
      glm::vec3 c{plat::Random::Range(-80.f, 80.f), 1.5f, plat::Random::Range(-80.f, 80.f)};
      AddBox(s, root, "obstacle", c, {plat::Random::Range(2.f, 12.f), 3.f, plat::Random::Range(2.f, 12.f)});
    }
    for (int i = 0; i < agents; ++i) {
      plat::Object* o = s.CreateObject("Agent");
      o->transform().SetPosition({plat::Random::Range(-90.f, 90.f), 0.f, plat::Random::Range(-90.f, 90.f)});
      g_agents.push_back(o->AddComponent<plat::NavMeshAgent>());
    }
    return true;
  });
  e.LoadSceneNow("BenchNav");
}

void Walk() {
  for (plat::NavMeshAgent* a : g_agents)
    if (!a->hasPath() && a->isOnNavMesh()) a->SetDestination(RandomPointOnMap());
  plat::Engine::Get().Frame(kDt);
}

bench::CallCount g_frames("MeasuredFrame");

// What bench/callgrind-count measures: one frame of walking.
__attribute__((noinline)) void MeasuredFrame() {
  // Warm-up frames and the run without agents call Walk directly, so they are not counted here.
  g_frames.Add();
  Walk();
}

void BM_BuildNavMesh200(benchmark::State& state) {
  SetUpMap(0);
  for (auto _ : state) benchmark::DoNotOptimize(g_surface->BuildNavMesh());
  state.counters["polygons"] = g_surface->polygonCount();
  plat::Engine::Get().Reset();
}
BENCHMARK(BM_BuildNavMesh200)->Unit(benchmark::kMillisecond);

void BM_AgentsUpdate(benchmark::State& state) {
  SetUpMap(static_cast<int>(state.range(0)));
  // 120 frames are 4 seconds of game time.
  for (int i = 0; i < 120; ++i) Walk();  // past start-up: everyone walking, buffers grown
  const long allocsBefore = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    if (g_agents.empty())
      Walk();
    else
      MeasuredFrame();
    ++frames;
  }
  // A snapshot after the last frame, not an average over the run; the mean speed also includes
  // agents standing still.
  int walking = 0;
  float speed = 0.f;
  for (plat::NavMeshAgent* a : g_agents) {
    walking += a->isOnNavMesh() && a->hasPath();
    speed += glm::length(a->velocity());
  }
  state.counters["agents"] = static_cast<double>(g_agents.size());
  state.counters["walking"] = walking;
  state.counters["mean_speed"] = g_agents.empty() ? 0.0 : speed / static_cast<float>(g_agents.size());
  state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - allocsBefore) / static_cast<double>(frames);
  plat::Engine::Get().Reset();
}
BENCHMARK(BM_AgentsUpdate)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
