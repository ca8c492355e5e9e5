// Physics costs on a match-sized map: ray casts (line-of-sight checks), a full physics step with
// the match's population, and resting triggers on a large mesh floor. Reports per-ray and per-step
// times and heap allocations (malloc included); asserts nothing. Instruction counts per step come
// from bench/callgrind-count.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <new>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/data/EngineModules.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include "AllocCounter.h"
#include "CallCount.h"

namespace {

// Counts the ground as well: BuildMap scatters kBoxes - 1 = 299 boxes and adds the ground box only
// when asked, so a map without it holds 299.
constexpr int kBoxes = 300;
constexpr int kRays = 1000;
constexpr int kPlayers = 4;
constexpr int kCreatures = 70;
constexpr int kPickups = 150;
constexpr int kBullets = 80;
constexpr int kMapLayer = 0, kBulletLayer = 8, kCreatureLayer = 9, kPlayerLayer = 10, kPickupLayer = 11;

// Each call advances the shared engine, so the order of the calls decides the layout. Adding,
// dropping or moving one call changes everything drawn after it, and figures from before and after
// no longer compare.
float Uniform(std::mt19937& rng, float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

// Wraps `build` in a scene callback, loads that scene at once and returns it. The callers' lambdas
// capture their locals by reference, so the scene must not be loaded again after the caller has
// returned. The returned reference holds until the next engine Reset.
plat::Scene& LoadBenchScene(const std::function<void(plat::Scene&)>& build) {
  plat::InstallEngineModules();
  // The benchmark library may call a benchmark function several times while it looks for an
  // iteration count, so each call starts from a reset engine and registers the scene name anew.
  plat::Engine::Get().Reset();
  plat::Engine::Get().RegisterScene("bench_physics", [build](plat::Scene& s, std::string*) {
    build(s);
    return true;
  });
  plat::Engine::Get().LoadSceneNow("bench_physics");
  return *plat::Engine::Get().activeScene();
}

// A 200 x 200 ground (a box, or none) with 299 boxes (walls, crates, houses) scattered over it.
void BuildMap(plat::Scene& s, std::mt19937& rng, bool groundBox = true) {
  if (groundBox) {
    plat::Object* ground = s.CreateObject("Ground");
    // A box 1 m high centred at -0.5 has its top at y = 0, the level the scattered boxes stand on.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<plat::BoxCollider>()->size = {200, 1, 200};
  }
  for (int i = 0; i < kBoxes - 1; ++i) {
    plat::Object* o = s.CreateObject("Box" + std::to_string(i));
    // Braced initialisers are evaluated left to right, so the three draws have a fixed order. As
    // plain function arguments their order would be up to the compiler, and the same seed could
    // give different maps.
    glm::vec3 size{Uniform(rng, 1, 8), Uniform(rng, 1, 5), Uniform(rng, 1, 8)};
    // Half the height lifts the base to y = 0: a box 3 m high is centred at 1.5 and spans 0 to 3.
    // The turn that follows is about the vertical axis alone, so the base stays flat.
    o->transform().SetPosition({Uniform(rng, -95, 95), size.y * 0.5f, Uniform(rng, -95, 95)});
    o->transform().SetEulerAngles({0, Uniform(rng, 0, 360), 0});
    o->SetLayer(kMapLayer);
    o->AddComponent<plat::BoxCollider>()->size = size;
  }
}

void BM_Raycast300Boxes(benchmark::State& state) {
  // A fixed seed gives the same boxes and rays on each call. The map takes its numbers first and
  // the rays continue the sequence, so a change to BuildMap moves the rays too.
  std::mt19937 rng(7);
  const bool infinite = state.range(0) != 0;
  LoadBenchScene([&](plat::Scene& s) { BuildMap(s, rng); });
  // No physics step runs in this benchmark, so the placed transforms are synced by hand before the
  // first ray is cast.
  plat::SyncTransforms();
  // The rays are drawn ahead of the timed loop, which keeps random numbers and trigonometry out of
  // the per-ray time.
  std::vector<glm::vec3> origins(kRays), directions(kRays);
  for (int i = 0; i < kRays; ++i) {
    origins[static_cast<std::size_t>(i)] = {Uniform(rng, -95, 95), 1.3f, Uniform(rng, -95, 95)};
    float a = Uniform(rng, 0, 6.2831853f);
    // The slope is slight but can reach the ground: at -0.05 a ray from 1.3 m comes down to y = 0
    // after about 26 m, inside the 30 m limit. The vector is not normalised, and its length is at
    // most sqrt(1.0025), about 1.001.
    directions[static_cast<std::size_t>(i)] = {std::cos(a), Uniform(rng, -0.05f, 0.05f), std::sin(a)};
  }
  const float length = infinite ? std::numeric_limits<float>::infinity() : 30.f;
  // Sums over all iterations, which is why hit_share divides by iterations times kRays.
  int hits = 0;
  plat::RaycastHit hit;
  const int64_t allocationsBefore = bench::Allocations();
  for (auto _ : state) {
    for (int i = 0; i < kRays; ++i)
      hits += plat::Raycast(origins[static_cast<std::size_t>(i)], directions[static_cast<std::size_t>(i)], length,
                            plat::kAllLayers, &hit);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["allocs_per_ray"] = static_cast<double>(bench::Allocations() - allocationsBefore) /
                                     static_cast<double>(state.iterations() * kRays);
  state.SetItemsProcessed(state.iterations() * kRays);
  // The rate flag multiplies by the iterations and divides by the time, and the invert flag turns
  // rays per second into seconds per ray. An iteration of 200 us for 1000 rays reports 200 ns.
  state.counters["per_ray"] =
      benchmark::Counter(kRays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["hit_share"] =
      static_cast<double>(hits) / static_cast<double>(state.iterations() * static_cast<benchmark::IterationCount>(kRays));
  plat::Engine::Get().Reset();
}
BENCHMARK(BM_Raycast300Boxes)->Arg(0)->Arg(1)->ArgName("infinite");

// A static mesh island: a 200 x 200 grid of 1 m cells with gentle bumps, 80,000 triangles.
void AddIsland(plat::Scene& s, int layer) {
  constexpr int kCells = 200;
  plat::Object* o = s.CreateObject("Island");
  o->SetLayer(layer);
  auto* m = o->AddComponent<plat::MeshCollider>();
  // 201 x 201 = 40,401 vertices, one more per side than there are cells, stored row by row along
  // x. The index code below relies on that order.
  m->vertices.reserve((kCells + 1) * (kCells + 1));
  for (int z = 0; z <= kCells; ++z)
    for (int x = 0; x <= kCells; ++x) {
      // Centres the grid on the origin: x = 0 gives -100 and x = 200 gives 100.
      const float fx = static_cast<float>(x) - kCells * 0.5f, fz = static_cast<float>(z) - kCells * 0.5f;
      m->vertices.push_back({fx, 0.05f * std::sin(fx * 0.3f) * std::cos(fz * 0.3f), fz});
    }
  m->indices.reserve(kCells * kCells * 6);
  for (int z = 0; z < kCells; ++z)
    for (int x = 0; x < kCells; ++x) {
      // The corners of one cell, with c and d one row further along z. For x = 1, z = 2: a = 2 *
      // 201 + 1 = 403, b = 404, c = 604, d = 605.
      const int a = z * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
      // Two triangles sharing the diagonal b-c. Both wind so that the cross product of their edges
      // points up (+y); swapping two indices of one would turn that face downwards.
      m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
    }
}

// Pickups lying on the ground: trigger spheres touching it, never moved.
void AddPickups(plat::Scene& s, std::mt19937& rng, int count, int layer) {
  for (int i = 0; i < count; ++i) {
    plat::Object* o = s.CreateObject("Pickup" + std::to_string(i));
    o->SetLayer(layer);
    // With a radius of 0.35 the sphere reaches down to -0.05, the lowest the island's bumps go, so
    // it meets the floor wherever it lands.
    o->transform().SetPosition({Uniform(rng, -90, 90), 0.3f, Uniform(rng, -90, 90)});
    auto* c = o->AddComponent<plat::SphereCollider>();
    c->radius = 0.35f;
    c->isTrigger = true;
  }
}

bench::CallCount g_matchSteps("MeasuredMatchStep");
bench::CallCount g_restingSteps("MeasuredRestingStep");

// What bench/callgrind-count measures: one physics step.
__attribute__((noinline)) void MeasuredMatchStep(plat::PhysicsWorld& w) {
  // Counts the calls so that a total can be divided into a cost per step. The function is kept out
  // of line so that a profiler can pick it out by name, without the moves made around it.
  g_matchSteps.Add();
  w.Step(0.02f);
}
__attribute__((noinline)) void MeasuredRestingStep(plat::PhysicsWorld& w) {
  g_restingSteps.Add();
  w.Step(0.02f);
}

// A match-sized step: 4 fighter capsules walking (dynamic bodies, upright), 70 creature capsules
// moved by code, 80 bullets (trigger spheres) flying straight and wrapping after 30 m, 150 pickups
// resting on the ground, 299 boxes of scenery on a static mesh island of 80,000 triangles.
void BM_PhysicsStep(benchmark::State& state) {
  std::mt19937 rng(11);
  // The collision matrix is set through static calls and not through the scene, so it is put back
  // to defaults here and again at the end. Otherwise the pairs switched off below would carry over
  // into the next benchmark.
  plat::Layers::ResetDefaults();
  plat::Layers::SetCollide(kBulletLayer, kBulletLayer, false);
  plat::Layers::SetCollide(kCreatureLayer, kCreatureLayer, false);
  plat::Layers::SetCollide(kBulletLayer, kPickupLayer, false);
  std::vector<plat::Object*> players, creatures, bullets;
  std::vector<glm::vec3> creatureCentre, bulletStart, bulletStep;
  LoadBenchScene([&](plat::Scene& s) {
    // The map, pickups, fighters, creatures and bullets draw from one generator in this order, so
    // reordering them gives another layout. The ground box is left out because the island is the
    // floor.
    BuildMap(s, rng, false);
    AddIsland(s, kMapLayer);
    AddPickups(s, rng, kPickups, kPickupLayer);
    for (int i = 0; i < kPlayers; ++i) {
      plat::Object* o = s.CreateObject("Fighter" + std::to_string(i));
      o->SetLayer(kPlayerLayer);
      o->transform().SetPosition({Uniform(rng, -60, 60), 0.1f, Uniform(rng, -60, 60)});
      auto* c = o->AddComponent<plat::CapsuleCollider>();
      c->radius = 0.35f;
      c->height = 1.8f;
      // Half the height above the origin puts the feet at the object's position, so a fighter
      // starting at y = 0.1 is just above the highest bump of 0.05 and drops onto the floor.
      c->center = {0, 0.9f, 0};
      o->AddComponent<plat::Rigidbody>()->constraints = plat::kFreezeRotation;
      players.push_back(o);
    }
    for (int i = 0; i < kCreatures; ++i) {
      plat::Object* o = s.CreateObject("Creature" + std::to_string(i));
      o->SetLayer(kCreatureLayer);
      glm::vec3 centre{Uniform(rng, -80, 80), 0, Uniform(rng, -80, 80)};
      o->transform().SetPosition(centre);
      auto* c = o->AddComponent<plat::CapsuleCollider>();
      c->radius = 0.5f;
      c->height = 2.f;
      c->center = {0, 1, 0};
      creatures.push_back(o);
      creatureCentre.push_back(centre);
    }
    for (int i = 0; i < kBullets; ++i) {
      plat::Object* o = s.CreateObject("Bullet" + std::to_string(i));
      o->SetLayer(kBulletLayer);
      glm::vec3 start{Uniform(rng, -80, 80), 1.2f, Uniform(rng, -80, 80)};
      float a = Uniform(rng, 0, 6.2831853f);
      o->transform().SetPosition(start);
      auto* c = o->AddComponent<plat::SphereCollider>();
      c->radius = 0.15f;
      c->isTrigger = true;
      bullets.push_back(o);
      bulletStart.push_back(start);
      bulletStep.push_back(glm::vec3(std::cos(a), 0, std::sin(a)) * 0.5f);  // 25 m/s
    }
  });
  plat::Scene& scene = *plat::Engine::Get().activeScene();
  plat::PhysicsWorld& world = scene.Service<plat::PhysicsWorld>();
  int64_t step = 0;
  // Prepares one step and must run before each Step. The step count carries on from the settling
  // loop into the measured one, so the circles continue without a jump.
  auto move = [&] {
    ++step;
    const float t = static_cast<float>(step) * 0.02f;
    for (std::size_t i = 0; i < players.size(); ++i) {
      float a = t * 0.3f + static_cast<float>(i);
      auto* rb = players[i]->GetComponent<plat::Rigidbody>();
      glm::vec3 v = rb->velocity();
      // Only the horizontal velocity is steered. Writing 0 for v.y would cancel the fall that
      // gravity has built up.
      rb->SetVelocity({4.f * std::cos(a), v.y, 4.f * std::sin(a)});
    }
    for (std::size_t i = 0; i < creatures.size(); ++i) {
      float a = t * 0.5f + static_cast<float>(i);
      // Computed from the fixed centre and the time, not added to the last position, so rounding
      // errors do not pile up. At 0.5 rad/s on a 3 m circle that is 1.5 m/s, or 3 cm a step.
      creatures[i]->transform().SetPosition(creatureCentre[i] + glm::vec3(3.f * std::cos(a), 0, 3.f * std::sin(a)));
      creatures[i]->transform().SetEulerAngles({0, glm::degrees(a), 0});
    }
    for (std::size_t i = 0; i < bullets.size(); ++i) {
      plat::Transform& tr = bullets[i]->transform();
      glm::vec3 p = tr.position() + bulletStep[i];
      if (glm::length(p - bulletStart[i]) > 30.f) p = bulletStart[i];
      tr.SetPosition(p);
    }
  };
  // Settle the fighters and grow the pair caches and pools: one whole creature circle (2 pi / 0.5
  // rad/s at 50 steps per second), after which the steps meet nothing new.
  for (int i = 0; i < 640; ++i) {
    // A full circle takes 2 pi / 0.5 = 12.57 s, about 628 steps, so the 640 cover it with a few to
    // spare.
    move();
    world.Step(0.02f);
  }
  // Each iteration is one whole bullet cycle (30 m at 0.5 m per step), so any number of
  // iterations averages over the same mix of steps.
  constexpr int kCycle = 60;
  const int64_t allocationsBefore = bench::Allocations();
  for (auto _ : state)
    for (int i = 0; i < kCycle; ++i) {
      // The moves are inside the timed loop, so per_step includes them, while an instruction count
      // limited to MeasuredMatchStep does not.
      move();
      MeasuredMatchStep(world);
    }
  state.counters["allocs_per_step"] = static_cast<double>(bench::Allocations() - allocationsBefore) /
                                      static_cast<double>(state.iterations() * kCycle);
  state.counters["per_step"] =
      benchmark::Counter(kCycle, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Read before Reset, which ends the scene the world belongs to. The contact count is the state
  // after the last step, not an average.
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
  state.counters["contacts"] = static_cast<double>(world.contactCount());
  plat::Engine::Get().Reset();
  plat::Layers::ResetDefaults();
}
BENCHMARK(BM_PhysicsStep);

// 150 pickups resting on the 80,000-triangle island, nothing moving; with floor 0 the pickups'
// layer ignores the island's, which is what resting triggers should cost either way.
void BM_RestingTriggers(benchmark::State& state) {
  std::mt19937 rng(5);
  plat::Layers::ResetDefaults();
  if (state.range(0) == 0) plat::Layers::SetCollide(kPickupLayer, kMapLayer, false);
  LoadBenchScene([&](plat::Scene& s) {
    AddIsland(s, kMapLayer);
    AddPickups(s, rng, kPickups, kPickupLayer);
  });
  plat::PhysicsWorld& world = plat::Engine::Get().activeScene()->Service<plat::PhysicsWorld>();
  // Lets the world find the resting overlaps first, so the cost of meeting them is not counted as
  // a steady step.
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  const int64_t allocationsBefore = bench::Allocations();
  // One step per iteration, so the library's own time per iteration is already the time per step.
  for (auto _ : state) MeasuredRestingStep(world);
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(state.iterations());
  state.counters["contacts"] = static_cast<double>(world.contactCount());
  plat::Engine::Get().Reset();
  plat::Layers::ResetDefaults();
}
BENCHMARK(BM_RestingTriggers)->Arg(0)->Arg(1)->ArgName("floor");

}  // namespace

BENCHMARK_MAIN();
