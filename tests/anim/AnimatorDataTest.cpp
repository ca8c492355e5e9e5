/*
 * Tests animator graphs that come from JSON: loading by name through the controller field, use
 * from scene data, sharing between animators, and the errors for bad input. Each test points the
 * assets folder at a temporary directory of its own, writes graph files there, and lets an
 * animator find them by name. The fixture puts the former folder back and clears the graph cache
 * afterwards. The last test skips files and hands its texts straight to Parse.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "anim/AnimTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"

using namespace animtest;

namespace {

namespace fs = std::filesystem;

// Graph files in a private assets folder.
class AnimatorDataTest : public AnimFixture {
 protected:
  void SetUp() override {
    AnimFixture::SetUp();
    saved_ = plat::AssetsDir();
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("ada-anim-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "animators");
    plat::SetAssetsDir(dir_);
    // Several tests write a graph called "dog", so one cached earlier must not answer for the file
    // written now.
    plat::AnimatorController::ClearCache();
  }
  void TearDown() override {
    plat::SetAssetsDir(saved_);
    plat::AnimatorController::ClearCache();
    std::error_code ec;
    // With an error code, a failed delete is ignored instead of throwing out of TearDown.
    fs::remove_all(dir_, ec);
    AnimFixture::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // an animator reads it.
    std::ofstream(dir_ / "animators" / (name + ".json")) << text;
  }
  plat::Animator* HeroNamed(const std::string& controller) {
    plat::Animator* anim = nullptr;
    LoadScene("AnimData", [&](plat::Scene& s) {
      auto* o = s.CreateObject("Hero");
      anim = o->AddComponent<plat::Animator>();
      // Sets the name and not a compiled graph, unlike Hero, so the animator has to fetch the
      // graph from the file.
      anim->controller = controller;
      o->AddComponent<EventSink>();
    });
    return anim;
  }

  fs::path saved_, dir_;
};

// Shows both ways to place an event: "normalizedTime" 0.5 of the 2 s state is 1 s, while "time"
// 0.4 is in seconds. Some fields are left out on purpose for the defaults the first test checks,
// such as the length of "Bos" and the weight of "Upper".
const char* kDog = R"({
  "parameters": [
    {"name": "KosuHizi", "type": "float", "default": 0.5},
    {"name": "Saldir", "type": "bool"},
    {"name": "ActionType_int", "type": "int", "default": 3},
    {"name": "Jump_tr", "type": "trigger"}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Dur",
     "states": [
       {"name": "Dur", "length": 2.0, "loop": true,
        "events": [{"normalizedTime": 0.5, "function": "IdleAnimBitti"}]},
       {"name": "Saldiri", "length": 1.0,
        "events": [{"time": 0.4, "function": "isir", "int": 12, "float": 0.5, "string": "bite"}]},
       {"name": "Zipla", "length": 0.5}
     ],
     "transitions": [
       {"from": "Dur", "to": "Saldiri", "conditions": [{"parameter": "Saldir", "mode": "true"}]},
       {"from": "Saldiri", "to": "Dur", "hasExitTime": true, "exitTime": 1.0},
       {"from": "Any State", "to": "Zipla", "conditions": [{"parameter": "Jump_tr"}]},
       {"from": "Zipla", "to": "Dur", "hasExitTime": true, "exitTime": 1.0}
     ]},
    {"name": "Upper", "states": [{"name": "Bos", "loop": true}]}
  ]
})";

TEST_F(AnimatorDataTest, GraphFromAFileNamedByTheControllerField) {
  Write("dog", kDog);
  // These event names come from the JSON and not from State(), so their receivers have to be
  // registered by hand.
  EventSink::Listen("IdleAnimBitti");
  EventSink::Listen("isir");
  auto* a = HeroNamed("dog");
  ASSERT_TRUE(a->hasController());
  EXPECT_FLOAT_EQ(a->GetFloat("KosuHizi"), 0.5f);
  EXPECT_EQ(a->GetInteger("ActionType_int"), 3);
  EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.f) << "layers above the base start at weight 0";
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(1).length, 1.f) << "a state without a length lasts 1 s";

  Frames(10, 0.1f);  // 1 s into the 2 s idle: its event at half of it
  ASSERT_EQ(EventSink::Names(), (std::vector<std::string>{"IdleAnimBitti"}));
  EXPECT_NEAR(EventSink::Hits()[0].clipTime, 1.f, 1e-5f);

  a->SetBool("Saldir", true);
  // 0.5 s is enough for the event 0.4 s into "Saldiri" and too short for its exit at 1 s.
  Frames(5, 0.1f);
  ASSERT_EQ(EventSink::Hits().size(), 2u);
  const auto& bite = EventSink::Hits()[1];
  EXPECT_EQ(bite.function, "isir");
  EXPECT_EQ(bite.state, "Saldiri");
  EXPECT_EQ(bite.arg.intValue, 12);
  EXPECT_FLOAT_EQ(bite.arg.floatValue, 0.5f);
  EXPECT_EQ(bite.arg.stringValue, "bite");

  // Left true, this would send the machine from "Dur" to "Saldiri" again once the jump is over,
  // and the last check would fail.
  a->SetBool("Saldir", false);
  a->SetTrigger("Jump_tr");
  Frames(1, 0.1f);
  EXPECT_EQ(StateOf(a), "Zipla") << "Any State wins over the state's own transitions";
  // Together with the frame before, 0.6 s pass, which is more than the 0.5 s that "Zipla" lasts.
  Frames(5, 0.1f);
  EXPECT_EQ(StateOf(a), "Dur");
}

TEST_F(AnimatorDataTest, SceneDataKeepsTheStateOfAnAnimatorThatAsksForIt) {
  Write("dog", kDog);
  engine().RegisterScene("Keep", [](plat::Scene& s, std::string* e) {
    return plat::LoadSceneFromJson(R"({"objects": [
      {"name": "Kopek", "components": [{"type": "Animator", "fields": {"controller": "dog", "keepStateOnDisable": true}}]},
      {"name": "Yaratik", "components": [{"type": "Animator", "fields": {"controller": "dog"}}]}]})",
                                   s, e);
  });
  std::string err;
  ASSERT_TRUE(engine().LoadSceneNow("Keep", &err)) << err;
  // Both objects go through the same steps and differ in keepStateOnDisable alone. "Kopek" should
  // come back still in "Saldiri" with its bool set, "Yaratik" in "Dur" with the bool back at
  // false.
  for (const char* name : {"Kopek", "Yaratik"}) {
    auto* a = plat::Find(name)->GetComponent<plat::Animator>();
    a->SetBool("Saldir", true);
    Frames(2, 0.1f);
    ASSERT_EQ(StateOf(a), "Saldiri") << name;
    a->object()->SetActive(false);
    a->object()->SetActive(true);
    EXPECT_EQ(StateOf(a), a->keepStateOnDisable ? "Saldiri" : "Dur") << name;
    EXPECT_EQ(a->GetBool("Saldir"), a->keepStateOnDisable) << name;
  }
}

TEST_F(AnimatorDataTest, CopiesShareTheGraphReadOnce) {
  Write("dog", kDog);
  auto* a = HeroNamed("dog");
  auto* b = scene().CreateObject("Other")->AddComponent<plat::Animator>();
  b->controller = "dog";
  // Compares the graph pointers, so two equal graphs read separately would not pass.
  EXPECT_EQ(a->runtimeController(), b->runtimeController());
}

TEST_F(AnimatorDataTest, MissingFileLeavesTheAnimatorWithoutGraph) {
  auto* a = HeroNamed("nowhere");
  EXPECT_FALSE(a->hasController());
  // Without a graph the frames must simply pass, and the state info has an empty name.
  Frames(3, 0.1f);
  EXPECT_TRUE(a->GetCurrentStateInfo(0).name.empty());
  a->SetBool("free", true);  // parameters still work
  EXPECT_TRUE(a->GetBool("free"));
}

struct BadGraph {
  const char* json;
  // A fragment of the expected error, so the rest of the message can change without breaking the
  // test.
  const char* mentions;
};

TEST_F(AnimatorDataTest, BadGraphsAreRefusedWithAReason) {
  // The text with the unknown state "Z" sets hasExitTime so that its transition is not also at
  // fault for having neither an exit time nor a condition.
  const BadGraph cases[] = {
      {"not json", "not a JSON object"},
      {R"({"layers": [{"states": []}]})", "has no states"},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "declared twice"},
      {R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "length must be above 0"},
      {R"({"layers": [{"defaultState": "B", "states": [{"name": "A"}]}]})", "\"B\" does not exist"},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "hasExitTime": true}]}]})",
       "no state \"Z\""},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
          "conditions": [{"parameter": "nope"}]}]}]})",
       "no parameter \"nope\""},
      {R"({"parameters": [{"name": "t", "type": "trigger"}], "layers": [{"states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "t", "mode": "greater"}]}]}]})",
       "does not suit"},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
       "exit time or a condition"},
      {R"({"layers": [{"states": [{"name": "A", "events": [{"function": "F", "time": 0.1, "normalizedTime": 0.2}]}]}]})",
       "exactly one of"},
      {R"({"parameters": [{"name": "x", "type": "vector"}]})", "unknown type"},
      {R"({"layers": [{"states": [{"name": "A", "loop": "yes"}]}]})", "\"loop\" must be true or false"},
  };
  for (const auto& c : cases) {
    std::string err;
    // Parse must return null and also fill `err`; the second check is what ties each refusal to
    // its cause.
    auto g = plat::AnimatorController::Parse(c.json, "bad", &err);
    EXPECT_FALSE(g) << c.json;
    EXPECT_NE(err.find(c.mentions), std::string::npos) << "error was: " << err;
  }
}

}  // namespace
