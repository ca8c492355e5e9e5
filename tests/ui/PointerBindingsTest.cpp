// Pointer presses, releases and drags bound from scene data, a pointer-up sent from code, and bound
// calls that reach nothing.
#include <string>
#include <string_view>
#include <vector>

#include "UITestSupport.h"
#include "platform/core/Log.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Selectable.h"

namespace {
using namespace ui_test;
using plat::Object;
using plat::Scene;

// Stands in for a fighter controller whose fire button is bound in scene data.
class Shooter : public plat::Component {
  PLAT_COMPONENT(Shooter)
 public:
  // Each method just adds a line to the shared Calls() list, so tests can check the order of bound
  // calls as well as whether they ran.
  void RealPress() { Calls().push_back("RealPress"); }
  void Pressed() { Calls().push_back("Pressed"); }
  void RealRelease() { Calls().push_back("RealRelease"); }
  void Released() { Calls().push_back("Released"); }
  void Slot(int n) { Calls().push_back("Slot " + std::to_string(n)); }
  void Began() { Calls().push_back("Began"); }
  void Dragged() { Calls().push_back("Dragged"); }
  void Ended() { Calls().push_back("Ended"); }
};

// Targets and calls pair up by position in their two lists. The calls come in several spellings on
// purpose of coverage: with the component name, with empty brackets, with a number, and as a bare
// method name.
const char* kScene = R"json({ "objects": [
  { "name": "Oyuncu", "components": [ { "type": "Shooter" } ] },
  { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
    { "name": "AtesButonu", "components": [
      { "type": "RectTransform", "fields": { "sizeDelta": [100, 100], "anchoredPosition": [300, -200] } },
      { "type": "Image" },
      { "type": "EventTrigger", "fields": {
        "onPointerDownTargets": [ { "ref": "Oyuncu" }, { "ref": "Oyuncu" } ],
        "onPointerDownCalls": [ "Shooter.RealPress", "Shooter.Pressed()" ],
        "onPointerUpTargets": [ { "ref": "Oyuncu" }, { "ref": "Oyuncu" } ],
        "onPointerUpCalls": [ "Shooter.RealRelease", "Released" ] } } ] },
    { "name": "OdulButonu", "components": [
      { "type": "RectTransform", "fields": { "sizeDelta": [100, 100], "anchoredPosition": [-300, -200] } },
      { "type": "Image" },
      { "type": "EventTrigger", "fields": {
        "onPointerDownTargets": [ { "ref": "Oyuncu" } ], "onPointerDownCalls": [ "Shooter.Slot(1)" ],
        "onPointerClickTargets": [ { "ref": "Oyuncu" } ], "onPointerClickCalls": [ "Shooter.Pressed" ] } } ] },
    { "name": "Cark", "components": [
      { "type": "RectTransform", "fields": { "sizeDelta": [200, 200], "anchoredPosition": [-200, 0] } },
      { "type": "Image" },
      { "type": "EventTrigger", "fields": {
        "onBeginDragTargets": [ { "ref": "Oyuncu" } ], "onBeginDragCalls": [ "Shooter.Began" ],
        "onDragTargets": [ { "ref": "Oyuncu" } ], "onDragCalls": [ "Shooter.Dragged" ],
        "onEndDragTargets": [ { "ref": "Oyuncu" } ], "onEndDragCalls": [ "Shooter.Ended" ] } } ] },
    { "name": "Slot", "components": [
      { "type": "RectTransform", "fields": { "sizeDelta": [100, 100], "anchoredPosition": [0, 200] } },
      { "type": "Image" },
      { "type": "EventTrigger", "fields": {
        "onDropTargets": [ { "ref": "Oyuncu" } ], "onDropCalls": [ "Shooter.Slot(3)" ] } } ] } ] } ] })json";

class PointerBindingTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The scene text names components and methods as strings, so all of them are registered before
    // any test loads a scene.
    auto& reg = plat::ComponentRegistry::Get();
    reg.Register<Shooter>();
    reg.Register<Recorder>();
    reg.RegisterMethod<Shooter>("RealPress", &Shooter::RealPress);
    reg.RegisterMethod<Shooter>("Pressed", &Shooter::Pressed);
    reg.RegisterMethod<Shooter>("RealRelease", &Shooter::RealRelease);
    reg.RegisterMethod<Shooter>("Released", &Shooter::Released);
    // The one method here that takes an argument, filled from the number in the bound call, as in
    // "Shooter.Slot(1)".
    reg.RegisterMethod<Shooter>("Slot", &Shooter::Slot);
    reg.RegisterMethod<Shooter>("Began", &Shooter::Began);
    reg.RegisterMethod<Shooter>("Dragged", &Shooter::Dragged);
    reg.RegisterMethod<Shooter>("Ended", &Shooter::Ended);
    Calls().clear();
    // The lambda captures nothing and gets the list through the user pointer. It copies each
    // message into a string of its own, as the view need not outlast the call.
    plat::SetLogSink([](plat::LogLevel l, std::string_view m, void* u) {
      if (l == plat::LogLevel::Warning) static_cast<std::vector<std::string>*>(u)->emplace_back(m);
    }, &warnings);
  }
  void TearDown() override {
    // The sink holds the address of `warnings`, so it is taken out while the fixture is still
    // alive.
    plat::SetLogSink(nullptr, nullptr);
    UITest::TearDown();
  }
  // Loading inside LoadScene means warnings about bindings are already in the list when this
  // returns. A failed load ends the lambda, not the calling test.
  void Load(const char* json) {
    LoadScene("Bindings", [&](Scene& s) {
      std::string err;
      ASSERT_TRUE(plat::LoadSceneFromJson(json, s, &err)) << err;
    });
  }
  std::vector<std::string> warnings;
};

TEST_F(PointerBindingTest, SceneDataBindsPressReleaseDragAndDrop) {
  Load(kScene);
  // The message after << is evaluated when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  ASSERT_TRUE(es().PressObject("AtesButonu"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RealPress", "Pressed"}));
  // The button is 100 wide, so a move of 30 from its centre stays inside it.
  es().PointerMove(*es().ScreenCenterOf("AtesButonu") + glm::vec2(30.f, 0.f));  // a thumb wobbles
  es().ReleaseAll();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RealPress", "Pressed", "RealRelease", "Released"}))
      << "a trigger that binds no drag is no drag source: the wobble does not end the press";

  Calls().clear();
  ASSERT_TRUE(es().DragObject("Cark", "Slot", 4));
  // Four steps give four drags. The drop on Slot runs before the wheel hears that its drag has
  // ended.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Began", "Dragged", "Dragged", "Dragged", "Dragged", "Slot 3", "Ended"}));

  // Bindings changed from code after their first use are read again.
  auto* fire = scene().Find("AtesButonu")->GetComponent<plat::EventTrigger>();
  fire->onPointerDown.calls = {"Shooter.Slot(7)"};
  // Two targets were bound in the scene; one is cut so that targets and calls still pair up.
  fire->onPointerDown.targets.resize(1);
  Calls().clear();
  ASSERT_TRUE(es().ClickObject("AtesButonu"));
  // Just the press was rebound. The release keeps its two calls from the scene, and this button
  // binds no click.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Slot 7", "RealRelease", "Released"}));
}

TEST_F(PointerBindingTest, ATriggerBindsAClickBesideThePress) {
  Load(kScene);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  ASSERT_TRUE(es().ClickObject("OdulButonu"));
  // The press call runs first and the click call when the pointer lifts over the same button.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Slot 1", "Pressed"}));
  Calls().clear();
  // A press that leaves the button before it lifts is no click.
  ASSERT_TRUE(es().PressObject("OdulButonu"));
  es().PointerMove(*es().ScreenCenterOf("AtesButonu"));
  es().ReleaseAll();
  // The pointer lifts over AtesButonu, but that button was never pressed, so its release calls do
  // not run either.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Slot 1"}));
}

TEST_F(PointerBindingTest, EventsATriggerDoesNotBindGoOnToItsParents) {
  Object* child = nullptr;
  LoadScene("Bubble", [&](Scene& s) {
    Object* canvas = MakeCanvas(s, "Canvas");
    Object* parent = Box(s, canvas, "Panel", {0, 0}, {400, 400});
    // The Recorder would log a press that reached the panel, so the missing "Panel:down" below
    // shows that the card kept it.
    parent->AddComponent<Recorder>();
    child = Box(s, parent, "Card", {0, 0}, {100, 100});
    child->AddComponent<plat::EventTrigger>()->onPointerDown.AddListener([] { Calls().push_back("card down"); });
  });
  // The end point is outside the 100-wide card but inside the 400-wide panel, so the drop lands on
  // the panel that is also being dragged.
  es().DragObject("Card", At(150, 0), 4);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"card down"}));
  EXPECT_EQ(log(), (std::vector<std::string>{"Panel:begin", "Panel:drag", "Panel:drag", "Panel:drag", "Panel:drag",
                                             "Panel:drop(Panel)", "Panel:end"}))
      << "the press stops at the card; drags and the drop it does not bind reach the panel";
}

TEST_F(PointerBindingTest, APointerUpSentFromCodeReleasesAHeldButtonOnce) {
  Load(kScene);
  Object* fire = scene().Find("AtesButonu");
  ASSERT_TRUE(es().PressObject("AtesButonu"));
  Calls().clear();
  // A window opens over the held button.
  EXPECT_TRUE(es().SendPointerUp(fire));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RealRelease", "Released"}));
  EXPECT_TRUE(es().IsPointerDown()) << "the finger is still on the screen";
  es().ReleaseAll();
  // The release sent from code used up the press, so lifting the finger finds nothing left to
  // release.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RealRelease", "Released"})) << "no second release when it lifts";
  ASSERT_TRUE(es().ClickObject("AtesButonu"));
  // The two releases from before are still in the list; a full click adds two press calls and two
  // release calls.
  EXPECT_EQ(Calls().size(), 6u) << "pressed afresh afterwards";

  // Sent to a button no pointer holds, it still releases it; an inactive one hears nothing.
  Calls().clear();
  EXPECT_TRUE(es().SendPointerUp(fire));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RealRelease", "Released"}));
  fire->SetActive(false);
  EXPECT_FALSE(es().SendPointerUp(fire));
  // The result tells whether anything handled the event: Slot is active but binds a drop and
  // nothing else.
  EXPECT_FALSE(es().SendPointerUp(scene().Find("Slot"))) << "binds no release";
  // Still the two calls from the active button; neither refused send added any.
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(PointerBindingTest, AHeldStickIsReleasedFromCode) {
  plat::Joystick* stick = nullptr;
  LoadScene("Stick", [&](Scene& s) {
    Object* canvas = MakeCanvas(s, "Canvas");
    // The joystick sits on the large area, which takes the press, while the base and handle inside
    // it are wired up by hand.
    Object* area = Box(s, canvas, "Alan", {-200, 0}, {300, 300});
    stick = area->AddComponent<plat::Joystick>();
    Object* base = Box(s, area, "Taban", {0, 0}, {100, 100});
    stick->background = base->GetComponent<plat::RectTransform>();
    stick->handle = Box(s, base, "Kol", {0, 0}, {40, 40})->GetComponent<plat::RectTransform>();
  });
  Frames(1);
  es().PointerDown(At(-200, 0));
  es().PointerMove(At(-150, 0));
  // Makes sure the stick is really pushed over; otherwise the zero checks below would pass without
  // proving anything.
  ASSERT_GT(stick->Horizontal(), 0.5f);
  EXPECT_TRUE(es().SendPointerUp(stick->object()));
  // Letting go brings the direction back to zero at once, without waiting for a frame.
  EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
  es().PointerMove(At(-120, 0));
  EXPECT_EQ(stick->Direction(), glm::vec2(0.f)) << "the finger still moving no longer drags it";
}

TEST_F(PointerBindingTest, BoundCallsThatReachNothingAreReportedWhenTheSceneLoads) {
  // Of the button's four calls the first is good. The others name a missing method, a bare name
  // that nothing handles, and a bracket left open. The trigger names a component that Oyuncu does
  // not have.
  Load(R"json({ "objects": [
    { "name": "Oyuncu", "components": [ { "type": "Shooter" } ] },
    { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
      { "name": "Kotu", "components": [ { "type": "RectTransform" }, { "type": "Image" },
        { "type": "Button", "fields": {
          "onClickTargets": [ { "ref": "Oyuncu" }, { "ref": "Oyuncu" }, { "ref": "Oyuncu" }, { "ref": "Oyuncu" } ],
          "onClickCalls": [ "Shooter.Pressed", "Shooter.Yok", "Kayip", "Shooter.Slot(1" ] } },
        { "type": "EventTrigger", "fields": {
          "onPointerUpTargets": [ { "ref": "Oyuncu" } ], "onPointerUpCalls": [ "Recorder.Released" ] } } ] } ] } ] })json");
  // Three from the button and one from the trigger, in the order the scene lists them. Nothing has
  // been clicked yet.
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_NE(warnings[0].find("\"Oyuncu\" has no Shooter.Yok"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("nothing on \"Oyuncu\" handles Kayip"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("cannot read the call \"Shooter.Slot(1\""), std::string::npos) << warnings[2];
  EXPECT_NE(warnings[3].find("onPointerUp on \"Kotu\""), std::string::npos) << warnings[3];
  // Each event keeps its own problems, so the trigger's is not counted here.
  EXPECT_EQ(scene().Find("Kotu")->GetComponent<plat::Button>()->onClick.Problems().size(), 3u);

  ASSERT_TRUE(es().ClickObject("Kotu"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Pressed"})) << "the good call runs, the others are skipped";

  plat::Button* b = scene().Find("Kotu")->GetComponent<plat::Button>();
  // Clearing the calls clears their problems too, which is why the list is empty after one good
  // call is added.
  b->onClick.ClearCalls();
  ASSERT_TRUE(b->onClick.AddCall(scene().Find("Oyuncu"), "Slot(2)"));
  EXPECT_TRUE(b->onClick.Problems().empty());
}

}  // namespace
