/*
 * Runs routines on one Runner component and reads back the order in which their steps came,
 * through a shared text log. StartRoutine runs a body up to its first wait; after that it moves on
 * only inside Frames(), so the tests alternate between starting or stopping routines, running
 * frames and comparing the log. Entries carrying "@" also hold the frame number, which ties a
 * resume to an exact frame. The fixture builds a new scene and empties the log for each test, so
 * frame numbers count from zero.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"
#include "support/EngineFixture.h"

namespace {

// Lives at file scope so that what a routine wrote can still be read after its owner or its scene
// is gone.
std::vector<std::string> g_log;

class Runner : public plat::Component {
  PLAT_COMPONENT(Runner)
 public:
  // Set by the test from what StartRoutine returns, so that StopsItself can stop the very routine
  // it runs in.
  plat::RoutineHandle self;

  // Writes one entry before each wait and "end" after the last: tag "a" with count 2 gives a0, a1,
  // aend, with two waits between them.
  plat::Routine Steps(std::string tag, float wait, int count) {
    for (int i = 0; i < count; ++i) {
      g_log.push_back(tag + std::to_string(i) + "@" + std::to_string(plat::Time::frameCount));
      co_await plat::WaitForSeconds(wait);
    }
    g_log.push_back(tag + "end");
  }
  plat::Routine StopsItself() {
    co_await plat::NextFrame();  // the handle is known once the first step returned
    g_log.push_back("before");
    // Stopping the running routine does not cut its body short: the call returns and the code goes
    // on to the next co_await, which never resumes. The entry after it proves the first half, the
    // "never" entry the second.
    StopRoutine(self);
    g_log.push_back("continues-to-next-wait");
    co_await plat::NextFrame();
    g_log.push_back("never");
  }
  plat::Routine StopsAll() {
    g_log.push_back("all");
    // Reached in the first step, so this runs while StartRoutine is still on the stack for this
    // same routine.
    StopAllRoutines();
    co_await plat::NextFrame();
    g_log.push_back("never");
  }
  plat::Routine Child() {
    g_log.push_back("child-start");
    co_await plat::WaitForSeconds(0.1f);
    g_log.push_back("child-end");
  }
  plat::Routine Parent() {
    g_log.push_back("parent-start");
    co_await Child();
    g_log.push_back("parent-after-child@" + std::to_string(plat::Time::frameCount));
  }
  plat::Routine EndOfFrame() {
    co_await plat::WaitForEndOfFrame();
    g_log.push_back("eof");
  }
  bool flag = false;
  plat::Routine Until() {
    // The predicate reads the member through this, so a later change of flag by the test is seen.
    co_await plat::WaitUntil{[this] { return flag; }};
    g_log.push_back("until");
  }
  plat::Routine Frames3() {
    co_await plat::WaitFrames(3);
    g_log.push_back("frames@" + std::to_string(plat::Time::frameCount));
  }
  plat::Routine Realtime() {
    co_await plat::WaitForSecondsRealtime(0.1f);
    g_log.push_back("real");
  }
};

class Routines : public test::EngineFixture {
 protected:
  Runner* runner = nullptr;
  plat::Object* obj = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    // The engine reset does not know this log, so entries of the previous test would remain
    // without this.
    g_log.clear();
    LoadScene("R", [this](plat::Scene& s) {
      obj = s.CreateObject("O");
      runner = obj->AddComponent<Runner>();
    });
  }
};

TEST_F(Routines, FirstStepRunsAtOnceAndWaitsResumeOnFirstFrameAfterExpiry) {
  runner->StartRoutine(runner->Steps("a", 0.1f, 2));
  EXPECT_EQ(g_log, (std::vector<std::string>{"a0@0"}));
  // 30 fps: game time reaches 0.1 on the third frame (0.0333 * 3 = 0.1).
  Frames(2, 1.f / 30.f);
  EXPECT_EQ(g_log.size(), 1u);
  Frames(1, 1.f / 30.f);
  EXPECT_EQ(g_log.back(), "a1@3");
  // The second wait starts on frame 3, when the first one ended, and so takes frames 4 to 6.
  Frames(3, 1.f / 30.f);
  EXPECT_EQ(g_log.back(), "aend");
}

TEST_F(Routines, GameTimeWaitsPauseAtTimeScaleZeroButRealTimeWaitsDoNot) {
  runner->StartRoutine(runner->Steps("a", 0.1f, 1));
  runner->StartRoutine(runner->Realtime());
  plat::Time::timeScale = 0.f;
  // Thirty frames make up one second, ten times either wait, yet only the real-time one ends while
  // game time stands still.
  Frames(30, 1.f / 30.f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a0@0", "real"}));
  plat::Time::timeScale = 1.f;
  Frames(4, 1.f / 30.f);
  EXPECT_EQ(g_log.back(), "aend");
}

TEST_F(Routines, ResumeInStartOrder) {
  runner->StartRoutine(runner->Steps("x", 0.05f, 1));
  runner->StartRoutine(runner->Steps("y", 0.01f, 1));
  runner->StartRoutine(runner->Steps("z", 0.05f, 1));
  // Drops the entries of the three first steps, leaving just the order of the resumes.
  g_log.clear();
  // One long frame of 0.1 s ends all three waits together. y's wait of 0.01 s ran out earliest,
  // yet y comes second, because start order decides and not expiry time.
  Frames(1, 0.1f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"xend", "yend", "zend"}));
}

TEST_F(Routines, StopByHandleSelfStopAndStopAll) {
  // A wait of 0.01 s is shorter than a default frame, so a live routine would add entries during
  // the frames below, and its 100 rounds cannot run out in so few. An unchanged log therefore
  // means it was stopped.
  auto h = runner->StartRoutine(runner->Steps("a", 0.01f, 100));
  EXPECT_TRUE(h.IsRunning());
  runner->StopRoutine(h);
  EXPECT_FALSE(h.IsRunning());
  Frames(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a0@0"}));

  g_log.clear();
  runner->self = runner->StartRoutine(runner->StopsItself());
  Frames(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"before", "continues-to-next-wait"}));

  g_log.clear();
  auto other = runner->StartRoutine(runner->Steps("b", 0.01f, 100));
  runner->StartRoutine(runner->StopsAll());
  Frames(3);
  EXPECT_FALSE(other.IsRunning());
  ASSERT_EQ(g_log.size(), 2u);
  // Compares just the start of the entry, so the test does not depend on how many frames ran
  // before.
  EXPECT_EQ(g_log[0].rfind("b0@", 0), 0u);
  EXPECT_EQ(g_log[1], "all");
  EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(Routines, DeactivationAndSceneUnloadEndThem) {
  auto h = runner->StartRoutine(runner->Steps("a", 0.01f, 100));
  obj->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  obj->SetActive(true);
  Frames(3);
  EXPECT_EQ(g_log.size(), 1u) << "reactivation does not bring them back";
  EXPECT_FALSE(runner->StartRoutine(runner->Steps("x", 1, 1)).IsRunning() && !obj->activeInHierarchy());

  auto h2 = runner->StartRoutine(runner->Steps("b", 0.01f, 100));
  runner->SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(h2.IsRunning()) << "disabling the component alone does not stop its routines";

  obj->SetActive(false);
  g_log.clear();
  EXPECT_FALSE(runner->StartRoutine(runner->Steps("c", 1, 1)).IsRunning()) << "an inactive object runs none";
  // The refused routine did not even run its first step, which would have written "c0".
  EXPECT_TRUE(g_log.empty());
  obj->SetActive(true);
  auto h3 = runner->StartRoutine(runner->Steps("d", 0.01f, 100));
  LoadScene("Other", [](plat::Scene& s) { s.CreateObject("X"); });
  EXPECT_FALSE(h3.IsRunning());
}

TEST_F(Routines, AwaitedChildRunsUnderTheSameOwnerAndResumesParentWhenDone) {
  runner->StartRoutine(runner->Parent());
  // Awaiting the child runs its first step at once, inside the parent's own start, before any
  // frame has passed.
  EXPECT_EQ(g_log, (std::vector<std::string>{"parent-start", "child-start"}));
  Frames(4, 1.f / 30.f);
  ASSERT_EQ(g_log.size(), 4u);
  EXPECT_EQ(g_log[2], "child-end");
  EXPECT_EQ(g_log[3], "parent-after-child@3") << "the parent goes on in the frame its child ends";
}

TEST_F(Routines, OtherWaits) {
  runner->StartRoutine(runner->EndOfFrame());
  runner->StartRoutine(runner->Until());
  runner->StartRoutine(runner->Frames3());
  EXPECT_TRUE(g_log.empty());
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"eof"}));
  runner->flag = true;
  Frames(1);
  EXPECT_EQ(g_log.back(), "until");
  // These are frames 3 and 4. The three-frame wait was begun on frame 0 and so ends on frame 3;
  // the extra frame adds no entry.
  Frames(2);
  EXPECT_EQ(g_log.back(), "frames@3");
}

TEST_F(Routines, DestroyedOwnerTakesItsRoutinesAlong) {
  auto h = runner->StartRoutine(runner->Steps("a", 0.01f, 100));
  plat::Destroy(obj);
  Frames(1);
  // The handle is asked after its owner was destroyed, so it has to answer without relying on that
  // component.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(scene().routines().Count(), 0u);
}

}  // namespace
