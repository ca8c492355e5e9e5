// The input script: what a bad script is told, and what a good one does to a running scene.
#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/net/Reachability.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "ui/UITestSupport.h"

namespace {

using plat::InputScript;
using plat::InputScriptEvent;
using plat::Object;
using plat::Scene;
namespace fs = std::filesystem;

// Each bad script under scripts/bad and what its message must say. The same files are run
// through the executable by the command-line tests.
TEST(InputScriptParseTest, EveryKindOfBadEntryIsNamedWithItsIndex) {
  // The key is the file's name without its extension and the value is a piece the error must
  // contain, not the whole message. Entries count from zero, so "entry [1]" is the second one in
  // the list. A value may stop early: "axes_one_value" checks only that the message names the pair
  // and leaves the rest of the wording free.
  const std::map<std::string, std::string> expected = {
      {"not_json", "not JSON"},
      {"not_a_list", "a list of events, not an object"},
      {"entry_not_object", "entry [1]: an event is an object, not a number"},
      {"unknown_key", "entry [0]: unknown key \"clik\""},
      {"no_time", "entry [0]: no \"t\" (game time) or \"frame\""},
      {"time_and_frame", "entry [0]: either \"t\" or \"frame\", not both"},
      {"negative_time", "entry [0]: \"t\" wants game seconds from 0, not -0.5"},
      {"time_as_text", "entry [0]: \"t\" wants game seconds from 0, not text"},
      {"fractional_frame", "entry [0]: \"frame\" wants a frame number from 0, not 2.5"},
      {"time_backwards", "entry [2]: \"t\" goes back from 2 to 1"},
      {"frame_backwards", "entry [2]: \"frame\" goes back from 40 to 39"},
      {"two_actions", "entry [0]: one action per event, not both \"click\" and \"press\""},
      {"no_action", "entry [0]: no action"},
      {"empty_name", "entry [0]: \"click\" wants an object's name, not empty text"},
      {"unknown_key_name", "entry [0]: \"key\" wants a key name such as \"W\" or \"LeftShift\", not \"Wubble\""},
      {"key_without_down", "entry [0]: \"key\" needs \"down\""},
      {"down_not_bool", "entry [0]: \"down\" wants true or false, not a number"},
      {"axes_out_of_range", "entry [0]: \"axes\" wants [x, y], each from -1 to 1, not [0,1.5]"},
      {"axes_one_value", "entry [0]: \"axes\" wants [x, y]"},
      {"focus_not_bool", "entry [0]: \"focus\" wants true or false, not text"},
      {"online_not_bool", "entry [0]: \"online\" wants true or false, not a number"},
      {"drag_without_to", "entry [0]: \"drag\" needs \"to\" or \"by\""},
      {"drag_to_and_by", "entry [0]: \"drag\" takes \"to\" or \"by\", not both"},
      {"drag_by_not_pair", "entry [0]: \"by\" wants [dx, dy] in screen pixels, not [1]"},
      {"by_elsewhere", "entry [0]: \"by\" belongs with \"drag\", not \"click\""},
      {"companion_elsewhere", "entry [0]: \"to\" belongs with \"drag\", not \"click\""},
      {"text_not_text", "entry [0]: \"text\" wants text, not a number"},
  };
  // Counts the files met, so the test fails both ways. A file with no row stops it inside the
  // loop, and a row whose file is gone leaves this count below the size of the table.
  std::size_t seen = 0;
  for (const auto& file : fs::directory_iterator(fs::path(ADA_TEST_SOURCE_DIR) / "tests/cli/scripts/bad")) {
    const std::string name = file.path().stem().string();
    SCOPED_TRACE(name);
    auto it = expected.find(name);
    // An ASSERT rather than an EXPECT, because the lines below read through the iterator and must
    // not do so at end().
    ASSERT_NE(it, expected.end()) << "a bad script with no expected message";
    ++seen;
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Load(file.path().string(), script, &error));
    EXPECT_NE(error.find(it->second), std::string::npos) << error;
    EXPECT_NE(error.find(file.path().string()), std::string::npos) << "the message names the file: " << error;
    // A refused script must not hand over the entries before the fault. In "time_backwards" the
    // fault is at entry [2], after two that were read, and still the list must be empty.
    EXPECT_TRUE(script.events().empty());
  }
  EXPECT_EQ(seen, expected.size());

  InputScript script;
  std::string error;
  // An absent file has no entry to point at, so here the whole message is compared, path included.
  EXPECT_FALSE(InputScript::Load("/nonexistent/script.json", script, &error));
  EXPECT_EQ(error, "no input script /nonexistent/script.json");
}

TEST(InputScriptParseTest, AGoodScriptKeepsEveryEventAsWritten) {
  InputScript script;
  std::string error;
  // The two clocks are interleaved on purpose. Times run 0, 1.5, 1.5 and frames run 7, 7, 9: each
  // may repeat but not go back, and neither is measured against the other.
  ASSERT_TRUE(InputScript::Parse(R"([
      {"t": 0, "key": "LeftShift", "down": true}, {"frame": 7, "axes": [-1, 0.25]},
      {"t": 1.5, "drag": "A", "to": "B"}, {"frame": 7, "text": "Ayşe"}, {"t": 1.5, "online": false},
      {"frame": 9, "release": "C"}])",
                                 script, &error))
      << error;
  const auto& e = script.events();
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].kind, InputScriptEvent::Kind::Key);
  EXPECT_EQ(e[0].key, plat::KeyCode::LeftShift);
  EXPECT_TRUE(e[0].flag);
  EXPECT_TRUE(e[1].byFrame);
  EXPECT_EQ(e[1].frame, 7);
  EXPECT_EQ(e[1].axes, glm::vec2(-1.f, 0.25f));
  EXPECT_EQ(e[2].name, "A");
  EXPECT_EQ(e[2].to, "B");
  EXPECT_DOUBLE_EQ(e[2].time, 1.5);
  EXPECT_EQ(e[3].text, "Ayşe");
  EXPECT_TRUE(e[3].name.empty()) << "no field: typed into the focused one";
  EXPECT_FALSE(e[4].flag);
  EXPECT_EQ(e[5].kind, InputScriptEvent::Kind::Release);
  EXPECT_TRUE(script.usesAxes());
  // An empty list is a valid script. Parsing into the same object also shows that the result
  // replaces the six events already there instead of adding to them.
  ASSERT_TRUE(InputScript::Parse("[]", script, &error));
  EXPECT_TRUE(script.events().empty());
  // A drag by an offset keeps its pixels and names no target.
  ASSERT_TRUE(InputScript::Parse(R"([{"t": 2, "drag": "Cark", "by": [200, -40.5]}])", script, &error)) << error;
  ASSERT_EQ(script.events().size(), 1u);
  EXPECT_TRUE(script.events()[0].byOffset);
  EXPECT_EQ(script.events()[0].by, glm::vec2(200.f, -40.5f));
  EXPECT_TRUE(script.events()[0].to.empty());
}

// What the scene sees, frame by frame, from its own Update.
struct Seen {
  int64_t frame;
  float time;
  bool keyDown, keyHeld;
  // A running total since SetUp, not the clicks of this frame, so a test compares two frames to
  // place a click between them.
  int clicks;
  float stickX;
  bool focused;
  bool online;
};

// Writes down what game code can observe, once per Update. The records are function statics, so
// they outlive the scene and can be read without a pointer to the component, but they also carry
// over between tests unless the fixture clears them.
class Probe : public plat::Component {
  PLAT_COMPONENT(Probe)

 public:
  static std::vector<Seen>& Frames() {
    static std::vector<Seen> v;
    return v;
  }
  static std::vector<std::pair<bool, float>>& FocusCalls() {
    static std::vector<std::pair<bool, float>> v;
    return v;
  }
  static int& Clicks() {
    static int n = 0;
    return n;
  }
  // May stay null, in which case the recorded stick value is 0. Build points it at the scene's
  // joystick.
  plat::Joystick* stick = nullptr;

  void Update() override {
    // The values fill Seen by position, so their order must follow the order of its fields. Since
    // they are read inside Update, an input applied earlier in the same frame is already in them,
    // and one applied later would show a frame late.
    Frames().push_back({plat::Time::frameCount, plat::Time::time, plat::Input::GetKeyDown("W"), plat::Input::GetKey("W"),
                        Clicks(), stick ? stick->Horizontal() : 0.f, plat::Application::isFocused(),
                        plat::net::InternetReachability() == plat::net::Reach::Reachable});
  }
  void OnApplicationFocus(bool has) override { FocusCalls().emplace_back(has, plat::Time::time); }
};

class InputScriptPlayerTest : public ui_test::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // These three live in statics and would otherwise still hold the frames, focus calls and
    // clicks of the test before.
    Probe::Frames().clear();
    Probe::FocusCalls().clear();
    Probe::Clicks() = 0;
    // Pins the network as reachable, so that a recorded false can come only from the script and
    // not from the machine running the test.
    plat::net::SetReachabilityOverride(plat::net::Reach::Reachable);
    plat::Input::Reset();
  }
  void TearDown() override {
    // An empty optional takes the override away again, including whatever state the script left
    // the network in.
    plat::net::SetReachabilityOverride(std::nullopt);
    plat::Input::Reset();
    UITest::TearDown();
  }

  // Null until Build has loaded the scene. The fixture does not own it, so read it only while that
  // scene is loaded.
  plat::InputField* field = nullptr;

  // Lays out one target for each kind of event, and the object names are what the scripts refer
  // to. "Basla" counts clicks, "Stick" takes axes, "Isim" takes text, and "Kutu" and "Hedef" log
  // the two ends of a drag. A name changed here must change in the scripts as well.
  void Build() {
    LoadScene("ScriptedScene", [&](Scene& s) {
      Object* canvas = MakeCanvas(s, "Canvas");
      auto* button = Box(s, canvas, "Basla", {0, 200}, {200, 60})->AddComponent<plat::Button>();
      button->onClick.AddListener([] { ++Probe::Clicks(); });
      Object* area = Box(s, canvas, "Stick", {-250, -150}, {200, 200});
      Object* base = Box(s, area, "Background", {0, 0}, {100, 100});
      Object* knob = Box(s, base, "Handle", {0, 0}, {40, 40});
      // The joystick sits on the outer area, while its background and handle are separate nested
      // boxes that have to be wired up by hand.
      auto* stick = area->AddComponent<plat::Joystick>();
      stick->background = base->GetComponent<plat::RectTransform>();
      stick->handle = knob->GetComponent<plat::RectTransform>();
      field = Box(s, canvas, "Isim", {0, 0}, {300, 40})->AddComponent<plat::InputField>();
      Box(s, canvas, "Kutu", {250, -200}, {60, 60})->AddComponent<ui_test::Recorder>();
      Box(s, canvas, "Hedef", {250, 100}, {80, 80})->AddComponent<ui_test::Recorder>();
      s.CreateObject("Probe")->AddComponent<Probe>()->stick = stick;
    });
  }

  // The first frame the scene saw at or after game time t.
  static const Seen& At(float t) {
    // Frame times are sums of float steps, so a frame meant for 0.2 may read 0.1999999. The small
    // allowance still accepts it instead of sliding to the next frame, where a key edge would
    // already be over.
    for (const Seen& s : Probe::Frames())
      if (s.time + 1e-6f >= t) return s;
    // The function returns a reference, so the fallback has to outlive the call. ADD_FAILURE marks
    // the test failed but does not leave it, and the caller then goes on with an all-zero record.
    static const Seen none{};
    ADD_FAILURE() << "no frame at " << t;
    return none;
  }
};

TEST_F(InputScriptPlayerTest, EventsReachTheSceneBeforeUpdateOnTheFrameTheirTimeComes) {
  InputScript script;
  std::string error;
  // Sixteen events: thirteen timed up to 2.65, two keyed to frames 120 and 121, and one more timed
  // at 3. The counts checked below rest on this split.
  ASSERT_TRUE(InputScript::Parse(R"([
      {"t": 0.2, "key": "W", "down": true},
      {"t": 0.5, "click": "Basla"}, {"t": 0.5, "key": "W", "down": false},
      {"t": 1, "axes": [1, 0]},
      {"t": 1.5, "focus": false}, {"t": 1.6, "online": false}, {"t": 1.7, "focus": true},
      {"t": 2, "axes": [0, 0]},
      {"t": 2.2, "text": "Ada", "field": "Isim"},
      {"t": 2.4, "drag": "Kutu", "to": "Hedef"},
      {"t": 2.5, "press": "Basla"}, {"t": 2.6, "release": "Basla"},
      {"t": 2.65, "click": "NoSuchObject"},
      {"frame": 120, "click": "Basla"}, {"frame": 121, "online": true},
      {"t": 3, "click": "Basla"}])",
                                 script, &error))
      << error;
  Build();
  // The script is moved into the player, so the local one must not be used after this.
  plat::InputScriptPlayer player(std::move(script));
  player.Install();
  // Long enough for the event at 2.65, yet short of both the one at 3 and frame 120.
  RunSeconds(2.7f);

  // Key edges and holds are seen by Update on the frame the event is due, not one later.
  const Seen& down = At(0.2f);
  EXPECT_TRUE(down.keyDown);
  EXPECT_TRUE(down.keyHeld);
  EXPECT_FALSE(At(0.1f).keyHeld);
  EXPECT_TRUE(At(0.4f).keyHeld);
  EXPECT_FALSE(At(0.5f).keyHeld) << "a release due on the same frame as the click, in order";
  EXPECT_EQ(At(0.5f).clicks, 1);
  EXPECT_EQ(At(0.45f).clicks, 0);

  // The stick follows "axes" and holds it until the next one.
  EXPECT_FLOAT_EQ(At(0.9f).stickX, 0.f);
  EXPECT_FLOAT_EQ(At(1.f).stickX, 1.f);
  EXPECT_FLOAT_EQ(At(1.9f).stickX, 1.f);
  EXPECT_FLOAT_EQ(At(2.f).stickX, 0.f);

  // Focus goes through the application (components hear it); the network through reachability.
  ASSERT_EQ(Probe::FocusCalls().size(), 2u);
  EXPECT_FALSE(Probe::FocusCalls()[0].first);
  // The allowance is just over a thirtieth of a second, because the call comes on the first frame
  // at or after 1.5 and not at exactly 1.5.
  EXPECT_NEAR(Probe::FocusCalls()[0].second, 1.5f, 0.034f);
  EXPECT_TRUE(Probe::FocusCalls()[1].first);
  EXPECT_FALSE(At(1.5f).focused);
  // Focus is already lost here while the network is still up, which shows that one event does not
  // drag the other along.
  EXPECT_TRUE(At(1.5f).online);
  EXPECT_FALSE(At(1.6f).online);
  EXPECT_TRUE(At(1.7f).focused);

  EXPECT_EQ(field->text(), "Ada");
  const auto& log = ui_test::Recorder::Log();
  // Searched for rather than compared by position, since a drag may log other entries around these
  // two.
  EXPECT_NE(std::find(log.begin(), log.end(), "Kutu:begin"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Hedef:drop(Kutu)"), log.end());
  // A press alone clicks nothing; the release over the same button does.
  EXPECT_EQ(At(2.5f).clicks, 1);
  EXPECT_EQ(At(2.6f).clicks, 2);
  // An object that is not there is skipped and the script goes on.
  EXPECT_EQ(player.firedCount(), 13u);

  // Game time stands still: frame-keyed events still come, timed ones wait.
  plat::Time::timeScale = 0.f;
  const int64_t before = plat::Time::frameCount;
  // Frame 120 must still lie ahead, or its click would have fired in the first run and the next
  // part would prove nothing. It also keeps the frame count passed below positive.
  ASSERT_LT(before, 120);
  Frames(static_cast<int>(125 - before));
  // One click at 0.5, one from the press and release, and one from frame 120. The click due at 3
  // is still waiting, because game time does not reach it.
  EXPECT_EQ(Probe::Clicks(), 3);
  EXPECT_EQ(player.firedCount(), 15u);
  EXPECT_TRUE(Probe::Frames().back().online);
  // Every frame recorded with time stopped has the same game time, so At cannot tell them apart
  // and the frame number is used instead.
  for (const Seen& s : Probe::Frames()) {
    if (s.frame >= 120) {
      EXPECT_EQ(s.clicks, 3) << "the click is seen on frame " << s.frame;
    }
  }
  plat::Time::timeScale = 1.f;
  // Picks up from about 2.7 and must carry game time past 3, which releases the sixteenth and last
  // event.
  Frames(10);
  EXPECT_EQ(Probe::Clicks(), 4);
  EXPECT_TRUE(player.finished());

  player.Uninstall();
  // The external source is state of the Joystick class rather than of this player, so it has to be
  // given back or it would go on steering sticks elsewhere.
  EXPECT_FALSE(plat::Joystick::hasExternalInputSource());
}

TEST_F(InputScriptPlayerTest, AScriptWithoutStickEventsLeavesTheStickAlone) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::Parse(R"([{"t": 0.1, "click": "Basla"}])", script, &error)) << error;
  Build();
  plat::InputScriptPlayer player(std::move(script));
  player.Install();
  // Checked straight after Install, before any frame: with no "axes" in the script the player
  // claims no source, and the stick stays free for ordinary input.
  EXPECT_FALSE(plat::Joystick::hasExternalInputSource());
  RunSeconds(0.5f);
  EXPECT_EQ(Probe::Clicks(), 1);
}

}  // namespace
