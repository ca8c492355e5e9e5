/*
 * Tests key, mouse and axis input by feeding events and checking what a component reads inside the
 * engine's frames. The fixture loads a scene with one probe, whose Update and FixedUpdate append a
 * three-letter sample to static lists that the tests compare. A fed event waits until a frame
 * takes it in, so it has to be fed before the frame that should show it. The probe's statics and
 * the input state outlive a single test, so SetUp resets them before loading the scene. The key
 * name table is tested last, without the engine.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "support/EngineFixture.h"

namespace {

using plat::Input;
using plat::InputFeed;
using plat::KeyCode;

// What a component saw of one key in each Update and FixedUpdate, as "held/down/up" letters.
class KeyProbe : public plat::Component {
  PLAT_COMPONENT(KeyProbe)
 public:
  static std::vector<std::string>& Seen() {
    static std::vector<std::string> v;
    return v;
  }
  static std::vector<std::string>& SeenFixed() {
    static std::vector<std::string> v;
    return v;
  }
  static inline KeyCode key = KeyCode::W;
  // Runs before the probe reads, in the same Update.
  static inline std::function<void()> beforeRead;

  // Each letter has a fixed place, so "-DU" means pressed and released in this frame but not held
  // at its end.
  static std::string Sample() {
    std::string s;
    s += Input::GetKey(key) ? 'H' : '-';
    s += Input::GetKeyDown(key) ? 'D' : '-';
    s += Input::GetKeyUp(key) ? 'U' : '-';
    return s;
  }
  void FixedUpdate() override { SeenFixed().push_back(Sample()); }
  void Update() override {
    // The hook runs first, so an event it feeds is already waiting when the sample is taken; the
    // sample shows whether it leaked into the current frame.
    if (beforeRead) beforeRead();
    Seen().push_back(Sample());
  }
};

class InputTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Input::Reset();
    KeyProbe::Seen().clear();
    KeyProbe::SeenFixed().clear();
    KeyProbe::key = KeyCode::W;
    KeyProbe::beforeRead = nullptr;
    LoadScene("InputProbe", [](plat::Scene& s) { s.CreateObject("Probe")->AddComponent<KeyProbe>(); });
  }
  void TearDown() override {
    // Tests leave lambdas here that refer to their own local variables, which are gone by now, so
    // the hook is cleared before the engine is torn down.
    KeyProbe::beforeRead = nullptr;
    Input::Reset();
    EngineFixture::TearDown();
  }
  // One frame; returns what Update saw.
  std::string Frame() {
    Frames(1);
    return KeyProbe::Seen().back();
  }
};

TEST_F(InputTest, EdgesLastExactlyOneFrameAndHoldFollowsTheLastEvent) {
  EXPECT_EQ(Frame(), "---");
  InputFeed::KeyDown(KeyCode::W);
  EXPECT_EQ(Frame(), "HD-");
  EXPECT_EQ(Frame(), "H--");
  InputFeed::KeyDown(KeyCode::W);  // auto-repeat while held
  EXPECT_EQ(Frame(), "H--");
  InputFeed::KeyUp(KeyCode::W);
  EXPECT_EQ(Frame(), "--U");
  EXPECT_EQ(Frame(), "---");
  InputFeed::KeyUp(KeyCode::W);  // a release without a press is nothing
  EXPECT_EQ(Frame(), "---");
  // A tap between two frames: both edges in one frame, never held.
  InputFeed::KeyDown(KeyCode::W);
  InputFeed::KeyUp(KeyCode::W);
  EXPECT_EQ(Frame(), "-DU");
  EXPECT_EQ(Frame(), "---");
  // Let go and pressed again between frames: still held, a new press, and the release seen too.
  InputFeed::KeyDown(KeyCode::W);
  Frame();
  InputFeed::KeyUp(KeyCode::W);
  InputFeed::KeyDown(KeyCode::W);
  EXPECT_EQ(Frame(), "HDU");
}

TEST_F(InputTest, EventsFedDuringAFrameShowOnTheNextFrameOnly) {
  KeyProbe::beforeRead = [] {
    // The event is fed in the second Update, whose sample (index 1) still reads "---"; the press
    // appears at index 2 as "HD-".
    if (plat::Time::frameCount == 2) InputFeed::KeyDown(KeyCode::W);
  };
  Frames(4);
  EXPECT_EQ(KeyProbe::Seen(), (std::vector<std::string>{"---", "---", "HD-", "H--"}));
}

TEST_F(InputTest, FixedStepsSeeTheHoldButNotAnEdgeOfAnotherFrame) {
  InputFeed::KeyDown(KeyCode::W);
  // A frame time of 0.02 gives one fixed step per frame here, which the size check of 2 confirms.
  Frames(1, 0.02f);  // the fixed step runs before the frame's input is taken in
  Frames(1, 0.02f);
  ASSERT_EQ(KeyProbe::SeenFixed().size(), 2u);
  EXPECT_EQ(KeyProbe::SeenFixed()[0], "---");
  // The key has been held since the first frame, but the press edge that frame's Update saw is not
  // passed on to this later step.
  EXPECT_EQ(KeyProbe::SeenFixed()[1], "H--");
  EXPECT_EQ(KeyProbe::Seen(), (std::vector<std::string>{"HD-", "H--"}));
}

TEST_F(InputTest, NamesMouseButtonsAndKeysShareOneState) {
  EXPECT_TRUE(InputFeed::KeyDown("LeftShift"));
  // An unknown name is refused with false, and reading it further down gives false as well.
  EXPECT_FALSE(InputFeed::KeyDown("Shift"));
  EXPECT_FALSE(InputFeed::KeyDown(""));
  InputFeed::MouseButtonDown(1);
  InputFeed::MouseButtonDown(9);  // no such button: ignored
  // Shows that the hook really ran; otherwise the expectations inside it could be skipped
  // unnoticed.
  bool seen = false;
  KeyProbe::beforeRead = [&] {
    seen = true;
    EXPECT_TRUE(Input::GetKey("LeftShift"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey("RightShift"));
    EXPECT_FALSE(Input::GetKey("Shift"));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Mouse buttons are keys too: button 1 can be read by number, by the name "Mouse1" or by
    // KeyCode::Mouse1.
    EXPECT_TRUE(Input::GetKey("Mouse1"));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
  };
  Frames(1);
  EXPECT_TRUE(seen);
  InputFeed::MouseButtonUp(1);
  InputFeed::KeyUp("LeftShift");
  KeyProbe::beforeRead = [] {
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Mouse1));
    EXPECT_TRUE(Input::GetKeyUp("LeftShift"));
    // In the frame of a release the up edge is set, but it counts neither as a held key nor as a
    // new press.
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
  };
  Frames(1);
}

TEST_F(InputTest, AxesFromLettersAndArrows) {
  // Opposite keys cancel out, and two keys for the same direction do not add up: A with LeftArrow
  // gives -1, not -2, while S with UpArrow gives 0.
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  } cases[] = {
      {{}, 0.f, 0.f},
      {{KeyCode::A}, -1.f, 0.f},
      {{KeyCode::RightArrow}, 1.f, 0.f},
      {{KeyCode::A, KeyCode::D}, 0.f, 0.f},
      {{KeyCode::A, KeyCode::LeftArrow}, -1.f, 0.f},
      {{KeyCode::W, KeyCode::D}, 1.f, 1.f},
      {{KeyCode::DownArrow}, 0.f, -1.f},
      {{KeyCode::S, KeyCode::UpArrow}, 0.f, 0.f},
  };
  for (const auto& c : cases) {
    // Drops the keys of the previous case, which would otherwise still be held. A is used in two
    // cases in a row: it is released and pressed again before the frame, and still counts as held.
    InputFeed::ReleaseAll();
    for (KeyCode k : c.held) InputFeed::KeyDown(k);
    // No axis gives 99, so a hook that did not run fails the checks below.
    float h = 99.f, v = 99.f, other = 99.f;
    KeyProbe::beforeRead = [&] {
      h = Input::GetAxisRaw("Horizontal");
      v = Input::GetAxis("Vertical");
      // This axis has no keys behind it and is expected to read 0 whatever is held.
      other = Input::GetAxis("Mouse X");
    };
    Frames(1);
    EXPECT_EQ(h, c.horizontal) << c.held.size() << " keys";
    EXPECT_EQ(v, c.vertical) << c.held.size() << " keys";
    EXPECT_EQ(other, 0.f);
  }
}

TEST_F(InputTest, ReleaseAllLetsGoOfHeldAndJustPressedKeys) {
  InputFeed::KeyDown(KeyCode::W);
  Frame();
  InputFeed::KeyDown(KeyCode::Space);  // pressed, not yet taken in
  InputFeed::ReleaseAll();
  // W was held, so letting go gives it a release edge. The waiting press of Space is overruled
  // before any frame takes it in.
  EXPECT_EQ(Frame(), "--U");
  // Read after the frame has ended, when the state is still the one that frame took in.
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, MousePositionChangesAtTheStartOfAFrame) {
  InputFeed::MouseMove(10.f, 20.f);
  glm::vec2 during{-1.f};
  KeyProbe::beforeRead = [&] {
    during = Input::mousePosition();
    InputFeed::MouseMove(30.f, 40.f);  // arrives mid-frame: next frame's position
    // Reading again after the feed must give the same position, so all readers within one frame
    // agree.
    EXPECT_EQ(Input::mousePosition(), during);
  };
  Frames(1);
  EXPECT_EQ(during, glm::vec2(10.f, 20.f));
  Frames(1);
  EXPECT_EQ(during, glm::vec2(30.f, 40.f));
}

TEST(KeyNames, NamesAndValuesMatchTheKeyTable) {
  struct Case {
    const char* name;
    KeyCode key;
    int value;
  } cases[] = {
      {"Mouse0", KeyCode::Mouse0, 323},   {"Mouse1", KeyCode::Mouse1, 324},
      {"LeftShift", KeyCode::LeftShift, 304}, {"LeftControl", KeyCode::LeftControl, 306},
      {"Alpha0", KeyCode::Alpha0, 48},    {"Alpha1", KeyCode::Alpha1, 49},
      {"Alpha9", KeyCode::Alpha9, 57},    {"Space", KeyCode::Space, 32},
      {"Escape", KeyCode::Escape, 27},    {"W", KeyCode::W, 119},
      {"A", KeyCode::A, 97},              {"Z", KeyCode::Z, 122},
      {"F1", KeyCode::F1, 282},           {"F3", KeyCode::F3, 284},
      {"F15", KeyCode::F15, 296},         {"UpArrow", KeyCode::UpArrow, 273},
      {"LeftArrow", KeyCode::LeftArrow, 276}, {"Keypad0", KeyCode::Keypad0, 256},
      {"Return", KeyCode::Return, 13},    {"None", KeyCode::None, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::KeyFromName(c.name), c.key) << c.name;
    EXPECT_EQ(plat::KeyName(c.key), c.name) << c.name;
    EXPECT_EQ(static_cast<int>(c.key), c.value) << c.name;
  }
  // Names match exactly, including case and spaces. F16 and Alpha10 come right after F15 and
  // Alpha9, the last of their rows in the table above.
  for (const char* unknown : {"", "leftshift", "Left Shift", "Mouse7", "Alpha10", "F16", "1", "space "})
    EXPECT_EQ(plat::KeyFromName(unknown), KeyCode::None) << '"' << unknown << '"';
  // Every named value reads back as itself, and no two values share a name.
  int named = 0;
  // If two values shared a name, KeyFromName could return only one of them and the other would
  // fail here. The loop starts at 1 because 0 is None.
  for (std::size_t v = 1; v < plat::kKeyCodeLimit; ++v) {
    auto k = static_cast<KeyCode>(v);
    std::string_view n = plat::KeyName(k);
    if (n.empty()) continue;
    ++named;
    EXPECT_EQ(plat::KeyFromName(n), k) << n;
  }
  // Values without a name are skipped above, so this keeps the loop from passing on a nearly empty
  // table.
  EXPECT_GT(named, 100);
  EXPECT_EQ(plat::KeyName(static_cast<KeyCode>(1000)), "");
}

}  // namespace
