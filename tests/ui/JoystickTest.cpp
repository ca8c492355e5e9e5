/*
 * Drives an on-screen joystick through the event system with pointer positions in screen pixels,
 * then checks its axes, its knob and its base. Build lays out the same canvas for each test, so
 * positions can be worked out from a base of radius 100 centred at (200, 200). Axes are offsets
 * from the base's centre divided by that radius, which makes 50 pixels an axis of 0.5. The last
 * part derives a stick of its own to show which steps a subclass can replace.
 */
#include <cmath>

#include "UITestSupport.h"

namespace {
using namespace ui_test;
using plat::Joystick;
using plat::JoystickType;
using plat::Object;
using plat::Scene;

void ExpectAxes(glm::vec2 got, glm::vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

class JoystickTest : public UITest {
 protected:
  Joystick* stick = nullptr;
  plat::RectTransform* base = nullptr;
  plat::RectTransform* knob = nullptr;
  // The touch area spans (50, 50) to (350, 350); the base, radius 100, sits at its centre.
  const glm::vec2 centre{200.f, 200.f};

  template <class J = Joystick>
  J* Build(JoystickType type, const std::function<void(Joystick&)>& setup = {}) {
    // Filled inside the scene callback. It keeps the derived type for the caller, while the
    // fixture's stick member holds the same component as a plain Joystick.
    J* j = nullptr;
    LoadScene("Match", [&](Scene& s) {
      Object* area = Box(s, MakeCanvas(s, "Canvas"), "Variable Joystick", {-200, -100}, {300, 300});
      Object* b = Box(s, area, "Background", {0, 0}, {200, 200});
      Object* k = Box(s, b, "Handle", {0, 0}, {80, 80});
      j = area->AddComponent<J>();
      j->background = base = b->GetComponent<plat::RectTransform>();
      j->handle = knob = k->GetComponent<plat::RectTransform>();
      j->joystickType = type;
      // Runs before the first frame, so the stick already has these settings when its Start
      // applies the mode.
      if (setup) setup(*j);
    });
    stick = j;
    Frames(1);  // Start: the base's place is remembered and the mode applied
    return j;
  }
  glm::vec2 Axes() const { return {stick->Horizontal(), stick->Vertical()}; }
  glm::vec2 BaseCentre() { return base->screenRect().center(); }
};


struct AxisCase {
  glm::vec2 offset;  // pointer from the base's centre, pixels
  float deadZone;
  plat::AxisOptions axes;
  glm::vec2 expected;
};

TEST_F(JoystickTest, APressGivesTheOffsetInBaseRadiiClampedAndDeadZoned) {
  using plat::AxisOptions;
  // An offset is divided by the radius and shortened to length 1 if longer: (-300, -300) is about
  // 4.24 radii and becomes (-0.707, -0.707). The dead zone cuts without rescaling: 0.15 is under
  // 0.2 and gives 0, while 0.3 stays 0.3. Limiting the stick to one axis just zeroes the other, so
  // (60, 80) keeps its 0.6.
  const std::vector<AxisCase> cases = {
      {{50, 0}, 0.f, AxisOptions::Both, {0.5f, 0.f}},
      {{300, 0}, 0.f, AxisOptions::Both, {1.f, 0.f}},
      {{-60, 80}, 0.f, AxisOptions::Both, {-0.6f, 0.8f}},
      {{0, -250}, 0.f, AxisOptions::Both, {0.f, -1.f}},
      {{-300, -300}, 0.f, AxisOptions::Both, {-0.70710677f, -0.70710677f}},
      {{15, 0}, 0.2f, AxisOptions::Both, {0.f, 0.f}},
      {{30, 0}, 0.2f, AxisOptions::Both, {0.3f, 0.f}},
      {{60, 80}, 0.f, AxisOptions::Horizontal, {0.6f, 0.f}},
      {{60, 80}, 0.f, AxisOptions::Vertical, {0.f, 0.8f}},
  };
  Build(JoystickType::Fixed);
  for (auto& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.offset.x << "," << tc.offset.y << " dead zone " << tc.deadZone);
    stick->deadZone = tc.deadZone;
    stick->axisOptions = tc.axes;
    // The press lands half a pixel off the centre and the move then brings the real offset, so
    // each case tests following a pointer and not just the press.
    es().PointerDown(centre + glm::vec2(0.5f, 0.f));
    es().PointerMove(centre + tc.offset);  // far ones become drags; the stick follows either way
    ExpectAxes(Axes(), tc.expected);
    EXPECT_TRUE(stick->isHeld());
    es().PointerUp(centre + tc.offset);
    // Checked at the end of each case because all of them share one stick; a value left over would
    // leak into the next.
    ExpectAxes(Axes(), {0.f, 0.f});
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0.f));
  }
}

TEST_F(JoystickTest, FixedStickKeepsItsBaseAndMovesItsKnob) {
  Build(JoystickType::Fixed, [](Joystick& j) { j.handleRange = 0.5f; });
  es().PointerDown(centre + glm::vec2(60, 80));
  ExpectAxes(Axes(), {0.6f, 0.8f});
  // The knob moves by axis times radius times handleRange: 0.6 * 100 * 0.5 = 30 and 0.8 * 100 *
  // 0.5 = 40.
  ExpectAxes(knob->anchoredPosition(), {30.f, 40.f});  // half a radius of travel
  // This is 140 pixels right of the centre, so the axis is held at 1 and the knob at its full
  // travel of 50.
  es().PointerMove({340.f, 200.f});
  EXPECT_EQ(BaseCentre(), centre);
  EXPECT_EQ(knob->anchoredPosition(), glm::vec2(50.f, 0.f));
  es().PointerUp({340.f, 200.f});
  EXPECT_TRUE(base->object()->activeSelf());
}

TEST_F(JoystickTest, FloatingStickAppearsUnderThePressAndHidesOnRelease) {
  Build(JoystickType::Floating);
  EXPECT_FALSE(base->object()->activeSelf());
  es().PointerDown({300.f, 300.f});
  EXPECT_TRUE(base->object()->activeSelf());
  EXPECT_EQ(BaseCentre(), glm::vec2(300.f, 300.f));
  // The base was moved under the finger first, so the press itself pushes the stick nowhere,
  // although it is 100 pixels off the old centre on both axes.
  ExpectAxes(Axes(), {0.f, 0.f});
  // The pointer is now outside the touch area, which ends at 350, but the stick that took the
  // press goes on following it.
  es().PointerMove({550.f, 300.f});
  ExpectAxes(Axes(), {1.f, 0.f});
  EXPECT_EQ(BaseCentre(), glm::vec2(300.f, 300.f)) << "a floating base stays where it appeared";
  es().PointerUp({550.f, 300.f});
  EXPECT_FALSE(base->object()->activeSelf());
  ExpectAxes(Axes(), {0.f, 0.f});
}

TEST_F(JoystickTest, DynamicStickDragsItsBaseBeyondTheMoveThreshold) {
  Build(JoystickType::Dynamic, [](Joystick& j) { j.moveThreshold = 1.f; });
  es().PointerDown({300.f, 300.f});
  // The excess over the threshold moves the base: (2.5 - 1) * 100 = 150 pixels, from 300 to 450.
  es().PointerMove({550.f, 300.f});  // 2.5 radii out: the base follows by 1.5 radii
  EXPECT_EQ(BaseCentre(), glm::vec2(450.f, 300.f));
  ExpectAxes(Axes(), {1.f, 0.f});
  es().PointerMove({500.f, 300.f});  // back inside the base: the base stays
  EXPECT_EQ(BaseCentre(), glm::vec2(450.f, 300.f));
  // Measured from the moved base: (500 - 450) / 100 = 0.5. From the place of the press it would
  // have been a full push.
  ExpectAxes(Axes(), {0.5f, 0.f});

  // Back to the fixed mode: the base returns to where the scene put it.
  es().PointerUp({500.f, 300.f});
  stick->SetMode(JoystickType::Fixed);
  EXPECT_TRUE(base->object()->activeSelf());
  EXPECT_EQ(BaseCentre(), centre);
}

TEST_F(JoystickTest, ASynthesisedReleaseLetsTheStickGo) {
  Build(JoystickType::Fixed);
  es().PointerDown(centre + glm::vec2(100, 0));
  ExpectAxes(Axes(), {1.f, 0.f});
  // Lets go on the stick's side alone; the event system still has the pointer down, which is why
  // the next move pushes the stick again.
  stick->Release();
  ExpectAxes(Axes(), {0.f, 0.f});
  EXPECT_FALSE(stick->isHeld());

  es().PointerMove(centre + glm::vec2(0, 100));
  ExpectAxes(Axes(), {0.f, 1.f});  // the finger is still down and drags on
  // Ends the press in the event system itself, unlike Release() above.
  es().ReleaseAll();
  ExpectAxes(Axes(), {0.f, 0.f});

  // Switched off while pushed (the match ends): it lets go and hears nothing more.
  es().PointerDown(centre + glm::vec2(100, 0));
  stick->SetEnabled(false);
  ExpectAxes(Axes(), {0.f, 0.f});
  es().PointerMove(centre + glm::vec2(0, 50));
  ExpectAxes(Axes(), {0.f, 0.f});
}

TEST_F(JoystickTest, KeysDriveTheStickWhenNoFingerHoldsIt) {
  glm::vec2 keys(0.f);
  // The source reads keys by reference, so each assignment below reaches the stick on the next
  // frame.
  plat::Joystick::SetExternalInputSource([&] { return keys; });
  Build(JoystickType::Fixed);
  keys = {1.f, 0.f};
  Frames(1);
  ExpectAxes(Axes(), {1.f, 0.f});
  EXPECT_EQ(knob->anchoredPosition(), glm::vec2(100.f, 0.f));
  keys = {1.f, 1.f};
  Frames(1);
  // Both keys together have length 1.414 and are shortened to 1, so a diagonal is no stronger than
  // a single direction.
  ExpectAxes(Axes(), {0.70710677f, 0.70710677f});
  // A finger wins over the keys while it is down.
  es().PointerDown(centre + glm::vec2(-50, 0));
  // keys still holds (1, 1) here, so this frame would overwrite the finger's push if the keys were
  // not ignored.
  Frames(1);
  ExpectAxes(Axes(), {-0.5f, 0.f});
  es().PointerUp(centre + glm::vec2(-50, 0));
  keys = {0.f, 0.f};
  Frames(1);
  ExpectAxes(Axes(), {0.f, 0.f});
  EXPECT_FALSE(stick->isHeld());
}

// The kind of extension the game builds on the stick: its base comes back to its fixed place
// and stays visible on release, and it watches every input.
class CornerGlowStick : public Joystick {
  PLAT_COMPONENT(CornerGlowStick)

 public:
  std::vector<float> magnitudes;
  // Does not call the base version, so the floating and dynamic modes change the type and leave
  // the base visible where it is.
  void SetMode(JoystickType type) override {
    joystickType = type;
    if (type == JoystickType::Fixed && background) {
      background->SetAnchoredPosition(fixedPosition);
      SetBaseVisible(true);
    }
  }
  // Replaces the release completely: ResetStick has to be called here, or the axes would keep
  // their last push.
  void OnPointerUp(plat::PointerEventData&) override {
    if (background) background->SetAnchoredPosition(fixedPosition);
    ResetStick();
  }

 protected:
  void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) override {
    Joystick::HandleInput(magnitude, normalised, radius);
    // Capped at 1 because the magnitude passed in can exceed it when the pointer is beyond the
    // base's radius.
    magnitudes.push_back(std::fmin(magnitude, 1.f));
  }
};

TEST_F(JoystickTest, GameCodeCanExtendTheStick) {
  auto* glow = Build<CornerGlowStick>(JoystickType::Dynamic);
  EXPECT_TRUE(base->object()->activeSelf()) << "its mode change leaves the base alone";
  es().PointerDown({300.f, 300.f});
  es().PointerMove({350.f, 300.f});
  es().PointerUp({350.f, 300.f});
  // The press gives 0, since the base jumps under the finger, and the move gives 50 / 100 = 0.5.
  // The release adds no entry, as it does not pass through HandleInput.
  EXPECT_EQ(glow->magnitudes, (std::vector<float>{0.f, 0.5f}));
  EXPECT_TRUE(base->object()->activeSelf());
  // The press had moved the base to (300, 300); the overridden release put it back at its fixed
  // position.
  EXPECT_EQ(BaseCentre(), centre);
  ExpectAxes(Axes(), {0.f, 0.f});
}

}  // namespace
