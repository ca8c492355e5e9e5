/*
 * Exercises the platform layer's static services (store review, online services, quitting, focus,
 * frame rate and collector modes) on an engine that is stepped frame by frame. A typical test
 * loads a scene, scripts an outcome or starts an operation, runs some frames, then reads the
 * result and the recorded calls. Those records are static and shared by the tests, so the fixture
 * resets them before and after each one. The review steps are also driven from a component
 * routine, which shows on which frame each wait ends.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/OnlineServices.h"
#include "platform/device/StoreReview.h"
#include "platform/routine/Routine.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

namespace {

using plat::Application;
using plat::GarbageCollector;
using plat::OnlineServices;
using plat::StoreReview;
using plat::StoreReviewCall;

// Runs the review flow the way the menu does: request, wait, launch, wait; notes each outcome.
class Reviewer : public plat::Component {
  PLAT_COMPONENT(Reviewer)
 public:
  std::vector<std::string> notes;
  std::shared_ptr<StoreReview> client;  // shared: components are copyable

  // Runs up to the first co_await inside StartRoutine, then resumes each time the awaited
  // operation is done. The client must be set before the routine starts, because the first line
  // dereferences it.
  plat::Routine Flow() {
    auto request = client->RequestReview();
    // Noted straight after the call, so "pending" proves that the request does not complete within
    // the call itself.
    notes.push_back("asked@" + std::to_string(plat::Time::frameCount) + (request->isDone() ? " done" : " pending"));
    co_await plat::WaitFor(request);
    notes.push_back("request " + std::to_string(request->error()) + "@" + std::to_string(plat::Time::frameCount));
    // A failed request ends the flow here: two notes, one recorded call, and no launch.
    if (request->error() != 0) co_return;
    auto launch = client->LaunchReview(request);
    co_await plat::WaitFor(launch);
    notes.push_back("launch " + std::to_string(launch->error()) + "@" + std::to_string(plat::Time::frameCount));
  }
};

class PlatformLayersTest : public test::EngineFixture {
 protected:
  // The base fixture comes up first here and goes down last in TearDown, so the resets run between
  // the two.
  void SetUp() override {
    EngineFixture::SetUp();
    StoreReview::Reset();
    OnlineServices::Reset();
    Application::Reset();
    GarbageCollector::Reset();
    test::Recorder::Log().clear();
  }
  void TearDown() override {
    StoreReview::Reset();
    OnlineServices::Reset();
    Application::Reset();
    GarbageCollector::Reset();
    EngineFixture::TearDown();
  }
  // The client is assigned only after the scene has loaded, so Flow may be started once this
  // returns, not from inside the load.
  Reviewer* MakeReviewer() {
    Reviewer* r = nullptr;
    LoadScene("Review", [&](plat::Scene& s) { r = s.CreateObject("Menu")->AddComponent<Reviewer>(); });
    r->client = std::make_shared<StoreReview>();
    return r;
  }
};

TEST_F(PlatformLayersTest, ReviewStepsFinishOnLaterFramesAndAreRecorded) {
  Reviewer* r = MakeReviewer();
  // Two frames first, so the notes carry real frame numbers: asked on 2, request done on 3, launch
  // done on 4. The last of the three frames below is spare.
  Frames(2);
  r->StartRoutine(r->Flow());
  Frames(3);
  EXPECT_EQ(r->notes, (std::vector<std::string>{"asked@2 pending", "request 0@3", "launch 0@4"}));
  ASSERT_EQ(StoreReview::Calls().size(), 2u);
  const StoreReviewCall& req = StoreReview::Calls()[0];
  const StoreReviewCall& launch = StoreReview::Calls()[1];
  EXPECT_EQ(req.kind, StoreReviewCall::Kind::Request);
  EXPECT_EQ(launch.kind, StoreReviewCall::Kind::Launch);
  // The launch is tied to its request by id, not merely by its place in the list.
  EXPECT_EQ(launch.requestId, req.requestId);
  EXPECT_EQ(req.error, 0);
  EXPECT_EQ(launch.error, 0);
  EXPECT_EQ(StoreReview::clientsMade(), 1);
}

TEST_F(PlatformLayersTest, ReviewStepsFailWithTheScriptedCodes) {
  // A request error of 7 stops the flow after two notes and one call. A launch error of 5 comes
  // after a good request, so three notes and two calls remain.
  struct Case {
    int requestError, launchError;
    std::vector<std::string> notes;
    std::size_t calls;
  } cases[] = {
      {7, 0, {"asked@0 pending", "request 7@1"}, 1},
      {0, 5, {"asked@0 pending", "request 0@1", "launch 5@2"}, 2},
  };
  for (const auto& c : cases) {
    // Puts the frame count back to 0, so both cases start at "asked@0". The review reset below
    // drops the calls of the case before; otherwise the second would count 3 instead of 2.
    engine().Reset();
    StoreReview::Reset();
    StoreReview::ScriptRequestError(c.requestError);
    StoreReview::ScriptLaunchError(c.launchError);
    Reviewer* r = MakeReviewer();
    r->StartRoutine(r->Flow());
    Frames(4);
    EXPECT_EQ(r->notes, c.notes);
    EXPECT_EQ(StoreReview::Calls().size(), c.calls);
  }
}

TEST_F(PlatformLayersTest, LaunchingWithoutAFinishedGoodRequestIsRefused) {
  StoreReview client;
  const int invalid = static_cast<int>(plat::ReviewErrorCode::InvalidRequest);
  LoadScene("Empty", [](plat::Scene&) {});

  auto unfinished = client.RequestReview();
  // No frame has run since the request, so it is still pending and the launch must be refused.
  auto early = client.LaunchReview(unfinished);
  auto none = client.LaunchReview(nullptr);
  // Scripted after the first request was made but before it finished. That request still succeeds,
  // as the accepted launch further down shows, so a scripted error belongs to the requests made
  // after it.
  StoreReview::ScriptRequestError(3);
  auto failed = client.RequestReview();
  Frames(2);
  ASSERT_TRUE(failed->isDone());
  auto afterFailure = client.LaunchReview(failed);
  StoreReview::ScriptRequestError(0);
  auto good = client.LaunchReview(unfinished);  // finished by now
  EXPECT_FALSE(good->isDone());
  // A pending launch already reads 0, so this alone is no proof of success; the check after the
  // next frame is.
  EXPECT_EQ(good->error(), 0);
  Frames(1);
  EXPECT_EQ(early->error(), invalid);
  EXPECT_EQ(none->error(), invalid);
  EXPECT_EQ(afterFailure->error(), invalid);
  EXPECT_EQ(good->error(), 0);
  // Two requests and four launches: refused launches are recorded too.
  EXPECT_EQ(StoreReview::Calls().size(), 6u);
  // Index 2 is the launch with a null request, which is recorded with id 0.
  EXPECT_EQ(StoreReview::Calls()[2].requestId, 0u);
}

TEST_F(PlatformLayersTest, OnlineServicesRecordStartsAndFailOnDemand) {
  LoadScene("Empty", [](plat::Scene&) {});
  auto first = OnlineServices::Initialize("production");
  EXPECT_FALSE(first->isDone());
  EXPECT_FALSE(OnlineServices::isInitialized());
  Frames(1);
  EXPECT_TRUE(first->isDone());
  EXPECT_EQ(first->error(), 0);
  EXPECT_EQ(first->message(), "");
  EXPECT_TRUE(OnlineServices::isInitialized());

  OnlineServices::ScriptFailure(3, "no network");
  auto second = OnlineServices::Initialize("production");
  Frames(1);
  EXPECT_EQ(second->error(), 3);
  EXPECT_EQ(second->message(), "no network");
  // A failed start after a good one also takes the initialized state away.
  EXPECT_FALSE(OnlineServices::isInitialized());

  OnlineServices::ScriptFailure(0);
  OnlineServices::Initialize("staging");
  // No frame runs after the third start: the count, the name and the list change in the call, not
  // on completion. The failed start stays in the list, and repeated names are kept.
  EXPECT_EQ(OnlineServices::startCount(), 3);
  EXPECT_EQ(OnlineServices::environmentName(), "staging");
  EXPECT_EQ(OnlineServices::startedEnvironments(),
            (std::vector<std::string>{"production", "production", "staging"}));
}

class Quitter : public plat::Component {
  PLAT_COMPONENT(Quitter)
 public:
  // Frame counts do not go below 0, so -1 means no quit until a test sets a frame.
  int quitOnFrame = -1;
  void Update() override {
    if (plat::Time::frameCount == quitOnFrame) Application::Quit(0);
  }
};

TEST_F(PlatformLayersTest, QuitFlushesThroughTheEngineAndEndsTheRun) {
  int flushes = 0;
  // The hook outlives this test's locals, so it reaches the counter through a static pointer. It
  // is set back to null at the end; otherwise a later flush would write to a dead local.
  static int* counter = nullptr;
  counter = &flushes;
  // Persist hooks are the engine's wiring and stay for the process: added once, however often
  // this test runs.
  static const bool hooked = [this] {
    engine().AddPersistHook([] {
      if (counter) ++*counter;
    });
    return true;
  }();
  (void)hooked;
  Quitter* q = nullptr;
  LoadScene("Quit", [&](plat::Scene& s) { q = s.CreateObject("Q")->AddComponent<Quitter>(); });
  q->quitOnFrame = 3;
  // Flushes made before the run are left out of the count.
  const int before = flushes;
  // Would run about 100 frames if nothing quit; the component ends it on frame 3.
  const int64_t frames = engine().RunFor(10.f, 0.1f);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_EQ(engine().exitCode(), 0);
  EXPECT_EQ(flushes, before + 1);
  counter = nullptr;
}

TEST_F(PlatformLayersTest, AScriptedQuitFailureIsReportedAndRequestsNothing) {
  LoadScene("Empty", [](plat::Scene&) {});
  Application::ScriptQuitFailure("exit refused");
  std::string error;
  EXPECT_FALSE(Application::Quit(0, &error));
  EXPECT_EQ(error, "exit refused");
  EXPECT_FALSE(engine().quitRequested());
  // Only that one call fails.
  EXPECT_TRUE(Application::Quit(3, &error));
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(engine().exitCode(), 3);
}

TEST_F(PlatformLayersTest, FocusFrameRateAndCollectorReachTheEngine) {
  LoadScene("Focus", [](plat::Scene& s) { s.CreateObject("R")->AddComponent<test::Recorder>(); });
  Application::SetFocus(false);
  EXPECT_FALSE(Application::isFocused());
  EXPECT_FALSE(engine().hasFocus());
  Application::SetFocus(true);
  EXPECT_TRUE(Application::isFocused());
  EXPECT_EQ(test::Recorder::Count("R.Blur"), 1);
  EXPECT_EQ(test::Recorder::Count("R.Focus"), 1);

  Application::SetTargetFrameRate(30);
  EXPECT_EQ(plat::Time::targetFrameRate, 30);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  // Zero is not stored as it is: the engine's rate becomes -1.
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(plat::Time::targetFrameRate, -1);

  EXPECT_EQ(GarbageCollector::mode(), GarbageCollector::Mode::Enabled);
  // Setting the mode already in force still adds an entry to the history, which is why the list
  // below begins with Enabled.
  GarbageCollector::SetMode(GarbageCollector::Mode::Enabled);
  GarbageCollector::Collect();
  GarbageCollector::SetMode(GarbageCollector::Mode::Disabled);
  EXPECT_EQ(GarbageCollector::mode(), GarbageCollector::Mode::Disabled);
  EXPECT_EQ(GarbageCollector::collectCount(), 1);
  using E = GarbageCollector::Event;
  EXPECT_EQ(GarbageCollector::history(), (std::vector<E>{E::Enabled, E::Collect, E::Disabled}));
}

}  // namespace
