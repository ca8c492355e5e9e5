// Keys that work on-screen controls: a held key holds a bound press, a tapped key clicks a button,
// and neither reaches a control that is off.
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyShortcut.h"

namespace {
using namespace ui_test;

// Space holds Ates, while Sarjor leaves out "hold" and so gets a tap. Each has a Recorder beside
// its shortcut, so the pointer events the keys cause land in one shared log.
const char* kScene = R"json({ "objects": [
  { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
    { "name": "Ates", "components": [
      { "type": "RectTransform", "fields": { "sizeDelta": [100, 100], "anchoredPosition": [300, -200] } },
      { "type": "Image" }, { "type": "Recorder" },
      { "type": "KeyShortcut", "fields": { "key": "Space", "hold": true } } ] },
    { "name": "Sarjor", "components": [
      { "type": "RectTransform", "fields": { "sizeDelta": [80, 80], "anchoredPosition": [-300, -200] } },
      { "type": "Image" }, { "type": "Recorder" },
      { "type": "KeyShortcut", "fields": { "key": "R" } } ] } ] } ] })json";

class KeyShortcutTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The scene text names Recorder by its type string, so it is registered before the load.
    plat::ComponentRegistry::Get().Register<Recorder>();
    LoadScene("Keys", [](plat::Scene& s) {
      std::string err;
      ASSERT_TRUE(plat::LoadSceneFromJson(kScene, s, &err)) << err;
    });
    Frames(1);
  }
  void Key(const char* name, bool down) {
    if (down)
      plat::InputFeed::KeyDown(name);
    else
      plat::InputFeed::KeyUp(name);
    // A key change takes effect in the next frame, so one runs before the caller reads the log.
    Frames(1);
  }
};

TEST_F(KeyShortcutTest, AHeldKeyHoldsItsControlAndATappedKeyClicks) {
  Key("Space", true);
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Ates:down"}));
  Frames(5);
  EXPECT_EQ(Recorder::Log().size(), 1u) << "held, not repeated";
  Key("Space", false);
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Ates:down", "Ates:up", "Ates:click"}));

  Recorder::Log().clear();
  Key("R", true);
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Sarjor:down", "Sarjor:up", "Sarjor:click"}));
  Key("R", false);
  // The whole click went out on the press, so lifting R leaves the count at three.
  EXPECT_EQ(Recorder::Log().size(), 3u);

  // A control switched off takes nothing; one switched off while held is let go.
  Recorder::Log().clear();
  scene().Find("Sarjor")->SetActive(false);
  Key("R", true);
  Key("R", false);
  EXPECT_TRUE(Recorder::Log().empty());
  Key("Space", true);
  auto* ates = scene().Find("Ates")->GetComponent<plat::KeyShortcut>();
  EXPECT_TRUE(ates->held());
  // Switching the shortcut off drops the hold at once, with no frame in between. The key lifting
  // afterwards adds nothing: the log holds one up and one click.
  ates->SetEnabled(false);
  EXPECT_FALSE(ates->held());
  Key("Space", false);
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Ates:down", "Ates:up", "Ates:click"}));
}

}  // namespace
