/*
 * Pins down when the engine calls component callbacks and when objects and scenes come and go. A
 * test builds a small scene in a lambda, steps the engine by a chosen number of frames, then
 * compares the log written by Recorder components with the expected entries. That log is static
 * and shared between tests, so SetUp empties it and Take drains it between steps. Frame lengths
 * matter: a fixed step covers 0.02 s of game time, so a 0.01 s frame serves where no FixedUpdate
 * should appear.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using test::Recorder;

namespace {

class Lifecycle : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Recorder::Log().clear();
  }
  // Copies the log before clearing it: plain auto makes a copy, so the returned list keeps its
  // entries while the shared log starts again empty. Called for its effect alone, it discards what
  // has been logged so far.
  std::vector<std::string> Take() {
    auto l = Recorder::Log();
    Recorder::Log().clear();
    return l;
  }
};

// A 0.02 s frame holds exactly one fixed step, hence the single FixedUpdate in each list. Awake
// and OnEnable come with the load, before a frame has run; Start waits for the first frame and is
// absent from the second.
TEST_F(Lifecycle, FirstFrameRunsCallbacksInContractOrder) {
  LoadScene("L", [](plat::Scene& s) { s.CreateObject("A")->AddComponent<Recorder>(); });
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  Frames(1, 0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
  Frames(1, 0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

// One run of equal frames and the FixedUpdate calls it should add up to: the whole part of frames
// x frameDelta x timeScale / 0.02, after long frames are cut. Half speed gives 30 x 1/30 x 0.5 /
// 0.02 = 25; the clamped row gives 2 x 1/3 / 0.02 = 33.3, so 33.
struct StepCase {
  float frameDelta;
  int frames;
  float timeScale;
  int expectFixed;
};

TEST_F(Lifecycle, FixedStepsFollowGameTimeAtAnyFrameRate) {
  const StepCase cases[] = {
      {1.f / 30.f, 30, 1.f, 50},  // 1 s at 30 fps
      {1.f / 60.f, 60, 1.f, 50},  // 1 s at 60 fps
      {0.05f, 20, 1.f, 50},       // 1 s at 20 fps
      {1.f / 30.f, 30, 0.5f, 25}, // half speed
      {1.f / 30.f, 30, 0.f, 0},   // paused: no fixed steps
      {1.f, 2, 1.f, 33},          // long frames are clamped to a third of a second each
  };
  for (const auto& c : cases) {
    // Count reads the whole log, so each row needs a fresh engine and an empty log; left
    // uncleared, the second row would find 100 FixedUpdate entries instead of 50.
    engine().Reset();
    Recorder::Log().clear();
    LoadScene("L", [](plat::Scene& s) { s.CreateObject("A")->AddComponent<Recorder>(); });
    plat::Time::timeScale = c.timeScale;
    Frames(c.frames, c.frameDelta);
    EXPECT_EQ(Recorder::Count("A.FixedUpdate"), c.expectFixed) << "dt=" << c.frameDelta << " scale=" << c.timeScale;
    EXPECT_EQ(Recorder::Count("A.Update"), c.frames) << "Update runs once per frame whatever the time scale";
  }
}

TEST_F(Lifecycle, InactiveObjectsSleepUntilFirstActivation) {
  plat::Object* a = nullptr;
  LoadScene("L", [&](plat::Scene& s) {
    a = s.CreateObject("A");
    a->SetActive(false);
    a->AddComponent<Recorder>();
  });
  Frames(3);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(scene().activeCallbackCount(1), 0u);
  // SetActive runs Awake and OnEnable inside the call, without a frame in between. Start stays
  // owed until the next frame, even across the switch off and on again.
  a->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  a->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnDisable"}));
  a->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnEnable"})) << "Awake runs once";
  Frames(1, 0.01f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, ParentActivityGovernsChildren) {
  plat::Object *p = nullptr, *c = nullptr;
  LoadScene("L", [&](plat::Scene& s) {
    p = s.CreateObject("P");
    c = s.CreateObject("C", p);
    c->AddComponent<Recorder>();
  });
  Take();
  p->SetActive(false);
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnDisable"}));
  // The child is already inactive through its parent, so this logs nothing, and the parent's
  // return then finds the child's own flag false. One Take covers both calls.
  c->SetActive(false);
  p->SetActive(true);
  EXPECT_TRUE(Take().empty()) << "a child switched off itself stays off";
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameCallbacksButObjectStillRuns) {
  Recorder* r = nullptr;
  LoadScene("L", [&](plat::Scene& s) { r = s.CreateObject("A")->AddComponent<Recorder>(); });
  // Disabled before the first frame, so Start has not run and is still owed when the component is
  // enabled again.
  r->SetEnabled(false);
  Take();
  Frames(2);
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  Frames(1, 0.01f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsNotice) {
  plat::Object* a = nullptr;
  LoadScene("L", [&](plat::Scene& s) {
    a = s.CreateObject("A");
    a->AddComponent<Recorder>();
    s.CreateObject("Kid", a)->AddComponent<Recorder>();
  });
  Frames(1);
  // Refs to the object and to its component must both turn false once the tree is deleted. The raw
  // pointer a dangles from then on and must not be used after the next Frames call.
  plat::Ref<plat::Object> ref(a);
  plat::Ref<Recorder> rec(a->GetComponent<Recorder>());
  Take();
  plat::Destroy(a);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_TRUE(a->destroyed());
  EXPECT_EQ(plat::Find("A"), a) << "found until it goes";
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
  auto log = Take();
  for (const char* e : {"A.OnDisable", "A.OnDestroy", "Kid.OnDisable", "Kid.OnDestroy"})
    EXPECT_NE(std::find(log.begin(), log.end(), e), log.end()) << e;
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsGameTime) {
  plat::Object* a = nullptr;
  LoadScene("L", [&](plat::Scene& s) { a = s.CreateObject("A"); });
  plat::Ref<plat::Object> ref(a);
  plat::Destroy(a, 0.5f);
  // 0.45 s stops short of the 0.5 s delay, and 0.1 s more reaches 0.55 s. The 0.05 s margin on
  // either side keeps rounding in the summed frame times from deciding the result.
  RunSeconds(0.45f, 0.05f);
  EXPECT_TRUE(ref);
  RunSeconds(0.1f, 0.05f);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, InstantiateCopiesTreeNamesCloneAndRemapsInnerReferences) {
  plat::Object* tmpl = nullptr;
  plat::Object* outside = nullptr;
  LoadScene("L", [&](plat::Scene& s) {
    outside = s.CreateObject("Outside");
    tmpl = s.CreateTemplate("Bullet");
    tmpl->SetTag("Mermi");
    auto* head = s.CreateTemplate("Head", tmpl);
    head->transform().SetLocalPosition({0, 1, 0});
    // Sets up three kinds of reference: to an object inside the template, to a component inside it
    // and to an object outside it. Instantiate must point the first two at the copy's own parts
    // and leave the third alone.
    auto* r = tmpl->AddComponent<Recorder>();
    r->value = 7;
    r->target = head;
    auto* hr = head->AddComponent<Recorder>();
    hr->target = outside;
    r->peer = hr;
  });
  Take();
  EXPECT_EQ(plat::Find("Bullet"), nullptr) << "templates are not in the scene";
  plat::Object* a = plat::Instantiate(tmpl, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
  plat::Object* b = plat::Instantiate(tmpl);
  EXPECT_EQ(a->name(), "Bullet(Clone)");
  EXPECT_EQ(a->child(0)->name(), "Head") << "only the copied root is renamed";
  EXPECT_EQ(a->tag(), "Mermi");
  EXPECT_FLOAT_EQ(a->child(0)->transform().position().x, 5.f);
  auto* ra = a->GetComponent<Recorder>();
  EXPECT_EQ(ra->value, 7);
  EXPECT_EQ(ra->target, a->child(0)) << "a reference into the copied tree points at the copy";
  EXPECT_EQ(ra->peer, a->child(0)->GetComponent<Recorder>());
  EXPECT_EQ(a->child(0)->GetComponent<Recorder>()->target, outside) << "outside references stay";
  EXPECT_NE(b->GetComponent<Recorder>()->target, ra->target);
  std::vector<plat::Object*> tagged;
  plat::FindGameObjectsWithTag("Mermi", tagged);
  EXPECT_EQ(tagged, (std::vector<plat::Object*>{a, b}));
  // One Awake per copy. Head keeps its name when copied, so a wake of the template's own Head
  // would show here as a count of 3.
  EXPECT_EQ(Recorder::Count("Bullet(Clone).Awake"), 2);
  EXPECT_EQ(Recorder::Count("Head.Awake"), 2);
}

TEST_F(Lifecycle, SearchesByNameTagAndDescendants) {
  plat::Object *root = nullptr, *hidden = nullptr, *deep = nullptr;
  LoadScene("L", [&](plat::Scene& s) {
    root = s.CreateObject("Root");
    hidden = s.CreateObject("HiddenPanel", root);
    hidden->SetActive(false);
    deep = s.CreateObject("DeepButton", hidden);
    auto* e1 = s.CreateObject("Enemy1");
    auto* e2 = s.CreateObject("Enemy2");
    auto* e3 = s.CreateObject("Enemy3");
    for (auto* e : {e1, e2, e3}) e->SetTag("Rakip");
    e2->SetActive(false);
    deep->AddComponent<Recorder>();
  });
  EXPECT_EQ(plat::Find("HiddenPanel"), nullptr) << "find by name sees active objects";
  EXPECT_EQ(scene().FindIncludingInactive("HiddenPanel"), hidden);
  EXPECT_EQ(root->FindDescendant("DeepButton"), deep) << "descendant search includes inactive";
  EXPECT_EQ(root->FindDescendant("Button", true), deep);
  EXPECT_EQ(root->FindDescendant("Root"), root) << "the object itself comes first";
  EXPECT_EQ(root->FindDescendant("Nothing", true), nullptr);
  std::vector<plat::Object*> all;
  // Root has no e in its name and the enemies hang outside it, which leaves the two descendants,
  // parent before child.
  root->FindDescendants("e", true, all);
  EXPECT_EQ(all, (std::vector<plat::Object*>{hidden, deep}));
  std::vector<plat::Object*> enemies;
  plat::FindGameObjectsWithTag("Rakip", enemies);
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_EQ(enemies[0]->name(), "Enemy1");
  EXPECT_EQ(enemies[1]->name(), "Enemy3");
  // deep is switched on itself but sits under the hidden panel, so it is passed over unless
  // inactive objects are asked for.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep->GetComponent<Recorder>());
  EXPECT_EQ(root->Find("HiddenPanel/DeepButton"), deep);
}

struct Statics {
  static int carried;
};
int Statics::carried = 0;

TEST_F(Lifecycle, SceneLoadReplacesObjectsWhileClassStaticsSurvive) {
  engine().RegisterScene("First", [](plat::Scene& s, std::string*) {
    s.CreateObject("Old")->AddComponent<Recorder>();
    return true;
  });
  engine().RegisterScene("Second", [](plat::Scene& s, std::string*) {
    s.CreateObject("New")->AddComponent<Recorder>();
    return true;
  });
  ASSERT_TRUE(engine().LoadSceneNow("First"));
  Frames(1);
  Statics::carried = 42;
  plat::Ref<plat::Object> old(plat::Find("Old"));
  engine().LoadScene("Second");
  Frames(1);
  EXPECT_FALSE(old);
  EXPECT_NE(plat::Find("New"), nullptr);
  EXPECT_EQ(Recorder::Count("Old.OnDestroy"), 1);
  EXPECT_EQ(Statics::carried, 42);
  std::string err;
  EXPECT_FALSE(engine().LoadSceneNow("Missing", &err));
  EXPECT_NE(err.find("Missing"), std::string::npos);
  EXPECT_NE(plat::Find("New"), nullptr) << "a failed load leaves the scene as it was";
}

class LoadsInUpdate : public plat::Component {
  PLAT_COMPONENT(LoadsInUpdate)
 public:
  int updates = 0;
  void Update() override {
    if (++updates == 1) plat::Engine::Get().LoadSceneNow("Next");
  }
};

TEST_F(Lifecycle, LoadingFromInsideAFrameWaitsForTheFrameToEnd) {
  engine().RegisterScene("Next", [](plat::Scene& s, std::string*) {
    s.CreateObject("InNext");
    return true;
  });
  LoadScene("L", [](plat::Scene& s) {
    s.CreateObject("Loader")->AddComponent<LoadsInUpdate>();
    // This Recorder's LateUpdate falls after the loader's Update in the same frame, so its entry
    // would be missing if the scene were swapped on the spot.
    s.CreateObject("After")->AddComponent<Recorder>();
  });
  Take();
  Frames(1);
  EXPECT_EQ(Recorder::Count("After.LateUpdate"), 1) << "the rest of the frame ran on the old scene";
  EXPECT_NE(plat::Find("InNext"), nullptr);
}

TEST_F(Lifecycle, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  engine().RegisterScene("A", [](plat::Scene& s, std::string*) {
    s.CreateObject("InA");
    return true;
  });
  engine().RegisterScene("B", [](plat::Scene& s, std::string*) {
    s.CreateObject("InB")->AddComponent<Recorder>();
    return true;
  });
  ASSERT_TRUE(engine().LoadSceneNow("A"));
  auto op = engine().LoadSceneAsync("B");
  // Held before a frame can complete the load. Five frames then bring it to 0.9, where it waits
  // with the old scene still in place.
  op->allowSceneActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(plat::Find("InA"), nullptr);
  EXPECT_EQ(Recorder::Count("InB.Awake"), 0) << "nothing of the new scene wakes while held";
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(plat::Find("InA"), nullptr);
  EXPECT_NE(plat::Find("InB"), nullptr);
  engine().ReloadActiveScene();
  Frames(1);
  EXPECT_EQ(Recorder::Count("InB.Awake"), 2);
}

TEST_F(Lifecycle, AnAsyncLoadEndsWithTheSceneThatAskedForIt) {
  // The builders run after this loop has ended, so n is captured by value; a reference to the loop
  // variable would dangle. The string literals it points to live as long as the program.
  for (const char* n : {"A", "B", "C"})
    engine().RegisterScene(n, [n](plat::Scene& s, std::string*) {
      s.CreateObject(std::string("In") + n);
      return true;
    });
  ASSERT_TRUE(engine().LoadSceneNow("A"));
  auto op = engine().LoadSceneAsync("B");
  op->allowSceneActivation = false;
  Frames(3);
  // C replaces A while A's load of B is still held, so allowing that load afterwards must change
  // nothing, even over three frames.
  engine().LoadScene("C");
  Frames(1);
  ASSERT_EQ(engine().activeSceneName(), "C");
  op->allowSceneActivation = true;
  Frames(3);
  EXPECT_EQ(engine().activeSceneName(), "C") << "A's held load of B does not replace C";
}

TEST_F(Lifecycle, FocusReachesActiveComponents) {
  LoadScene("L", [](plat::Scene& s) {
    s.CreateObject("A")->AddComponent<Recorder>();
    auto* b = s.CreateObject("B");
    b->AddComponent<Recorder>();
    b->SetActive(false);
  });
  // The engine keeps its hooks for the whole process: count in a static, not a local.
  static int persisted = 0;
  // Zeroed because the static keeps its count if the test is repeated in one process; the hooked
  // flag keeps such a repeat from adding a second hook.
  persisted = 0;
  static bool hooked = false;
  if (!hooked) engine().AddPersistHook([] { ++persisted; });
  hooked = true;
  Take();
  engine().SetFocus(false);
  engine().SetFocus(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Blur", "A.Focus"}));
  EXPECT_GE(persisted, 1) << "losing focus saves";
}

}  // namespace
