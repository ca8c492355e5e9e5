// Physics costs on a match-sized map: ray casts (line-of-sight checks) and a full physics step
// with the match's moving population. Reports per-ray and per-step times; asserts nothing.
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
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include "AllocCounter.h"

namespace {

constexpr int kBoxes = 300;
constexpr int kRays = 1000;
constexpr int kPlayers = 4;
constexpr int kCreatures = 60;
constexpr int kBullets = 80;
constexpr int kMapLayer = 0, kBulletLayer = 8, kCreatureLayer = 9, kPlayerLayer = 10;

float Uniform(std::mt19937& rng, float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

plat::Scene& LoadBenchScene(const std::function<void(plat::Scene&)>& build) {
  plat::InstallEngineModules();
  plat::Engine::Get().Reset();
  plat::Engine::Get().RegisterScene("bench_physics", [build](plat::Scene& s, std::string*) {
    build(s);
    return true;
  });
  plat::Engine::Get().LoadSceneNow("bench_physics");
  return *plat::Engine::Get().activeScene();
}

// A 200 x 200 ground with 300 boxes (walls, crates, houses) scattered over it.
void BuildMap(plat::Scene& s, std::mt19937& rng) {
  plat::Object* ground = s.CreateObject("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<plat::BoxCollider>()->size = {200, 1, 200};
  for (int i = 0; i < kBoxes - 1; ++i) {
    plat::Object* o = s.CreateObject("Box" + std::to_string(i));
    glm::vec3 size{Uniform(rng, 1, 8), Uniform(rng, 1, 5), Uniform(rng, 1, 8)};
    o->transform().SetPosition({Uniform(rng, -95, 95), size.y * 0.5f, Uniform(rng, -95, 95)});
    o->transform().SetEulerAngles({0, Uniform(rng, 0, 360), 0});
    o->SetLayer(kMapLayer);
    o->AddComponent<plat::BoxCollider>()->size = size;
  }
}

void BM_Raycast300Boxes(benchmark::State& state) {
  std::mt19937 rng(7);
  const bool infinite = state.range(0) != 0;
  LoadBenchScene([&](plat::Scene& s) { BuildMap(s, rng); });
  plat::SyncTransforms();
  std::vector<glm::vec3> origins(kRays), directions(kRays);
  for (int i = 0; i < kRays; ++i) {
    origins[static_cast<std::size_t>(i)] = {Uniform(rng, -95, 95), 1.3f, Uniform(rng, -95, 95)};
    float a = Uniform(rng, 0, 6.2831853f);
    directions[static_cast<std::size_t>(i)] = {std::cos(a), Uniform(rng, -0.05f, 0.05f), std::sin(a)};
  }
  const float length = infinite ? std::numeric_limits<float>::infinity() : 30.f;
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
  state.counters["per_ray"] =
      benchmark::Counter(kRays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["hit_share"] =
      static_cast<double>(hits) / static_cast<double>(state.iterations() * static_cast<benchmark::IterationCount>(kRays));
  plat::Engine::Get().Reset();
}
BENCHMARK(BM_Raycast300Boxes)->Arg(0)->Arg(1)->ArgName("infinite");

// 4 fighter capsules walking (dynamic bodies, upright), 60 creature capsules moved by code, 80
// bullets (trigger spheres) flying straight and wrapping after 30 m.
void BM_PhysicsStep(benchmark::State& state) {
  std::mt19937 rng(11);
  plat::Layers::ResetDefaults();
  plat::Layers::SetCollide(kBulletLayer, kBulletLayer, false);
  plat::Layers::SetCollide(kCreatureLayer, kCreatureLayer, false);
  std::vector<plat::Object*> players, creatures, bullets;
  std::vector<glm::vec3> creatureCentre, bulletStart, bulletStep;
  LoadBenchScene([&](plat::Scene& s) {
    BuildMap(s, rng);
    for (int i = 0; i < kPlayers; ++i) {
      plat::Object* o = s.CreateObject("Fighter" + std::to_string(i));
      o->SetLayer(kPlayerLayer);
      o->transform().SetPosition({Uniform(rng, -60, 60), 0.05f, Uniform(rng, -60, 60)});
      auto* c = o->AddComponent<plat::CapsuleCollider>();
      c->radius = 0.35f;
      c->height = 1.8f;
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
  auto advance = [&] {
    ++step;
    const float t = static_cast<float>(step) * 0.02f;
    for (std::size_t i = 0; i < players.size(); ++i) {
      float a = t * 0.3f + static_cast<float>(i);
      auto* rb = players[i]->GetComponent<plat::Rigidbody>();
      glm::vec3 v = rb->velocity();
      rb->SetVelocity({4.f * std::cos(a), v.y, 4.f * std::sin(a)});
    }
    for (std::size_t i = 0; i < creatures.size(); ++i) {
      float a = t * 0.5f + static_cast<float>(i);
      creatures[i]->transform().SetPosition(creatureCentre[i] + glm::vec3(3.f * std::cos(a), 0, 3.f * std::sin(a)));
      creatures[i]->transform().SetEulerAngles({0, glm::degrees(a), 0});
    }
    for (std::size_t i = 0; i < bullets.size(); ++i) {
      plat::Transform& tr = bullets[i]->transform();
      glm::vec3 p = tr.position() + bulletStep[i];
      if (glm::length(p - bulletStart[i]) > 30.f) p = bulletStart[i];
      tr.SetPosition(p);
    }
    world.Step(0.02f);
  };
  for (int i = 0; i < 50; ++i) advance();  // settle the fighters, fill the pair caches
  const int64_t allocationsBefore = bench::Allocations();
  for (auto _ : state) advance();
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(state.iterations());
  state.counters["per_step"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
  state.counters["contacts"] = static_cast<double>(world.contactCount());
  plat::Engine::Get().Reset();
  plat::Layers::ResetDefaults();
}
BENCHMARK(BM_PhysicsStep);

}  // namespace

BENCHMARK_MAIN();
