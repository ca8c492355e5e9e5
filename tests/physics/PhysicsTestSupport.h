/*
 * Shared support for the physics tests: a component that logs contact callbacks, a component that
 * moves its object in fixed steps, and a fixture with helpers for building colliders. A test
 * builds a scene with the Make helpers, attaches a ContactLog to the objects of interest, advances
 * frames and then reads the log. Log entries and RunUntilStep use the same engine step counter, so
 * a contact can be matched to the step that the test ran to.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physics_test {

// Records every contact callback with the fixed step it arrived in.
class ContactLog : public plat::Component {
  PLAT_COMPONENT(ContactLog)
 public:
  // The other object's name is stored as a string, so it stays readable after that object is gone;
  // the pointers inside collision have no such protection.
  struct Entry {
    std::string kind;
    std::string other;
    int64_t step = 0;
    plat::Collision collision;
  };
  std::vector<Entry> entries;
  // Optional hook for tests that act from inside a callback, such as changing the scene during
  // contact handling.
  std::function<void(const std::string& kind, plat::Collider& other)> onContact;

  // Trigger callbacks carry no collision data, so their entries hold a default Collision.
  void OnTriggerEnter(plat::Collider& o) override { Add("TriggerEnter", o, {}); }
  void OnTriggerExit(plat::Collider& o) override { Add("TriggerExit", o, {}); }
  void OnCollisionEnter(const plat::Collision& c) override { Add("CollisionEnter", *c.collider, c); }
  void OnCollisionExit(const plat::Collision& c) override { Add("CollisionExit", *c.collider, c); }

  std::vector<std::string> Kinds() const {
    std::vector<std::string> k;
    for (auto& e : entries) k.push_back(e.kind);
    return k;
  }
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : entries) n += e.kind == kind;
    return n;
  }
  // Returns null when no such entry exists. The pointer refers into entries, so a later contact
  // can invalidate it when the vector grows.
  const Entry* First(const std::string& kind) const {
    for (auto& e : entries)
      if (e.kind == kind) return &e;
    return nullptr;
  }

 private:
  void Add(const std::string& kind, plat::Collider& other, const plat::Collision& c) {
    // Logged before the hook runs, so the hook already finds its own contact in entries.
    entries.push_back({kind, other.object()->name(), plat::Engine::Get().fixedStepCount(), c});
    if (onContact) onContact(kind, other);
  }
};

// Moves its object by a fixed world offset in every fixed step, before the physics step.
class StepMover : public plat::Component {
  PLAT_COMPONENT(StepMover)
 public:
  // Metres per fixed step, not per second: the offset is not multiplied by the step time.
  glm::vec3 step{0.f};
  void FixedUpdate() override { transform().Translate(step, true); }
};

class PhysicsTest : public test::EngineFixture {
 protected:
  // Layer settings are static and outlive a scene, so they are reset on both sides of a test.
  void SetUp() override {
    EngineFixture::SetUp();
    plat::Layers::ResetDefaults();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    plat::Layers::ResetDefaults();
  }

  static plat::Object* MakeBox(plat::Scene& s, const std::string& name, glm::vec3 pos, glm::vec3 size,
                               bool trigger = false, int layer = 0) {
    plat::Object* o = s.CreateObject(name);
    o->transform().SetPosition(pos);
    o->SetLayer(layer);
    auto* b = o->AddComponent<plat::BoxCollider>();
    // The extent goes into the collider and the transform keeps its scale, so size is in world
    // units unless a test scales the object afterwards.
    b->size = size;
    b->isTrigger = trigger;
    return o;
  }
  static plat::Object* MakeSphere(plat::Scene& s, const std::string& name, glm::vec3 pos, float radius,
                                  bool trigger = false, int layer = 0) {
    plat::Object* o = s.CreateObject(name);
    o->transform().SetPosition(pos);
    o->SetLayer(layer);
    auto* c = o->AddComponent<plat::SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return o;
  }
  // Frames until the engine has run `step` fixed steps (frames of 1/30 s: one or two steps each).
  void RunUntilStep(int64_t step) {
    while (engine().fixedStepCount() < step) Frames(1, 1.f / 30.f);
  }
  plat::PhysicsWorld& world() { return scene().Service<plat::PhysicsWorld>(); }
};

}  // namespace physics_test
