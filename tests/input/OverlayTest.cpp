/*
 * Tests the immediate-mode overlay: a component calls a test's draw function in each Update, and
 * the test then reads the recorded calls or the buttons' answers. Labels and buttons exist only
 * for the frame that draws them, so a test that wants them again must draw them again. Clicks are
 * fed before a frame and answered by the buttons drawn in it. The draw function and the overlay
 * are static state, so the fixture resets both around each test.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Overlay.h"
#include "support/EngineFixture.h"

namespace {

using plat::Overlay;
using plat::OverlayCallKind;
using plat::OverlayFeed;
using plat::OverlayRect;

// Draws whatever the test asks for in each Update and keeps what its buttons answered.
class OverlayUser : public plat::Component {
  PLAT_COMPONENT(OverlayUser)
 public:
  static inline std::function<void()> draw;
  void Update() override {
    if (draw) draw();
  }
};

class OverlayTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Overlay::Reset();
    OverlayUser::draw = nullptr;
    LoadScene("OverlayProbe", [](plat::Scene& s) { s.CreateObject("User")->AddComponent<OverlayUser>(); });
  }
  void TearDown() override {
    // The function refers to local variables of the finished test, so it is dropped before the
    // teardown of the engine.
    OverlayUser::draw = nullptr;
    Overlay::Reset();
    EngineFixture::TearDown();
  }
};

TEST_F(OverlayTest, RecordsTheCallsOfTheLastFrameOnly) {
  const glm::vec4 yellow{1.f, 0.92156863f, 0.015686275f, 1.f};
  plat::OverlayStyle style;
  style.fontSize = 18;
  style.textColor = {0.f, 0.f, 0.f, 1.f};
  int frames = 0;
  OverlayUser::draw = [&] {
    ++frames;
    if (frames == 1) {
      Overlay::SetBackgroundColor(yellow);
      Overlay::Label({10.f, 10.f, 400.f, 30.f}, "Attack: Mouse0", style);
      Overlay::Label({10.f, 40.f, 400.f, 30.f}, "Exit Playmode: Escape", style);
    } else if (frames == 2) {
      Overlay::Label({0.f, 0.f, 50.f, 20.f}, "second");
    }
  };
  Frames(1);
  auto calls = Overlay::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(Overlay::frame(), 1);
  EXPECT_EQ(calls[0].kind, OverlayCallKind::Label);
  EXPECT_EQ(calls[0].text, "Attack: Mouse0");
  EXPECT_EQ(calls[0].rect.y, 10.f);
  EXPECT_EQ(calls[0].style.fontSize, 18);
  EXPECT_EQ(calls[0].style.textColor, glm::vec4(0.f, 0.f, 0.f, 1.f));
  // The background colour is set once before the labels and is stored with each call, not only for
  // the frame.
  EXPECT_EQ(calls[0].backgroundColor, yellow);
  EXPECT_EQ(calls[1].text, "Exit Playmode: Escape");
  EXPECT_EQ(calls[1].rect.y, 40.f);

  // The next frame replaces them, and its background starts white again.
  Frames(1);
  calls = Overlay::Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(Overlay::frame(), 2);
  EXPECT_EQ(calls[0].text, "second");
  // No style was passed for this label, so it carries the default font size of 0.
  EXPECT_EQ(calls[0].style.fontSize, 0);
  EXPECT_EQ(calls[0].backgroundColor, glm::vec4(1.f));

  // A frame that draws nothing leaves nothing to draw.
  Frames(1);
  EXPECT_TRUE(Overlay::Calls().empty());
  EXPECT_EQ(Overlay::frame(), 3);
}

TEST_F(OverlayTest, AClickPressesTheFirstButtonUnderItForOneFrame) {
  std::vector<std::string> pressed;
  OverlayUser::draw = [&] {
    // "Back" overlaps "Front" at x 50..100; "Far" is elsewhere.
    if (Overlay::Button({0.f, 0.f, 100.f, 30.f}, "Back")) pressed.push_back("Back@" + std::to_string(plat::Time::frameCount));
    if (Overlay::Button({50.f, 0.f, 100.f, 30.f}, "Front")) pressed.push_back("Front@" + std::to_string(plat::Time::frameCount));
    if (Overlay::Button({0.f, 100.f, 100.f, 30.f}, "Far")) pressed.push_back("Far@" + std::to_string(plat::Time::frameCount));
  };
  Frames(1);
  EXPECT_TRUE(pressed.empty());

  // x 75 lies in both "Back" (0 to 100) and "Front" (50 to 150). "Back" is drawn first and takes
  // the click, in frame 2 only, although two frames run.
  OverlayFeed::Click(75.f, 15.f);
  Frames(2);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Back@2"}));
  // The click of the frame is recorded on the button that took it.
  Frames(1);
  // x 120 misses "Back" and y 29 is still inside the height of 30, so "Front" takes it. Four
  // frames have run by now, which makes this frame 5.
  OverlayFeed::Click(120.f, 29.f);
  Frames(1);
  auto calls = Overlay::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, OverlayCallKind::Button);
  EXPECT_FALSE(calls[0].clicked);
  EXPECT_TRUE(calls[1].clicked);
  EXPECT_FALSE(calls[2].clicked);
  EXPECT_EQ(pressed.back(), "Front@5");

  // Outside every button (the right and bottom edges are outside): nothing.
  pressed.clear();
  // "Front" runs from x 50 to 150, so 150 itself is already outside. The next click does the same
  // with y 30 at the bottom of "Back".
  OverlayFeed::Click(150.f, 15.f);
  Frames(1);
  OverlayFeed::Click(10.f, 30.f);
  Frames(1);
  EXPECT_TRUE(pressed.empty());
}

TEST_F(OverlayTest, ASteadyOverlayReusesItsEntries) {
  OverlayUser::draw = [] {
    for (int i = 0; i < 27; ++i)
      Overlay::Label({10.f, 10.f + 30.f * static_cast<float>(i), 400.f, 30.f}, "Action 13: F3 and some more text");
  };
  Frames(1);
  const auto* first = Overlay::Calls().data();
  // The text has 32 characters, more than common std::string implementations hold inline, so an
  // unchanged pointer shows that the string's own memory is reused as well as the list's.
  const char* firstText = Overlay::Calls()[26].text.data();
  Frames(5);
  EXPECT_EQ(Overlay::Calls().size(), 27u);
  EXPECT_EQ(Overlay::Calls().data(), first);
  EXPECT_EQ(Overlay::Calls()[26].text.data(), firstText);
}

}  // namespace
