/*
 * Drives buttons, toggles, sliders and input fields with simulated clicks, drags and typing, and
 * checks which handlers run, in what order and with what values. The fixture registers methods of
 * two components by name, so that call strings such as "Menu.Language(1)" can be bound to a
 * widget's event. Those methods, and some listeners, append a line of text to the shared list
 * behind Calls(), which the tests then compare. Build has to run before a test uses canvas or
 * controller, because it creates both.
 */
#include <cstdio>

#include "UITestSupport.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"

namespace {
using namespace ui_test;
using plat::Object;
using plat::Scene;

// A menu controller whose handlers scene data binds to buttons.
class Menu : public plat::Component {
  PLAT_COMPONENT(Menu)

 public:
  void Close() { Calls().push_back("Close"); }
  void Language(int n) { Calls().push_back("Language " + std::to_string(n)); }
  void Chest(const std::string& s) { Calls().push_back("Chest " + s); }
  void Effects(bool on) { Calls().push_back(std::string("Effects ") + (on ? "on" : "off")); }
  void Volume(float v) {
    // snprintf cuts longer text to fit the buffer, so even a huge float cannot write past it. Two
    // decimals make the recorded text predictable: 0.25 gives "Volume 0.25".
    char b[32];
    std::snprintf(b, sizeof b, "Volume %.2f", v);
    Calls().push_back(b);
  }
};

// Has a Close of its own next to Menu's, so a call string without a component name finds two
// receivers on one object. The prefix in its record tells the two apart.
class Other : public plat::Component {
  PLAT_COMPONENT(Other)

 public:
  void Close() { Calls().push_back("Other.Close"); }
};

class WidgetTest : public UITest {
 protected:
  // Null until Build runs. The canvas is the parent for the widgets, and the controller carries
  // the Menu and Other components that the call strings address.
  Object* canvas = nullptr;
  Object* controller = nullptr;

  void SetUp() override {
    UITest::SetUp();
    auto& reg = plat::ComponentRegistry::Get();
    // The handlers cover the parameter kinds a call string can carry here: none, int, string, bool
    // and float.
    reg.RegisterMethod<Menu>("Close", &Menu::Close);
    reg.RegisterMethod<Menu>("Language", &Menu::Language);
    reg.RegisterMethod<Menu>("Chest", &Menu::Chest);
    reg.RegisterMethod<Menu>("Effects", &Menu::Effects);
    reg.RegisterMethod<Menu>("Volume", &Menu::Volume);
    reg.RegisterMethod<Other>("Close", &Other::Close);
    // The record is shared between tests, so lines left by an earlier one would break the
    // comparisons.
    Calls().clear();
  }

  // Creates the canvas and the controller before it runs the callback, so the callback can already
  // parent its widgets to the canvas. Menu is added before Other, the same order in which the
  // by-name case expects their Close calls.
  void Build(const std::function<void(Scene&)>& widgets) {
    LoadScene("Widgets", [&](Scene& s) {
      canvas = MakeCanvas(s, "Canvas");
      controller = s.CreateObject("ArayuzYonetim");
      controller->AddComponent<Menu>();
      controller->AddComponent<Other>();
      widgets(s);
    });
  }
  template <class W>
  W* Widget(const std::string& name, glm::vec2 pos, glm::vec2 size = {100, 40}) {
    return Box(scene(), canvas, name, pos, size)->AddComponent<W>();
  }
};

// One button serves all the cases: each round binds a call string, clicks, and compares what the
// handlers recorded.
TEST_F(WidgetTest, ButtonsCallTheirBoundHandlersWithConstantArguments) {
  plat::Button* button = nullptr;
  Build([&](Scene& s) { button = Box(s, canvas, "Btn", {0, 0}, {100, 40})->AddComponent<plat::Button>(); });
  struct Case {
    const char* call;
    std::vector<std::string> calls;
  };
  // Quoted text is taken whole, so the colon in "0:Market" and the brackets in "a (b) c" do not
  // end the argument, and an empty pair of quotes is a valid empty string.
  const std::vector<Case> cases = {
      {"Menu.Close", {"Close"}},
      {"Menu.Close()", {"Close"}},
      {"Menu.Language(1)", {"Language 1"}},
      {"Menu.Language(-3)", {"Language -3"}},
      {"Menu.Chest(\"0:Market\")", {"Chest 0:Market"}},
      {"Menu.Chest(\"a (b) c\")", {"Chest a (b) c"}},
      {"Menu.Chest(\"\")", {"Chest "}},
      {"Menu.Effects(true)", {"Effects on"}},
      {"Menu.Effects(false)", {"Effects off"}},
      {"Menu.Volume(0.25)", {"Volume 0.25"}},
      {"Close", {"Close", "Other.Close"}},  // by name: every component that has it
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.call);
    Calls().clear();
    // Calls add up on the event, so without this the strings of earlier rounds would run on this
    // click too.
    button->onClick.ClearCalls();
    ASSERT_TRUE(button->onClick.AddCall(controller, tc.call));
    ASSERT_TRUE(es().ClickObject("Btn"));
    EXPECT_EQ(Calls(), tc.calls);
  }
  // Malformed strings are refused when they are bound, not when the button is clicked: a missing
  // bracket, no method name, a word where an int is needed, an unclosed quote, and nothing at all.
  for (const char* bad : {"Menu.Language(1", "Menu.(1)", "Menu.Language(abc)", "Menu.Chest(\"x)", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(button->onClick.AddCall(controller, bad));
  }

  // The object's own switch, as windows' close buttons often use.
  button->onClick.ClearCalls();
  // SetActive is not among the methods registered in SetUp; the "GameObject" prefix addresses the
  // target object itself instead of one of its components.
  button->onClick.AddCall(controller, "GameObject.SetActive(false)");
  es().ClickObject("Btn");
  EXPECT_FALSE(controller->activeSelf());
}

TEST_F(WidgetTest, BoundCallsRunBeforeListenersAndOnlyWhileTheButtonIsInteractable) {
  plat::Button* button = nullptr;
  Object* panel = nullptr;
  Build([&](Scene& s) {
    panel = Box(s, canvas, "Panel", {0, 0}, {300, 300});
    // The panel records the pointer events that reach it, so log() shows whether the button caught
    // a click or let it pass to its parent.
    panel->AddComponent<Recorder>();
    button = Box(s, panel, "Btn", {0, 0}, {100, 40})->AddComponent<plat::Button>();
  });
  button->onClick.AddCall(controller, "Menu.Language(7)");
  button->onClick.AddListener([] { Calls().push_back("listener"); });
  es().ClickObject("Btn");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Language 7", "listener"}));

  // Non-interactable, by itself or through a canvas group above: the click is swallowed.
  Calls().clear();
  button->interactable = false;
  EXPECT_TRUE(es().ClickObject("Btn"));
  // Switched back on, so that only the canvas group can be what blocks the next click.
  button->interactable = true;
  auto* group = panel->AddComponent<plat::CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  es().ClickObject("Btn");
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(log().empty()) << "a switched-off button still catches the pointer";

  // A disabled button is no handler at all: the press goes on to the panel.
  group->interactable = true;
  button->SetEnabled(false);
  es().ClickObject("Btn");
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(log(), (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(WidgetTest, CopiesKeepBoundCallsButNotListeners) {
  plat::Button* button = nullptr;
  Build([&](Scene& s) { button = Box(s, canvas, "Btn", {0, 0}, {100, 40})->AddComponent<plat::Button>(); });
  button->onClick.AddCall(controller, "Menu.Chest(\"1:Gorev\")");
  button->onClick.AddListener([] { Calls().push_back("listener"); });
  Object* copy = scene().Instantiate(button->object(), canvas);  // the copy lies on top
  ASSERT_EQ(copy->name(), "Btn(Clone)");
  auto* cb = copy->GetComponent<plat::Button>();
  EXPECT_EQ(cb->onClick.callCount(), 1u);
  // The controller lies outside the copied object, so the copy still points to the same
  // controller.
  EXPECT_EQ(cb->onClick.targets[0], controller);
  EXPECT_EQ(cb->onClick.listenerCount(), 0u);
  // The name finds the original, but the click lands on the copy covering it. The original would
  // have added "listener" to the record as well.
  es().ClickObject("Btn");
  EXPECT_EQ(Calls(), std::vector<std::string>{"Chest 1:Gorev"});
}

TEST_F(WidgetTest, SceneDataBindsWidgetsToRegisteredMethods) {
  // Lets the loader create the component from the type name "Menu" in the data; SetUp registers
  // only its methods.
  plat::ComponentRegistry::Get().Register<Menu>();
  // The delimiter "json" is needed because the data itself contains a bracket followed by a quote,
  // as in "Menu.Language(1)", which would end a plain raw string.
  const char* json = R"json({ "objects": [
    { "name": "ArayuzYonetim", "components": [ { "type": "Menu" } ] },
    { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
      { "name": "Button_Lang", "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                               "sizeDelta": [100, 40], "anchoredPosition": [-10, -10] } },
        { "type": "Image", "fields": { "sprite": "flag_button" } },
        { "type": "Button", "fields": { "onClickTargets": [ { "ref": "ArayuzYonetim" } ],
                                        "onClickCalls": [ "Menu.Language(1)" ] } } ] },
      { "name": "Toggle_Efektler", "components": [
        { "type": "RectTransform" }, { "type": "Image" },
        { "type": "Toggle", "fields": { "isOn": false, "onValueChangedTargets": [ { "ref": "ArayuzYonetim" } ],
                                        "onValueChangedCalls": [ "Menu.Effects(*)" ] } } ] } ] } ] })json";
  LoadScene("FromData", [&](Scene& s) {
    std::string err;
    ASSERT_TRUE(plat::LoadSceneFromJson(json, s, &err)) << err;
  });
  // Anchors and pivot sit at the top right corner, so the offset of -10 counts from there: on an
  // 800 by 600 screen the corner lies at 790, 590.
  auto rect = scene().Find("Button_Lang")->GetComponent<plat::RectTransform>()->screenRect();
  EXPECT_EQ(rect.max(), glm::vec2(790.f, 590.f));
  ASSERT_TRUE(es().ClickObject("Button_Lang"));
  // The toggle is loaded as off, so the click turns it on, and the "*" in its call string passes
  // that new value to Effects.
  ASSERT_TRUE(es().ClickObject("Toggle_Efektler"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Language 1", "Effects on"}));
  EXPECT_EQ(scene().Find("Button_Lang")->GetComponent<plat::Image>()->sprite().name(), "flag_button");
}

TEST_F(WidgetTest, TogglesCallTheirHandlersOnlyOnAChange) {
  plat::Toggle* t = nullptr;
  plat::Image* check = nullptr;
  Build([&](Scene& s) {
    Object* o = Box(s, canvas, "Toggle_Efektler", {0, 0}, {40, 40});
    t = o->AddComponent<plat::Toggle>();
    check = Box(s, o, "Checkmark", {0, 0}, {20, 20})->GetComponent<plat::Image>();
    t->graphic = check;
  });
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](const bool& v) { seen.push_back(v); });
  t->onValueChanged.AddCall(controller, "Menu.Effects(*)");
  // A new toggle starts on, and its graphic is shown at full alpha to match.
  ASSERT_TRUE(t->isOn());
  EXPECT_EQ(check->rendererAlpha, 1.f);

  t->SetIsOn(true);
  EXPECT_TRUE(seen.empty()) << "no change, no call";
  // Only the first of these two calls changes the state, so a single false is recorded.
  t->SetIsOn(false);
  t->SetIsOn(false);
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_EQ(check->rendererAlpha, 0.f);
  // Changes the state without telling anyone, which leaves one entry in the list and lets the
  // click below switch the toggle off again.
  t->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(seen.size(), 1u);
  es().ClickObject("Toggle_Efektler");
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Effects off", "Effects off"}));

  t->interactable = false;
  es().ClickObject("Toggle_Efektler");
  EXPECT_FALSE(t->isOn());
}

TEST_F(WidgetTest, AToggleGroupKeepsOneOn) {
  plat::Toggle *a = nullptr, *b = nullptr;
  plat::ToggleGroup* group = nullptr;
  Build([&](Scene& s) {
    group = s.CreateObject("Group", canvas)->AddComponent<plat::ToggleGroup>();
    a = Box(s, canvas, "A", {-100, 0}, {40, 40})->AddComponent<plat::Toggle>();
    b = Box(s, canvas, "B", {100, 0}, {40, 40})->AddComponent<plat::Toggle>();
    // Both toggles start on, so one is switched off silently before they join the group.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
  });
  std::vector<std::string> seen;
  a->onValueChanged.AddListener([&](const bool& v) { seen.push_back(std::string("A ") + (v ? "on" : "off")); });
  b->onValueChanged.AddListener([&](const bool& v) { seen.push_back(std::string("B ") + (v ? "on" : "off")); });

  es().ClickObject("B");
  // The toggle that loses its place reports before the one that was clicked.
  EXPECT_EQ(seen, (std::vector<std::string>{"A off", "B on"}));
  seen.clear();
  // Neither a click nor a call from code can switch off the only toggle that is on, and the
  // refused change sends no event.
  es().ClickObject("B");
  b->SetIsOn(false);
  EXPECT_TRUE(b->isOn()) << "the last one on stays on";
  EXPECT_TRUE(seen.empty());

  group->allowSwitchOff = true;
  es().ClickObject("B");
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(seen, std::vector<std::string>{"B off"});
}

TEST_F(WidgetTest, SlidersClampRoundAndShowTheirValue) {
  plat::Slider* s = nullptr;
  plat::RectTransform* fill = nullptr;
  Build([&](Scene& sc) {
    Object* o = Box(sc, canvas, "SliderFill", {0, 0}, {200, 20});
    s = o->AddComponent<plat::Slider>();
    // The fill has no size of its own, so its extent comes from its anchors: a value of 0.25 on a
    // slider 200 wide makes it 50 wide and as high as the slider.
    fill = Box(sc, o, "Fill", {0, 0}, {0, 0})->GetComponent<plat::RectTransform>();
    s->fillRect = fill;
  });
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](const float& v) { seen.push_back(v); });
  s->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_EQ(fill->screenRect().size, glm::vec2(50.f, 20.f));
  // Clamped to the maximum, so 1 is recorded; setting 1 afterwards is no change and adds nothing.
  s->SetValue(2.f);
  s->SetValue(1.f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.f}));

  s->SetMaxValue(10.f);
  s->wholeNumbers = true;
  seen.clear();
  // 2.5 rounds to 2, then 2.4 rounds to 2 as well and is no change. The 5 is set silently, and in
  // a range of 0 to 10 it gives the normalized 0.5.
  s->SetValue(2.5f);  // ties go to even
  s->SetValue(2.4f);
  s->SetValueWithoutNotify(5.f);
  EXPECT_EQ(seen, (std::vector<float>{2.f}));
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);

  // Dragging along it: the slider spans x 300 to 500 on the screen.
  s->wholeNumbers = false;
  s->SetMaxValue(1.f);
  // The press alone already sets the value: (350 - 300) / 200 = 0.25. Moving to 450 gives 150 /
  // 200 = 0.75, which the release keeps.
  es().PointerDown({350.f, 300.f});
  EXPECT_FLOAT_EQ(s->value(), 0.25f);
  es().PointerMove({450.f, 300.f});
  es().PointerUp({450.f, 300.f});
  EXPECT_FLOAT_EQ(s->value(), 0.75f);
  s->interactable = false;
  // On a working slider this press would set 0.05.
  es().PointerDown({310.f, 300.f});
  es().PointerUp({310.f, 300.f});
  EXPECT_FLOAT_EQ(s->value(), 0.75f);
}

TEST_F(WidgetTest, InputFieldsEditByCodePointAndReportTheEndOfAnEdit) {
  plat::InputField* f = nullptr;
  plat::Text* shown = nullptr;
  plat::Text* hint = nullptr;
  Build([&](Scene& s) {
    Object* o = Box(s, canvas, "InputField_NickName", {0, 0}, {300, 40});
    f = o->AddComponent<plat::InputField>();
    shown = Box(s, o, "Text", {0, 0}, {280, 30}, false)->AddComponent<plat::Text>();
    hint = Box(s, o, "Placeholder", {0, 0}, {280, 30}, false)->AddComponent<plat::Text>();
    f->textComponent = shown;
    f->placeholder = hint;
    f->characterLimit = 5;
    Box(s, canvas, "Elsewhere", {0, 200}, {100, 40});
  });
  std::vector<std::string> changes, ends;
  f->onValueChanged.AddListener([&](const std::string& v) { changes.push_back(v); });
  f->onEndEdit.AddListener([&](const std::string& v) { ends.push_back(v); });
  EXPECT_TRUE(hint->enabled());

  es().TypeText("x");
  EXPECT_EQ(f->text(), "") << "typing reaches only a focused field";
  ASSERT_TRUE(es().ClickObject("InputField_NickName"));
  EXPECT_TRUE(f->isFocused());
  es().TypeText("Ayşe");
  // Four of the five places are taken, so "ğ" still fits and "ü" is dropped; the line break does
  // not enter the text either. The result is five code points but seven bytes in UTF-8.
  es().TypeText("ğü\n");
  EXPECT_EQ(f->text(), "Ayşeğ") << "five code points, whatever their bytes";
  // Removes the whole "ğ", both of its bytes.
  es().Backspace();
  EXPECT_EQ(f->text(), "Ayşe");
  // Each TypeText call reports one change with the full text, not one for every character.
  EXPECT_EQ(changes, (std::vector<std::string>{"Ayşe", "Ayşeğ", "Ayşe"}));
  EXPECT_EQ(shown->text(), "Ayşe");
  EXPECT_FALSE(hint->enabled());

  // A press anywhere else ends the edit, once.
  es().ClickObject("Elsewhere");
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Ayşe"});
  // No field has the focus any more, so this must not report a second end.
  es().Submit();
  EXPECT_EQ(ends.size(), 1u);

  // Text from code is cut to the limit too, and shown without markup.
  f->SetText("<color=red>Çağlayan");
  // The tag counts as ordinary characters, so the limit cuts through the middle of it.
  EXPECT_EQ(f->text(), "<colo");
  f->SetText("Çağlayanlar");
  EXPECT_EQ(f->text(), "Çağla");
  EXPECT_FALSE(shown->supportRichText);
  ASSERT_TRUE(es().ClickObject("InputField_NickName"));
  es().Submit();
  EXPECT_EQ(ends, (std::vector<std::string>{"Ayşe", "Çağla"}));
}

}  // namespace
