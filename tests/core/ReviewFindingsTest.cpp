#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using test::Recorder;

namespace {

// A component whose callbacks run whatever a test hands it.
class Hooks : public plat::Component {
  PLAT_COMPONENT(Hooks)
 public:
  using Fn = std::function<void(Hooks&)>;
  Fn onAwake, onFixed, onUpdate, onLate, onDisable, onDestroy;
  int ticks = 0;
  void Awake() override { Run(onAwake); }
  void FixedUpdate() override { Run(onFixed); }
  void Update() override { Run(onUpdate); }
  void LateUpdate() override { Run(onLate); }
  void OnDisable() override { Run(onDisable); }
  void OnDestroy() override { Run(onDestroy); }
  plat::Routine Tick() {
    for (;;) {
      ++ticks;
      co_await plat::NextFrame();
    }
  }
  plat::Routine Once(Fn f) {
    co_await plat::NextFrame();
    f(*this);
  }

 private:
  void Run(const Fn& f) {
    if (f) f(*this);
  }
};

class Review : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Recorder::Log().clear();
  }
  // The log entries of one object, in order.
  static std::vector<std::string> EntriesOf(const std::string& object) {
    std::vector<std::string> out;
    for (auto& e : Recorder::Log())
      if (e.rfind(object + ".", 0) == 0) out.push_back(e.substr(object.size() + 1));
    return out;
  }
};

// Start comes before a component's first FixedUpdate, Update or LateUpdate, wherever in the frame
// it was switched on: game code sets up in Start what its per-frame callbacks then use.
TEST_F(Review, StartPrecedesEveryFrameCallbackOfAComponentSwitchedOnMidFrame) {
  enum Where { kFixedUpdate, kUpdate, kRoutine };
  for (Where where : {kFixedUpdate, kUpdate, kRoutine}) {
    engine().Reset();
    Recorder::Log().clear();
    plat::Object* late = nullptr;
    Hooks* spawner = nullptr;
    LoadScene("S", [&](plat::Scene& s) {
      late = s.CreateObject("Late");
      late->SetActive(false);
      late->AddComponent<Recorder>();
      spawner = s.CreateObject("Spawner")->AddComponent<Hooks>();
    });
    auto wake = [late](Hooks&) { late->SetActive(true); };
    auto once = [wake](Hooks& h) {
      if (h.ticks++ == 0) wake(h);
    };
    if (where == kFixedUpdate) spawner->onFixed = once;
    if (where == kUpdate) spawner->onUpdate = once;
    if (where == kRoutine) spawner->StartRoutine(spawner->Once(wake));
    // Frames of 0.05 s hold two fixed steps each.
    Frames(3, 0.05f);
    auto log = EntriesOf("Late");
    ASSERT_GE(log.size(), 3u) << where;
    EXPECT_EQ(log[0], "Awake") << where;
    EXPECT_EQ(log[1], "OnEnable") << where;
    EXPECT_EQ(log[2], "Start") << where << ": a frame callback ran before Start";
  }
}

// Hierarchy edits between Destroy and the end of the frame: whatever hangs below a destroyed object
// when the frame ends goes with it, and nothing is deleted without being told.
TEST_F(Review, HierarchyEditsAfterDestroyKeepTheDestroyedTreeWhole) {
  plat::Object *doomed = nullptr, *kid = nullptr, *mover = nullptr, *tmpl = nullptr;
  Hooks *kidHooks = nullptr, *moverHooks = nullptr;
  LoadScene("D", [&](plat::Scene& s) {
    doomed = s.CreateObject("Doomed");
    kid = s.CreateObject("Kid", doomed);
    kid->AddComponent<Recorder>();
    kidHooks = kid->AddComponent<Hooks>();
    mover = s.CreateObject("Mover");
    mover->AddComponent<Recorder>();
    moverHooks = mover->AddComponent<Hooks>();
    tmpl = s.CreateTemplate("Spark");
  });
  kidHooks->StartRoutine(kidHooks->Tick());
  moverHooks->StartRoutine(moverHooks->Tick());
  Frames(1);
  plat::Ref<plat::Object> kidRef(kid), moverRef(mover);

  plat::Destroy(doomed);
  kid->SetParent(nullptr);    // leaving a destroyed tree
  mover->SetParent(doomed);   // joining one
  plat::Ref<plat::Object> made(scene().CreateObject("Made", doomed));
  plat::Ref<plat::Object> copied(plat::Instantiate(tmpl, doomed));
  Frames(1);

  EXPECT_FALSE(kidRef) << "a destroyed object stays destroyed wherever it was moved";
  EXPECT_EQ(Recorder::Count("Kid.OnDestroy"), 1);
  EXPECT_FALSE(moverRef) << "an object moved under a destroyed parent goes with it";
  EXPECT_EQ(Recorder::Count("Mover.OnDestroy"), 1);
  EXPECT_FALSE(made) << "created under a destroyed parent";
  EXPECT_FALSE(copied) << "instantiated under a destroyed parent";
  EXPECT_EQ(scene().objectCount(), 0u);
  EXPECT_EQ(scene().routines().Count(), 0u);
  Frames(2);  // under ASan: nothing left points at what went
}

// Copying an object under itself (or under one of its own children) copies the tree as it was.
TEST_F(Review, InstantiateUnderTheOriginalsOwnSubtreeCopiesItOnce) {
  plat::Object *orig = nullptr, *arm = nullptr;
  LoadScene("I", [&](plat::Scene& s) {
    orig = s.CreateObject("Tree");
    arm = s.CreateObject("Arm", orig);
    s.CreateObject("Hand", arm);
  });
  plat::Object* a = plat::Instantiate(orig, orig);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), orig);
  EXPECT_EQ(a->name(), "Tree(Clone)");
  ASSERT_EQ(a->childCount(), 1u);
  EXPECT_EQ(a->child(0)->name(), "Arm");
  ASSERT_EQ(a->child(0)->childCount(), 1u);
  EXPECT_EQ(a->child(0)->child(0)->childCount(), 0u);
  EXPECT_EQ(scene().objectCount(), 6u);

  plat::Object* b = plat::Instantiate(arm, arm->child(0));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->parent(), arm->child(0));
  ASSERT_EQ(b->childCount(), 1u);
  EXPECT_EQ(b->child(0)->childCount(), 0u) << "the copy holds the Hand it had, not itself";
  EXPECT_EQ(scene().objectCount(), 8u);
}

// An OnDisable that switches its own object back on wins: the rest of the switch-off stops, and the
// object is left whole (its other components enabled, its children active).
TEST_F(Review, ObjectSwitchedBackOnFromItsOwnOnDisableStaysConsistent) {
  plat::Object *o = nullptr, *kid = nullptr;
  Recorder* second = nullptr;
  LoadScene("R", [&](plat::Scene& s) {
    o = s.CreateObject("Stubborn");
    o->AddComponent<Hooks>()->onDisable = [](Hooks& h) { h.object()->SetActive(true); };
    second = o->AddComponent<Recorder>();
    kid = s.CreateObject("Kid", o);
    kid->AddComponent<Recorder>();
  });
  Frames(1);
  o->SetActive(false);
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_TRUE(second->isActiveAndEnabled()) << "a component of an active object was left disabled";
  EXPECT_TRUE(kid->activeInHierarchy()) << "the child of an active object was left inactive";
  Recorder::Log().clear();
  Frames(1, 0.01f);
  EXPECT_EQ(Recorder::Count("Stubborn.Update"), 1);
  EXPECT_EQ(Recorder::Count("Kid.Update"), 1);
}

// Leaving a scene disables every component that was enabled, also those whose object another
// component's OnDisable switched off while the scene was going.
TEST_F(Review, SceneChangeDisablesObjectsSwitchedOffDuringTeardown) {
  LoadScene("T", [](plat::Scene& s) {
    auto* first = s.CreateObject("First");
    auto* second = s.CreateObject("Second");
    second->AddComponent<Recorder>();
    first->AddComponent<Hooks>()->onDisable = [second](Hooks&) { second->SetActive(false); };
  });
  Frames(1);
  LoadScene("Next", [](plat::Scene& s) { s.CreateObject("N"); });
  EXPECT_EQ(Recorder::Count("Second.OnDisable"), 1);
  EXPECT_EQ(Recorder::Count("Second.OnDestroy"), 1);
}

// Loading a scene at once from a callback that runs while scenes change (the new scene's Awake,
// the old scene's OnDisable) would delete a scene the engine is still walking: it waits instead.
TEST_F(Review, LoadSceneNowFromLifecycleCallbacksDuringASceneChangeWaits) {
  engine().RegisterScene("Target", [](plat::Scene& s, std::string*) {
    s.CreateObject("InTarget");
    return true;
  });
  engine().RegisterScene("LoadsInAwake", [](plat::Scene& s, std::string*) {
    s.CreateObject("A")->AddComponent<Hooks>()->onAwake = [](Hooks&) {
      EXPECT_TRUE(plat::Engine::Get().LoadSceneNow("Target"));
    };
    s.CreateObject("B")->AddComponent<Recorder>();
    return true;
  });
  ASSERT_TRUE(engine().LoadSceneNow("LoadsInAwake"));
  EXPECT_EQ(engine().activeSceneName(), "LoadsInAwake");
  EXPECT_EQ(Recorder::Count("B.Awake"), 1);
  Frames(1);
  EXPECT_EQ(engine().activeSceneName(), "Target");
  EXPECT_NE(plat::Find("InTarget"), nullptr);

  engine().RegisterScene("LoadsInOnDisable", [](plat::Scene& s, std::string*) {
    s.CreateObject("A")->AddComponent<Hooks>()->onDisable = [](Hooks&) {
      plat::Engine::Get().LoadSceneNow("Target");
    };
    return true;
  });
  ASSERT_TRUE(engine().LoadSceneNow("LoadsInOnDisable"));
  engine().RegisterScene("Plain", [](plat::Scene& s, std::string*) {
    s.CreateObject("InPlain");
    return true;
  });
  ASSERT_TRUE(engine().LoadSceneNow("Plain"));
  EXPECT_EQ(engine().activeSceneName(), "Plain");
  Frames(1);
  EXPECT_EQ(engine().activeSceneName(), "Target");
}

// Callbacks of a going object may add components to it; the engine's walks over its components
// must survive that (ASan reports the use of a reallocated list otherwise).
TEST_F(Review, ComponentsAddedWhileAnObjectGoes) {
  plat::Object* o = nullptr;
  LoadScene("C", [&](plat::Scene& s) {
    o = s.CreateObject("Adder");
    auto* h = o->AddComponent<Hooks>();
    h->onDisable = [](Hooks& self) { self.object()->AddComponent<Recorder>(); };
    h->onDestroy = [](Hooks& self) {
      for (int i = 0; i < 8; ++i) self.object()->AddComponent<Recorder>();
    };
  });
  Frames(1);
  plat::Destroy(o);
  Frames(1);
  EXPECT_EQ(scene().objectCount(), 0u);

  LoadScene("C2", [&](plat::Scene& s) {
    auto* h = s.CreateObject("Adder")->AddComponent<Hooks>();
    h->onDisable = [](Hooks& self) { self.object()->AddComponent<Recorder>(); };
    h->onDestroy = [](Hooks& self) {
      for (int i = 0; i < 8; ++i) self.object()->AddComponent<Recorder>();
    };
  });
  Frames(1);
  LoadScene("C3", [](plat::Scene& s) { s.CreateObject("N"); });
  EXPECT_NE(plat::Find("N"), nullptr);
}

// Euler angles read back describe the rotation that was set, also close to straight up or down.
TEST_F(Review, EulerAnglesReadBackTheSameRotationNearStraightUpAndDown) {
  plat::Object* o = nullptr;
  LoadScene("E", [&](plat::Scene& s) { o = s.CreateObject("O"); });
  const glm::vec3 cases[] = {
      {89.5f, 0, 0},  {90.5f, 0, 0},   {269.5f, 0, 0}, {270.5f, 0, 0}, {-90.8f, 111.9f, 0},
      {89.7f, 37.f, 164.f}, {90.f, 30.f, 0}, {270.f, 45.f, 0}, {30.f, 45.f, 60.f}, {0, 0, 0},
  };
  for (const auto& e : cases) {
    o->transform().SetEulerAngles(e);
    glm::quat set = o->transform().rotation();
    glm::vec3 back = o->transform().eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.f);
      EXPECT_LT(back[i], 360.f);
    }
    glm::quat again = plat::EulerToQuat(back);
    for (glm::vec3 axis : {glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)}) {
      glm::vec3 d = set * axis - again * axis;
      EXPECT_LT(glm::length(d), 1e-3f) << "euler " << e.x << " " << e.y << " " << e.z << " read back as " << back.x
                                       << " " << back.y << " " << back.z;
    }
  }
}

// The world scale of an object turned inside a parent scaled unevenly is the parent's scale along
// the object's own axes; reparenting with the world pose kept keeps the object's world size.
TEST_F(Review, WorldScaleOfAnObjectTurnedInsideAnUnevenlyScaledParent) {
  plat::Object *wide = nullptr, *turned = nullptr, *loose = nullptr;
  LoadScene("W", [&](plat::Scene& s) {
    wide = s.CreateObject("Wide");
    wide->transform().SetLocalScale({2, 1, 1});
    turned = s.CreateObject("Turned", wide);
    turned->transform().SetLocalEulerAngles({0, 90, 0});
    loose = s.CreateObject("Loose");
    loose->transform().SetEulerAngles({0, 90, 0});
  });
  auto axisLengths = [](const plat::Object* o) {
    glm::mat4 m = o->transform().localToWorldMatrix();
    return glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2])));
  };
  auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; };
  glm::vec3 s = turned->transform().lossyScale();
  EXPECT_TRUE(near(s, {1, 1, 2})) << s.x << " " << s.y << " " << s.z << ": its own z lies along the parent's x";
  EXPECT_TRUE(near(axisLengths(turned), {1, 1, 2}));

  turned->SetParent(nullptr);
  glm::vec3 a = axisLengths(turned);
  EXPECT_TRUE(near(a, {1, 1, 2})) << a.x << " " << a.y << " " << a.z;
  EXPECT_TRUE(near(turned->transform().localScale(), {1, 1, 2}));

  loose->SetParent(wide);
  a = axisLengths(loose);
  EXPECT_TRUE(near(a, {1, 1, 1})) << a.x << " " << a.y << " " << a.z << ": reparenting stretched it";

  // Without a turn the scales multiply exactly, as they always did.
  plat::Object* straight = scene().CreateObject("Straight", wide);
  straight->transform().SetLocalScale({3, 0.5f, 1});
  EXPECT_EQ(straight->transform().lossyScale(), glm::vec3(6, 0.5f, 1));
}

// A name reference in scene data means the nearest object of that name: one inside the referring
// object comes before a namesake elsewhere in the same tree (as it does inside templates).
TEST_F(Review, SceneDataNameReferencesPreferTheReferringObjectsOwnChildren) {
  plat::ComponentRegistry::Get().Register<Recorder>();
  const char* json = R"({
    "templates": [ { "name": "Slot", "components": [ { "type": "Recorder" } ], "children": [ { "name": "Icon" } ] } ],
    "objects": [
      { "name": "Grid", "children": [
        { "instance": "Slot", "name": "SlotA", "fields": { "Recorder": { "target": { "ref": "Icon" } } } },
        { "instance": "Slot", "name": "SlotB", "fields": { "Recorder": { "target": { "ref": "Icon" } } } },
        { "name": "RowA", "children": [ { "name": "Label" } ] },
        { "name": "RowB", "components": [ { "type": "Recorder", "fields": { "target": { "ref": "Label" } } } ],
          "children": [ { "name": "Label" } ] }
      ] }
    ]
  })";
  engine().RegisterScene("J", [json](plat::Scene& s, std::string* e) { return plat::LoadSceneFromJson(json, s, e); });
  std::string err;
  ASSERT_TRUE(engine().LoadSceneNow("J", &err)) << err;
  plat::Object* grid = plat::Find("Grid");
  ASSERT_NE(grid, nullptr);
  for (const char* slot : {"SlotA", "SlotB", "RowB"}) {
    plat::Object* o = grid->Find(slot);
    ASSERT_NE(o, nullptr) << slot;
    ASSERT_EQ(o->childCount(), 1u);
    EXPECT_EQ(o->GetComponent<Recorder>()->target, o->child(0)) << slot << " points at another object's child";
  }
}

// A template may be built from another ("instance" inside "templates"): the result is a template,
// not a live object parked in the scene where searches and name references would find it.
TEST_F(Review, TemplatesBuiltFromTemplatesStayTemplates) {
  plat::ComponentRegistry::Get().Register<Recorder>();
  const char* json = R"({
    "templates": [
      { "name": "Bar", "components": [ { "type": "Recorder", "fields": { "value": 1 } } ] },
      { "name": "Enemy", "children": [ { "instance": "Bar" } ] },
      { "instance": "Enemy", "name": "Boss", "fields": {} }
    ],
    "objects": [
      { "name": "Hud", "components": [ { "type": "Recorder", "fields": { "target": { "ref": "Bar" } } } ] },
      { "name": "Bar" }
    ]
  })";
  engine().RegisterScene("J", [json](plat::Scene& s, std::string* e) { return plat::LoadSceneFromJson(json, s, e); });
  std::string err;
  ASSERT_TRUE(engine().LoadSceneNow("J", &err)) << err;
  EXPECT_EQ(scene().objectCount(), 2u) << "only Hud and Bar live in the scene";
  EXPECT_EQ(plat::Find("Boss"), nullptr);
  EXPECT_EQ(plat::Find("Hud")->GetComponent<Recorder>()->target, plat::Find("Bar"))
      << "a name reference found a copy inside a template";
  plat::Object* boss = scene().FindTemplate("Boss");
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->isTemplate());
  ASSERT_EQ(boss->childCount(), 1u);
  EXPECT_TRUE(boss->child(0)->isTemplate());
  EXPECT_EQ(Recorder::Count("Hud.Awake"), 1);
  EXPECT_EQ(Recorder::Log().size(), 2u) << "nothing but Hud woke";

  plat::Object* copy = plat::Instantiate(boss);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Boss(Clone)");
  ASSERT_EQ(copy->childCount(), 1u);
  EXPECT_EQ(copy->child(0)->name(), "Bar");
  ASSERT_NE(copy->child(0)->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(copy->child(0)->GetComponent<Recorder>()->value, 1);
  EXPECT_FALSE(copy->child(0)->isTemplate());
}

}  // namespace
