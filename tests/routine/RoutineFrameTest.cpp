// Where routine frames live and how an owner's routines are found: frames come from the scene's
// pool and go back to it, an owner's routines end without touching anyone else's, and frames that
// outlive their scene are still given back safely.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"
#include "support/EngineFixture.h"

namespace {

class Worker : public plat::Component {
  PLAT_COMPONENT(Worker)
 public:
  int ticks = 0;
  int finished = 0;
  plat::Routine Tick(int n) {
    for (int i = 0; i < n; ++i) {
      ++ticks;
      co_await plat::NextFrame();
    }
    ++finished;
  }
  plat::Routine Forever() {
    for (;;) {
      ++ticks;
      co_await plat::NextFrame();
    }
  }
  // Ends every routine of its owner, itself included, from inside.
  plat::Routine EndsAll() {
    co_await plat::NextFrame();
    StopAllRoutines();
    ++ticks;
    co_await plat::NextFrame();
    ++ticks;  // never
  }
};

using RoutineFrames = test::EngineFixture;

TEST_F(RoutineFrames, FramesComeFromTheScenesPoolAndGoBack) {
  std::vector<Worker*> workers;
  LoadScene("Pool", [&](plat::Scene& s) {
    for (int i = 0; i < 10; ++i) workers.push_back(s.CreateObject("W" + std::to_string(i))->AddComponent<Worker>());
  });
  auto* pool = scene().routines().framePool();
  ASSERT_NE(pool, nullptr);
  const std::size_t idle = pool->liveBlocks();
  for (int round = 0; round < 3; ++round) {
    for (Worker* w : workers) w->StartRoutine(w->Tick(2));
    EXPECT_EQ(pool->liveBlocks(), idle + 2 * workers.size()) << "a frame and a state each, round " << round;
    Frames(3);
    EXPECT_EQ(pool->liveBlocks(), idle) << "all ended, round " << round;
  }
  for (Worker* w : workers) EXPECT_EQ(w->finished, 3);
}

TEST_F(RoutineFrames, StoppingOneOwnerLeavesEveryOtherRoutineRunning) {
  std::vector<Worker*> w;
  LoadScene("Owners", [&](plat::Scene& s) {
    for (int i = 0; i < 4; ++i) w.push_back(s.CreateObject("W" + std::to_string(i))->AddComponent<Worker>());
  });
  for (Worker* x : w) {
    x->StartRoutine(x->Forever());
    x->StartRoutine(x->Forever());
  }
  plat::RoutineHandle keep = w[2]->StartRoutine(w[2]->Tick(100));
  EXPECT_EQ(scene().routines().Count(), 9u);
  w[1]->object()->SetActive(false);  // deactivation ends its owner's routines
  w[3]->StopAllRoutines();
  w[0]->StartRoutine(w[0]->EndsAll());  // ends its owner's routines from inside one of them
  EXPECT_EQ(scene().routines().Count(), 6u);
  for (Worker* x : w) x->ticks = 0;
  Frames(2);
  EXPECT_EQ(w[0]->ticks, 3) << "its two ran once more before it stopped them and itself, and it ran to its next wait";
  EXPECT_EQ(w[1]->ticks, 0);
  EXPECT_EQ(w[2]->ticks, 6) << "two forever routines and the handle's, over two frames";
  EXPECT_EQ(w[3]->ticks, 0);
  EXPECT_TRUE(keep.IsRunning());
  EXPECT_EQ(scene().routines().Count(), 3u);
  // A component that goes takes only its own routines along.
  plat::Destroy(w[2]);
  Frames(1);
  EXPECT_FALSE(keep.IsRunning());
  EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(RoutineFrames, FramesOutlivingTheirSceneAreGivenBackSafely) {
  Worker* w = nullptr;
  LoadScene("Old", [&](plat::Scene& s) { w = s.CreateObject("W")->AddComponent<Worker>(); });
  // Made in the old scene, never started: the frame is still the old scene's pool's.
  plat::Routine unstarted = w->Tick(3);
  plat::RoutineHandle running = w->StartRoutine(w->Forever());
  LoadScene("New", [](plat::Scene& s) { s.CreateObject("Nobody"); });
  EXPECT_FALSE(running.IsRunning()) << "unloading the scene ended it";
  { plat::Routine gone = std::move(unstarted); }  // frees into the old scene's orphaned pool
  // With no scene at all, routines are still made (and dropped) safely.
  engine().Reset();
  Worker loose;
  { plat::Routine r = loose.Tick(1); }
  EXPECT_FALSE(loose.StartRoutine(loose.Tick(1)).IsRunning()) << "an owner outside any scene runs none";
}

}  // namespace
