// What game code may rely on about "now" inside fixed steps, about objects that are going, and
// about the engine's bookkeeping staying out of its way.
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/data/Assets.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace {

using Frame = test::EngineFixture;

// Reads the clock in every fixed step, after every fixed-step wait and in every Update.
class StepClock : public plat::Component {
  PLAT_COMPONENT(StepClock)
 public:
  struct Reading {
    int64_t frame;
    float time;
    float fixedTime;
  };
  // Two views of the same steps: FixedUpdate fills the first and the routine fills the second. The
  // test holds both to one table.
  std::vector<Reading> fixed, afterStep;
  std::vector<float> update;
  // Start runs before the first fixed step, so the routine is already waiting when that step comes
  // and misses none.
  void Start() override { StartRoutine(AfterEachStep()); }
  void FixedUpdate() override { fixed.push_back({plat::Time::frameCount, plat::Time::time, plat::Time::fixedTime}); }
  void Update() override { update.push_back(plat::Time::time); }
  plat::Routine AfterEachStep() {
    for (;;) {
      co_await plat::WaitForFixedUpdate();
      afterStep.push_back({plat::Time::frameCount, plat::Time::time, plat::Time::fixedTime});
    }
  }
};

TEST_F(Frame, InsideAFixedStepNowIsTheStepsTime) {
  StepClock* clock = nullptr;
  LoadScene("Steps", [&](plat::Scene& s) { clock = s.CreateObject("Clock")->AddComponent<StepClock>(); });
  // At 30 frames a second the second and third frames run two steps each.
  Frames(3, 1.f / 30.f);
  // Steps are 0.02 long and a frame runs those that fit into its time. Frame 1 ends at 0.033 and
  // holds only 0.02, frame 2 ends at 0.067 and adds 0.04 and 0.06, and frame 3 ends at 0.1 and
  // adds 0.08 and 0.10.
  const std::vector<std::pair<int64_t, float>> expected = {{1, 0.02f}, {2, 0.04f}, {2, 0.06f}, {3, 0.08f}, {3, 0.10f}};
  for (const auto* readings : {&clock->fixed, &clock->afterStep}) {
    ASSERT_EQ(readings->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ((*readings)[i].frame, expected[i].first) << "step " << i;
      EXPECT_NEAR((*readings)[i].time, expected[i].second, 1e-5f) << "step " << i;
      EXPECT_FLOAT_EQ((*readings)[i].time, (*readings)[i].fixedTime) << "step " << i;
    }
    EXPECT_NEAR((*readings)[2].time - (*readings)[1].time, 0.02f, 1e-6f) << "two steps of one frame";
  }
  ASSERT_EQ(clock->update.size(), 3u);
  // The clock is put back after the steps: in frame 2 the last step read 0.06, but Update must
  // read 0.067.
  for (int f = 0; f < 3; ++f) EXPECT_NEAR(clock->update[f], (f + 1) / 30.f, 1e-6f) << "Update reads the frame's time";
  EXPECT_NEAR(plat::Time::time, 0.1f, 1e-6f) << "after the frame";
}

TEST_F(Frame, DestroyedObjectsStayFindableUntilTheFrameEnds) {
  std::vector<plat::Object*> points;
  LoadScene("Wander", [&](plat::Scene& s) {
    for (int i = 0; i < 5; ++i) {
      plat::Object* p = s.CreateObject("Point" + std::to_string(i));
      p->SetTag("WanderPoint");
      points.push_back(p);
    }
  });
  // Destroy only marks the object. The searches below run in the same frame and must still return
  // it.
  plat::Destroy(points[1]);
  plat::Destroy(points[3]);
  std::vector<plat::Object*> found;
  plat::FindGameObjectsWithTag("WanderPoint", found);
  // Comparing whole vectors checks the order as well as the members.
  EXPECT_EQ(found, points) << "collected by tag later in the frame they were removed in";
  EXPECT_EQ(plat::Find("Point1"), points[1]);
  EXPECT_EQ(scene().FindIncludingInactive("Point3"), points[3]);
  EXPECT_EQ(plat::FindWithTag("WanderPoint"), points[0]);
  // The first match is removed as well, and yet it stays the answer until the frame is over.
  plat::Destroy(points[0]);
  EXPECT_EQ(plat::FindWithTag("WanderPoint"), points[0]);

  Frames(1);
  found.clear();
  plat::FindGameObjectsWithTag("WanderPoint", found);
  EXPECT_EQ(found, (std::vector<plat::Object*>{points[2], points[4]}));
  EXPECT_EQ(plat::Find("Point1"), nullptr);
  EXPECT_EQ(plat::FindWithTag("WanderPoint"), points[2]);
}

TEST_F(Frame, TagSearchesKeepCreationOrderThroughRetagsActivityAndCopies) {
  plat::Object *a = nullptr, *b = nullptr, *c = nullptr, *holder = nullptr, *kid = nullptr, *tmpl = nullptr;
  LoadScene("Tags", [&](plat::Scene& s) {
    a = s.CreateObject("A");
    b = s.CreateObject("B");
    c = s.CreateObject("C");
    holder = s.CreateObject("Holder");
    kid = s.CreateObject("Kid", holder);
    tmpl = s.CreateTemplate("Grunt");
    a->SetTag("Enemy");
    c->SetTag("Enemy");
    kid->SetTag("Enemy");
    tmpl->SetTag("Enemy");
  });
  auto all = [](std::string_view tag) {
    std::vector<plat::Object*> out;
    plat::FindGameObjectsWithTag(tag, out);
    return out;
  };
  using V = std::vector<plat::Object*>;
  // In order of creation, with the child Kid after the roots because it was made after them.
  EXPECT_EQ(all("Enemy"), (V{a, c, kid})) << "templates are never found";
  b->SetTag("Enemy");
  EXPECT_EQ(all("Enemy"), (V{a, b, c, kid})) << "a retagged object takes its creation place";
  a->SetActive(false);
  // Kid's own flag is not touched: it drops out because its parent is inactive.
  holder->SetActive(false);
  EXPECT_EQ(all("Enemy"), (V{b, c})) << "active objects only";
  EXPECT_EQ(plat::FindWithTag("Enemy"), b);
  a->SetActive(true);
  holder->SetActive(true);
  c->SetTag("Ally");
  EXPECT_EQ(all("Enemy"), (V{a, b, kid}));
  EXPECT_EQ(all("Ally"), (V{c}));
  // Holder is the one object left that was given no tag. The others carry Enemy or Ally, and the
  // template is not searched.
  EXPECT_TRUE(all("Untagged").size() == 1u && all("Untagged")[0] == holder);
  plat::Object* copy = plat::Instantiate(tmpl);
  plat::Object* copyOfKidTree = plat::Instantiate(holder);
  // Copies keep the tag and line up behind the older objects in the order they were made. Holder's
  // copy is untagged itself, so only its child appears.
  EXPECT_EQ(all("Enemy"), (V{a, b, kid, copy, copyOfKidTree->child(0)}));
  EXPECT_TRUE(all("Nobody").empty());
  EXPECT_EQ(plat::FindWithTag("Nobody"), nullptr);
  // Only the root of the copy is destroyed, and its tagged child must go with it.
  plat::Destroy(copyOfKidTree);
  Frames(1);
  EXPECT_EQ(all("Enemy"), (V{a, b, kid, copy}));
}

// World poses read from the cache must match what the local poses say, whatever was changed and
// whatever was read in between: a seeded run of every kind of edit over a small hierarchy.
glm::mat4 LocalMatrix(const plat::Transform& t) {
  // Read from right to left: a point is scaled, then rotated, then moved.
  return glm::translate(glm::mat4(1.f), t.localPosition()) * glm::toMat4(t.localRotation()) *
         glm::scale(glm::mat4(1.f), t.localScale());
}
glm::mat4 WorldFromScratch(const plat::Object* o) {
  // Climbs to the root on every call and keeps nothing, which makes it slow but independent of the
  // caches under test. The parent's matrix goes on the left because it applies last.
  const glm::mat4 m = LocalMatrix(o->transform());
  return o->parent() ? WorldFromScratch(o->parent()) * m : m;
}
glm::quat RotationFromScratch(const plat::Object* o) {
  // Built from the rotations alone, so no scale has to be taken out of a matrix first.
  const glm::quat q = o->transform().localRotation();
  return o->parent() ? RotationFromScratch(o->parent()) * q : q;
}

TEST_F(Frame, CachedWorldPosesFollowEveryEditOfTheHierarchy) {
  std::vector<plat::Object*> objs;
  LoadScene("Poses", [&](plat::Scene& s) {
    // Integer division builds a binary tree: O1 and O2 under O0, O3 and O4 under O1, O5 and O6
    // under O2, and O7 under O3. An edit near the top therefore has several levels to reach.
    for (int i = 0; i < 8; ++i) objs.push_back(s.CreateObject("O" + std::to_string(i), i > 0 ? objs[(i - 1) / 2] : nullptr));
  });
  // A fixed seed, so a failure comes back at the same step on the same standard library.
  std::mt19937 rng(7);
  auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto vec = [&](float lo, float hi) { return glm::vec3(uni(lo, hi), uni(lo, hi), uni(lo, hi)); };
  auto pick = [&] { return objs[std::uniform_int_distribution<std::size_t>(0, objs.size() - 1)(rng)]; };
  for (int step = 0; step < 600; ++step) {
    plat::Object* o = pick();
    plat::Transform& t = o->transform();
    const int op = std::uniform_int_distribution<int>(0, 11)(rng);
    switch (op) {
      case 0: t.SetLocalPosition(vec(-5, 5)); break;
      case 1: t.SetLocalRotation(plat::EulerToQuat(vec(0, 360))); break;
      // One factor for all three axes. Unequal factors under a rotated child would shear it, and
      // its world pose could no longer be told as position, rotation and scale.
      case 2: t.SetLocalScale(glm::vec3(uni(0.5f, 2.f))); break;
      case 3: t.SetPosition(vec(-5, 5)); break;
      case 4: t.SetRotation(plat::EulerToQuat(vec(0, 360))); break;
      case 5: t.Translate(vec(-1, 1), step % 2 == 0); break;
      case 6: t.Rotate(vec(-30, 30), step % 2 == 0); break;
      case 7: t.LookAt(vec(-5, 5)); break;
      case 8: t.SetLocalEulerAngles(vec(0, 360)); break;
      case 9: {
        plat::Object* p = pick();
        // An object picked as its own parent is moved to the root instead, as happens on every
        // fifth step. The pick may also be a descendant of o, so this relies on SetParent leaving
        // no loop, since WorldFromScratch climbs until it finds no parent.
        o->SetParent(p == o || step % 5 == 0 ? nullptr : p, step % 3 != 0);
        break;
      }
      // Changes only the order among siblings, so no pose may move.
      case 10: o->SetSiblingIndex(0); break;
      default: t.SetPositionAndRotation(vec(-5, 5), plat::EulerToQuat(vec(0, 360))); break;
    }
    // Read some poses (filling their caches) before the next edit.
    for (int r = 0; r < 3; ++r) (void)pick()->transform().position();
    // Checks all eight objects after each edit, not just the edited one, because a stale cache
    // would show up in its descendants.
    for (plat::Object* x : objs) {
      const glm::mat4 w = WorldFromScratch(x);
      const glm::vec3 p = x->transform().position();
      const glm::vec3 expect(w[3]);
      // The allowance grows with distance, as float error does: at 9 units from the origin it is
      // 0.01.
      ASSERT_LT(glm::length(p - expect), 1e-3f * (1.f + glm::length(expect))) << "step " << step << " op " << op;
      // A quaternion and its negative are the same rotation, hence the absolute value. The result
      // is the cosine of half the angle between the two, so the limit below allows about 1.6
      // degrees.
      const float align = std::fabs(glm::dot(x->transform().rotation(), glm::normalize(RotationFromScratch(x))));
      ASSERT_GT(align, 1.f - 1e-4f) << "step " << step << " op " << op;
      // Three different coordinates away from the origin, so that a wrong scale or swapped axes
      // would show, which comparing positions alone could miss.
      const glm::vec3 probe(1.f, 2.f, 3.f);
      const glm::vec3 tp = x->transform().TransformPoint(probe);
      const glm::vec3 tpExpect(w * glm::vec4(probe, 1.f));
      ASSERT_LT(glm::length(tp - tpExpect), 1e-3f * (1.f + glm::length(tpExpect))) << "step " << step;
    }
  }
}

TEST_F(Frame, WorldVersionCountsChangesFromAboveButNotReads) {
  plat::Object *root = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr;
  LoadScene("Versions", [&](plat::Scene& s) {
    root = s.CreateObject("Root");
    mid = s.CreateObject("Mid", root);
    leaf = s.CreateObject("Leaf", mid);
    other = s.CreateObject("Other");
  });
  (void)leaf->transform().position();
  // Taken after a first read, so the cache is already filled and a later change in the number
  // cannot come from filling it.
  const uint64_t v0 = leaf->transform().worldVersion();
  const uint64_t o0 = other->transform().worldVersion();
  (void)leaf->transform().rotation();
  EXPECT_EQ(leaf->transform().worldVersion(), v0) << "reading changes nothing";
  root->transform().Translate({1.f, 0.f, 0.f});
  EXPECT_GT(leaf->transform().worldVersion(), v0) << "a grandparent moved";
  EXPECT_FLOAT_EQ(leaf->transform().position().x, 1.f);
  const uint64_t v1 = leaf->transform().worldVersion();
  // Passing false keeps the local pose, not the world one. Leaf's local position is 0 and Other
  // stands at 0, so x falls from 1 to 0 below.
  leaf->SetParent(other, false);
  EXPECT_GT(leaf->transform().worldVersion(), v1) << "a new parent";
  EXPECT_FLOAT_EQ(leaf->transform().position().x, 0.f);
  EXPECT_EQ(other->transform().worldVersion(), o0) << "a parent is not moved by its new child";
}

// The one reset every fixture uses puts back the engine's class-wide state.
TEST_F(Frame, TheCommonResetPutsBackEngineState) {
  plat::Layers::SetName(8, "Scratch");
  plat::Layers::SetCollide(0, 5, false);
  plat::Settings::Set("web-host", "http://example.invalid");
  plat::DeviceClock::SetOverride([] { return int64_t{42}; });
  plat::Time::timeScale = 0.f;
  plat::UI::SetScreenSize({320.f, 200.f});
  // Saved before it is overwritten, to compare with after the reset.
  const auto assets = plat::AssetsDir();
  plat::SetAssetsDir("/nonexistent");
  LoadScene("Dirty", [](plat::Scene& s) { s.CreateObject("Left behind"); });

  // Everything above has been moved off its default, and this one call must undo it all. State
  // added to the engine needs a line on each side of it.
  test::ResetAll();
  EXPECT_EQ(engine().activeScene(), nullptr);
  EXPECT_EQ(plat::Layers::NameToLayer("Scratch"), -1);
  EXPECT_EQ(plat::Layers::NameToLayer("UI"), 5) << "the table from assets/project.json";
  EXPECT_TRUE(plat::Layers::Collide(0, 5));
  EXPECT_EQ(plat::Settings::Get("web-host"), "");
  EXPECT_NE(plat::DeviceClock::NowUnixSeconds(), 42);
  EXPECT_EQ(plat::Time::timeScale, 1.f);
  EXPECT_EQ(plat::UI::screenSize(), glm::vec2(1920.f, 1080.f));
  EXPECT_TRUE(plat::UI::hasWorldToScreen()) << "the engine's wiring stays";
  EXPECT_EQ(plat::AssetsDir(), assets);
}

// Engine bookkeeping is not part of what game code sees.
template <class T>
concept ReachesBookkeeping = requires(T& c) { c.internal(); } || requires(T& c) { c.internal_; };
// Access is part of what a requires-expression tests, so a private member reads as false and the
// build breaks once it becomes public. A name that does not exist also reads as false, so a
// renamed member has to be renamed in these concepts too.
static_assert(!ReachesBookkeeping<plat::Component>, "a component's lifecycle bookkeeping is the engine's own");
// The alternatives are joined with "or", so a single reachable one is enough to fail the
// assertion.
template <class S>
concept DrivesFrames = requires(S& s) { s.RunUpdate(); } || requires(S& s) { s.FlushDestroyed(); } ||
                       requires(S& s) { s.Teardown(); };
static_assert(!DrivesFrames<plat::Scene>, "only the engine steps a scene through its frame");
template <class R>
concept StepsRoutines = requires(R& r) { r.Pass(plat::WaitKind::None); } || requires(R& r) { r.Clear(); };
static_assert(!StepsRoutines<plat::RoutineScheduler>, "only the engine resumes routines");

}  // namespace
