#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> g_steps;

class Nest : public plat::Component {
  PLAT_COMPONENT(Nest)
 public:
  plat::RoutineHandle parent;
  int ticks = 0;
  bool startInOnDestroy = false;
  // Resets a flag of its owner when the routine's frame goes, as scope guards in game code do.
  struct Guard {
    Nest* owner;
    ~Guard() { owner->guarded = false; }
  };
  bool guarded = false;

  plat::Routine Ticker(std::string tag) {
    for (;;) {
      g_steps.push_back(tag);
      ++ticks;
      co_await plat::NextFrame();
    }
  }
  plat::Routine Outer() {
    g_steps.push_back("outer");
    co_await Ticker("inner");
    g_steps.push_back("outer-after");
  }
  plat::Routine StopsItselfThenAwaits() {
    co_await plat::NextFrame();
    StopRoutine(parent);
    co_await Ticker("orphan");
  }
  plat::Routine Guarded() {
    Guard g{this};
    guarded = true;
    for (;;) {
      ++ticks;
      co_await plat::NextFrame();
    }
  }
  void OnDestroy() override {
    if (startInOnDestroy) StartRoutine(Guarded());
  }
};

class RoutineEdges : public test::EngineFixture {
 protected:
  Nest* nest = nullptr;
  plat::Object* obj = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    g_steps.clear();
    LoadScene("E", [this](plat::Scene& s) {
      obj = s.CreateObject("O");
      nest = obj->AddComponent<Nest>();
    });
  }
};

// Awaiting a routine makes it part of the awaiting one: stopping the outer routine by its handle
// must end the inner one too, or it runs on with no handle left to stop it.
TEST_F(RoutineEdges, StoppingARoutineEndsTheRoutineItAwaits) {
  auto h = nest->StartRoutine(nest->Outer());
  Frames(2);
  ASSERT_EQ(g_steps, (std::vector<std::string>{"outer", "inner", "inner", "inner"}));
  nest->StopRoutine(h);
  Frames(3);
  EXPECT_EQ(g_steps.size(), 4u) << "the awaited routine kept running after its awaiter was stopped";
  EXPECT_EQ(scene().routines().Count(), 0u);

  // A routine that stopped itself and then awaits another leaves nothing running behind.
  g_steps.clear();
  nest->parent = nest->StartRoutine(nest->StopsItselfThenAwaits());
  Frames(3);
  EXPECT_TRUE(g_steps.empty()) << "a stopped routine started the routine it awaited";
  EXPECT_EQ(scene().routines().Count(), 0u);
}

// A routine started while its owner goes (from OnDestroy) must not outlive the owner: resuming it
// or destroying its frame would touch a deleted component.
TEST_F(RoutineEdges, RoutinesStartedInOnDestroyDoNotOutliveTheirOwner) {
  nest->startInOnDestroy = true;
  plat::Destroy(nest);  // the component alone, its object stays
  Frames(1);
  EXPECT_EQ(obj->GetComponent<Nest>(), nullptr);
  EXPECT_EQ(scene().routines().Count(), 0u);
  Frames(2);  // under ASan: no resume of a freed owner

  // The same when the scene goes.
  auto* second = obj->AddComponent<Nest>();
  second->startInOnDestroy = true;
  LoadScene("Other", [](plat::Scene& s) { s.CreateObject("X"); });
  Frames(2);
  SUCCEED();
}

}  // namespace
