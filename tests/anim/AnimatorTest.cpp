/*
 * Tests how an animator steps through graphs built in code: conditions, triggers, exit times,
 * events, layers, rebinding and switching off. A typical test builds a graph, gives it to Hero,
 * sets parameters, runs frames of fixed length, and then compares the state, the normalized time
 * and the recorded hits. The step sizes are chosen so that exit times and events fall inside a
 * frame, on its edge, or many to one frame. Expected times are compared with a small tolerance
 * because the steps add up in floating point.
 */
#include <functional>

#include <gtest/gtest.h>

#include "anim/AnimTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

using namespace animtest;
using M = plat::AnimatorConditionMode;
using T = plat::AnimatorParameterType;

namespace {

class AnimatorTest : public AnimFixture {};

// ---- conditions ---------------------------------------------------------------------------

struct ConditionCase {
  // Printed when a case fails, since all cases share the same check.
  const char* what;
  std::vector<plat::AnimatorCondition> conditions;
  std::function<void(plat::Animator&)> set;
  bool expectMove;
};

// Runs one Idle to Moved transition under each kind of condition. The "equal" cases set the value
// right on the threshold, which shows that Greater and Less are strict: 3 is neither greater nor
// less than 3.
TEST_F(AnimatorTest, EachConditionKindDecidesTheTransition) {
  const ConditionCase cases[] = {
      {"bool true, set", {Cond("b", M::If)}, [](plat::Animator& a) { a.SetBool("b", true); }, true},
      {"bool true, unset", {Cond("b", M::If)}, [](plat::Animator&) {}, false},
      {"bool false, unset", {Cond("b", M::IfNot)}, [](plat::Animator&) {}, true},
      {"bool false, set", {Cond("b", M::IfNot)}, [](plat::Animator& a) { a.SetBool("b", true); }, false},
      {"int greater, above", {Cond("i", M::Greater, 3)}, [](plat::Animator& a) { a.SetInteger("i", 4); }, true},
      {"int greater, equal", {Cond("i", M::Greater, 3)}, [](plat::Animator& a) { a.SetInteger("i", 3); }, false},
      {"int less, below", {Cond("i", M::Less, 3)}, [](plat::Animator& a) { a.SetInteger("i", 2); }, true},
      {"int less, equal", {Cond("i", M::Less, 3)}, [](plat::Animator& a) { a.SetInteger("i", 3); }, false},
      {"int equals, equal", {Cond("i", M::Equals, 3)}, [](plat::Animator& a) { a.SetInteger("i", 3); }, true},
      {"int equals, other", {Cond("i", M::Equals, 3)}, [](plat::Animator& a) { a.SetInteger("i", 4); }, false},
      {"int notEqual, other", {Cond("i", M::NotEqual, 3)}, [](plat::Animator& a) { a.SetInteger("i", 4); }, true},
      {"int notEqual, equal", {Cond("i", M::NotEqual, 3)}, [](plat::Animator& a) { a.SetInteger("i", 3); }, false},
      {"float greater, above", {Cond("f", M::Greater, 0.5f)}, [](plat::Animator& a) { a.SetFloat("f", 0.6f); }, true},
      {"float greater, equal", {Cond("f", M::Greater, 0.5f)}, [](plat::Animator& a) { a.SetFloat("f", 0.5f); }, false},
      {"float less, below", {Cond("f", M::Less, 0.5f)}, [](plat::Animator& a) { a.SetFloat("f", 0.4f); }, true},
      {"float less, equal", {Cond("f", M::Less, 0.5f)}, [](plat::Animator& a) { a.SetFloat("f", 0.5f); }, false},
      {"trigger, set", {Cond("t", M::If)}, [](plat::Animator& a) { a.SetTrigger("t"); }, true},
      {"trigger, unset", {Cond("t", M::If)}, [](plat::Animator&) {}, false},
      {"all of several, all hold",
       {Cond("b", M::If), Cond("i", M::Equals, 2), Cond("f", M::Greater, 1)},
       [](plat::Animator& a) {
         // All three hold: the bool is set, 2 equals 2, and 1.5 is above 1.
         a.SetBool("b", true);
         a.SetInteger("i", 2);
         a.SetFloat("f", 1.5f);
       },
       true},
      {"all of several, one fails",
       {Cond("b", M::If), Cond("i", M::Equals, 2), Cond("f", M::Greater, 1)},
       [](plat::Animator& a) {
         // The float is left at its default of 0, which is not above 1, so one failed condition of
         // three must block the move.
         a.SetBool("b", true);
         a.SetInteger("i", 2);
       },
       false},
  };
  for (const auto& c : cases) {
    // A new graph and scene for each case, so no parameter value carries over. Nothing leads back
    // from Moved, so a move made in any of the frames still shows at the end.
    auto graph = Graph({Param("b", T::Bool), Param("i", T::Int), Param("f", T::Float), Param("t", T::Trigger)},
                       {Layer("Base", {State("Idle", 1, true), State("Moved", 1, true)},
                        {Go("Idle", "Moved", c.conditions)})});
    auto* a = Hero(graph);
    c.set(*a);
    Frames(3, 0.1f);
    EXPECT_EQ(StateOf(a), c.expectMove ? "Moved" : "Idle") << c.what;
  }
}

// Fire needs both the trigger and `ready`, so the test can hold the transition back while the
// trigger is already set.
TEST_F(AnimatorTest, TriggerIsConsumedOnlyByTheTransitionThatUsesIt) {
  auto graph = Graph({Param("Shoot", T::Trigger), Param("ready", T::Bool)},
                     {Layer("Base", {State("Idle", 1, true), State("Fire", 0.2f, false)},
                        {Go("Idle", "Fire", {Cond("Shoot", M::If), Cond("ready", M::If)}),
                         Go("Fire", "Idle", {}, true, 1.f)})});
  auto* a = Hero(graph);
  a->SetTrigger("Shoot");
  Frames(5, 0.1f);
  EXPECT_EQ(StateOf(a), "Idle") << "the other condition does not hold yet";
  EXPECT_TRUE(a->GetBool("Shoot")) << "an unused trigger stays set across frames";

  a->SetBool("ready", true);
  Frames(1, 0.1f);
  EXPECT_EQ(StateOf(a), "Fire");
  EXPECT_FALSE(a->GetBool("Shoot")) << "the transition used the trigger up";

  Frames(2, 0.1f);  // Fire ends (0.2 s) and goes back to Idle
  EXPECT_EQ(StateOf(a), "Idle");
  // `ready` is still true here, so the spent trigger is all that keeps the machine from firing
  // again.
  Frames(10, 0.1f);
  EXPECT_EQ(StateOf(a), "Idle") << "one trigger, one shot";

  a->SetTrigger("Shoot");
  // Reset before a frame has run, so the transition must not see it although `ready` holds.
  a->ResetTrigger("Shoot");
  Frames(2, 0.1f);
  EXPECT_EQ(StateOf(a), "Idle");
}

// ---- exit times ---------------------------------------------------------------------------

TEST_F(AnimatorTest, ExitTimeLeavesAtItsMomentAndTheRestOfTheFrameRunsInTheNextState) {
  // The exit at 0.75 s lies between two 0.1 s frames. The eighth frame ends at 0.8 s, so 0.05 s of
  // it belongs to Idle.
  auto graph = Graph({}, {Layer("Base", {State("Attack", 1, false), State("Idle", 2, true)},
                                {Go("Attack", "Idle", {}, true, 0.75f)})});
  auto* a = Hero(graph);
  Frames(7, 0.1f);
  EXPECT_EQ(StateOf(a), "Attack");
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.7f, 1e-5f);
  Frames(1, 0.1f);
  EXPECT_EQ(StateOf(a), "Idle");
  // Idle lasts 2 s, so the normalized time is multiplied by 2 to get seconds: 0.025 becomes 0.05.
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime * 2.f, 0.05f, 1e-5f);
}

TEST_F(AnimatorTest, LoopingExitTimeIsTestedOnlyWhenALoopCrossesIt) {
  // The exit time of 0.5 comes round once per loop, at 0.5 s, 1.5 s and so on. A condition that
  // turns true in between has to wait for the next one, unlike in the clip that ends, tested
  // below.
  auto graph = Graph({Param("stop", T::Bool)}, {Layer("Base", {State("Run", 1, true), State("Idle", 1, true)},
                                                      {Go("Run", "Idle", {Cond("stop", M::If)}, true, 0.5f)})});
  auto* a = Hero(graph);
  Frames(6, 0.1f);  // 0.6: past this loop's exit moment
  a->SetBool("stop", true);
  Frames(8, 0.1f);  // 1.4
  EXPECT_EQ(StateOf(a), "Run") << "waits for the next loop's exit moment";
  Frames(1, 0.1f);  // 1.5
  EXPECT_EQ(StateOf(a), "Idle");
}

TEST_F(AnimatorTest, ExitTimeOfAClipThatEndsStaysOpenOnceReached) {
  auto graph = Graph({Param("go", T::Bool)}, {Layer("Base", {State("Attack", 1, false), State("Idle", 1, true)},
                                                    {Go("Attack", "Idle", {Cond("go", M::If)}, true, 0.5f)})});
  auto* a = Hero(graph);
  // 0.8 s is past the exit time of 0.5, but the condition does not hold yet. As the clip does not
  // loop, no second crossing will come, so the transition must go through as soon as `go` is set.
  Frames(8, 0.1f);
  EXPECT_EQ(StateOf(a), "Attack");
  a->SetBool("go", true);
  Frames(1, 0.1f);
  EXPECT_EQ(StateOf(a), "Idle");
}

// The condition stays true while the machine is in Die. If the transition could enter Die again,
// each frame would restart the clip and the normalized time could not reach 0.5.
TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
  auto graph = Graph({Param("dead", T::Bool)}, {Layer("Base", {State("Idle", 1, true), State("Die", 1, false)},
                                                      {Go("Any State", "Die", {Cond("dead", M::If)})})});
  auto* a = Hero(graph);
  a->SetBool("dead", true);
  Frames(5, 0.1f);
  EXPECT_EQ(StateOf(a), "Die");
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

// ---- events -------------------------------------------------------------------------------

TEST_F(AnimatorTest, EventsFireAtTheirClipTimesWithTheirArguments) {
  // "End" sits exactly on the clip's end and must fire as the loop closes. The run stops at 1.1 s,
  // before "Step" would come round again at 1.25 s, so each event is expected once.
  auto graph = Graph({}, {Layer("Base", {State("Walk", 1, true,
                                               {Event(0.25f, "Step", 7), Event(0.5f, "Mid", 0, 2.5f),
                                                Event(1.f, "End", 0, 0, "e")})})});
  Hero(graph);
  Frames(11, 0.1f);
  auto& h = EventSink::Hits();
  ASSERT_EQ(EventSink::Names(), (std::vector<std::string>{"Step", "Mid", "End"}));
  // The clip time is the event's own 0.25 s, while the game clock below reads 0.3 s because the
  // event fires within the third 0.1 s frame.
  EXPECT_NEAR(h[0].clipTime, 0.25f, 1e-5f);
  EXPECT_NEAR(h[0].gameTime, 0.3f, 1e-5f) << "in the first frame that reaches the time";
  EXPECT_EQ(h[0].arg.intValue, 7);
  EXPECT_NEAR(h[1].clipTime, 0.5f, 1e-5f);
  EXPECT_NEAR(h[1].gameTime, 0.5f, 1e-5f) << "a frame ending exactly on the time fires it";
  EXPECT_FLOAT_EQ(h[1].arg.floatValue, 2.5f);
  EXPECT_NEAR(h[2].clipTime, 1.f, 1e-5f);
  EXPECT_EQ(h[2].arg.stringValue, "e");
}

TEST_F(AnimatorTest, NothingHappensAtSpeedZero) {
  // "Begin" at time 0 and the trigger are both ready from the start, so either would show up if a
  // frame at speed zero did any work.
  auto graph = Graph({Param("t", T::Trigger)},
                     {Layer("Base", {State("Idle", 0.5f, true, {Event(0.f, "Begin"), Event(0.2f, "Hit")}),
                                     State("Other", 1, true)},
                            {Go("Idle", "Other", {Cond("t", M::If)})})});
  auto* a = Hero(graph);
  a->speed = 0.f;
  a->SetTrigger("t");
  Frames(30, 0.1f);
  EXPECT_TRUE(EventSink::Hits().empty());
  EXPECT_EQ(StateOf(a), "Idle");
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.f);

  a->speed = 1.f;
  // The event at time 0 comes before the transition is taken. "Hit" at 0.2 s is not reached, as
  // the machine has left Idle by then.
  Frames(1, 0.1f);
  EXPECT_EQ(EventSink::Names(), (std::vector<std::string>{"Begin"})) << "the state's first moment comes first";
  EXPECT_EQ(StateOf(a), "Other");
}

TEST_F(AnimatorTest, HighSpeedFiresEveryCrossingInOrder) {
  auto graph = Graph({}, {Layer("Base", {State("Loop", 0.5f, true,
                                               {Event(0.f, "S"), Event(0.2f, "H"), Event(0.5f, "E")})})});
  auto* a = Hero(graph);
  // Four frames of 0.1 s at five times the speed make 2 s, and each frame covers a whole 0.5 s
  // loop.
  a->speed = 5.f;
  Frames(4, 0.1f);  // 2 s of clip time: four loops
  // "S" fires once at the start; each loop then gives "H", "E" at its end, and "S" for the start
  // of the next, 13 hits in all.
  std::vector<std::string> want = {"S"};
  for (int k = 0; k < 4; ++k) want.insert(want.end(), {"H", "E", "S"});
  ASSERT_EQ(EventSink::Names(), want);
  // Clip time runs on across loops. The repeated values are "E" and the following "S", which share
  // one moment and must keep that order.
  const float times[] = {0.f, 0.2f, 0.5f, 0.5f, 0.7f, 1.f, 1.f, 1.2f, 1.5f, 1.5f, 1.7f, 2.f, 2.f};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(EventSink::Hits()[i].clipTime, times[i], 1e-5f) << i;
}

TEST_F(AnimatorTest, OneLongFrameFiresEveryCrossingOfALoopingClip) {
  // Raised above the 2 s frame below so that the step is not cut short.
  plat::Time::maximumDeltaTime = 5.f;
  auto graph = Graph({}, {Layer("Base", {State("Loop", 0.5f, true, {Event(0.1f, "A"), Event(0.4f, "B")})})});
  Hero(graph);
  Frames(1, 2.f);
  ASSERT_EQ(EventSink::Names(), (std::vector<std::string>{"A", "B", "A", "B", "A", "B", "A", "B"}));
  // Loop k starts at 0.5 * k, which puts "A" at 0.5 * k + 0.1 and "B" at 0.5 * k + 0.4.
  const float times[] = {0.1f, 0.4f, 0.6f, 0.9f, 1.1f, 1.4f, 1.6f, 1.9f};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(EventSink::Hits()[i].clipTime, times[i], 1e-5f) << i;
}

TEST_F(AnimatorTest, OneLongFrameRunsThroughTransitionsAndReactsToEvents) {
  plat::Time::maximumDeltaTime = 5.f;
  auto graph = Graph({Param("Go", T::Trigger)},
                     {Layer("Base",
                            {State("Attack", 0.5f, false, {Event(0.3f, "Hit")}),
                             State("Idle", 0.4f, true, {Event(0.2f, "Tick")}), State("Done", 1, true)},
                            {Go("Attack", "Idle", {}, true, 1.f), Go("Idle", "Done", {Cond("Go", M::If)})})});
  auto* a = Hero(graph);
  auto* sink = a->GetComponent<EventSink>();
  int ticks = 0;
  sink->onEvent = [&](const std::string& fn, plat::Animator& anim) {
    // The trigger is set from inside the third event. The machine must look at its transitions
    // again at that moment, not at the end of the frame.
    if (fn == "Tick" && ++ticks == 3) anim.SetTrigger("Go");
  };
  Frames(1, 2.f);
  // Attack 0..0.5 (Hit at 0.3), Idle from 0.5 (Ticks at 0.7, 1.1, 1.5), then Done at 1.5.
  EXPECT_EQ(EventSink::Names(), (std::vector<std::string>{"Hit", "Tick", "Tick", "Tick"}));
  // Measured from the entry into Idle: 0.2, 0.6 and 1.0 s, one tick for each 0.4 s loop.
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(EventSink::Hits()[i].clipTime, 0.2f + 0.4f * (i - 1), 1e-5f);
  EXPECT_EQ(StateOf(a), "Done");
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-4f) << "the frame's last 0.5 s ran in Done";
}

TEST_F(AnimatorTest, StateSpeedAndItsParameterScaleClipTime) {
  plat::AnimatorState fire = State("Fire", 1, true, {Event(0.5f, "Shot")});
  // The state's own speed multiplies with the parameter: 2 * 1.5 = 3, so a 0.1 s frame moves the 1
  // s clip by 0.3.
  fire.speed = 2.f;
  fire.speedParameter = "AtesHiz";
  auto graph = Graph({Param("AtesHiz", T::Float, 1.f)}, {Layer("Base", {fire})});
  auto* a = Hero(graph);
  a->SetFloat("AtesHiz", 1.5f);  // 3x
  Frames(1, 0.1f);
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.3f, 1e-5f);
  // Reports the parameter's factor alone, not the product of 3.
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).speedMultiplier, 1.5f);
  // The second frame takes the clip from 0.3 to 0.6 s, past the event at 0.5 s.
  Frames(1, 0.1f);
  EXPECT_EQ(EventSink::Names(), (std::vector<std::string>{"Shot"}));
}

// ---- layers, state info, rebind -----------------------------------------------------------

TEST_F(AnimatorTest, LayersRunTogetherAndTheirEventsComeInTimeOrder) {
  // The events alternate between the layers at 0.2, 0.3 and 0.6 s. One 0.8 s frame crosses all
  // three, so stepping one layer to the end before the other would give the order "L0", "L1a",
  // "L1b" and fail.
  auto graph = Graph({}, {Layer("Base", {State("Walk", 1, true, {Event(0.3f, "L0")})}),
                          Layer("Upper", {State("Aim", 1, true, {Event(0.2f, "L1a"), Event(0.6f, "L1b")})}, {}, 0.f)});
  auto* a = Hero(graph);
  EXPECT_EQ(a->layerCount(), 2);
  EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.f);
  plat::Time::maximumDeltaTime = 5.f;
  Frames(1, 0.8f);
  EXPECT_EQ(EventSink::Names(), (std::vector<std::string>{"L1a", "L0", "L1b"}))
      << "a layer at weight 0 still runs its events";
  a->SetLayerWeight(1, 1.f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(7), 0.f) << "no such layer";
  // Must do nothing for a layer index that does not exist; the next line checks that the real
  // upper layer still runs.
  a->SetLayerWeight(7, 1.f);  // ignored
  EXPECT_EQ(StateOf(a, 1), "Aim");
}

TEST_F(AnimatorTest, StateInfoNamesTheStateByShortOrFullName) {
  auto graph = Graph({}, {Layer("Base Layer", {State("Idle", 2, true)})});
  auto* a = Hero(graph);
  // 0.5 s of the 2 s state gives the normalized time of 0.25 checked below.
  Frames(5, 0.1f);
  auto info = a->GetCurrentStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_TRUE(info.IsName("Base Layer.Idle"));
  EXPECT_FALSE(info.IsName("Run"));
  EXPECT_EQ(info.shortNameHash, plat::Animator::StringToHash("Idle"));
  EXPECT_FLOAT_EQ(info.length, 2.f);
  EXPECT_TRUE(info.loop);
  EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5f);
  // The graph has one layer, so index 3 must give an info with an empty name.
  EXPECT_TRUE(a->GetCurrentStateInfo(3).name.empty());
}

TEST_F(AnimatorTest, RebindReturnsToTheInitialStateParametersAndWeights) {
  // The float and int defaults are not zero, so a Rebind that merely zeroed the parameters would
  // be caught.
  auto graph = Graph({Param("go", T::Trigger), Param("walk", T::Float, 1.5f), Param("n", T::Int, 2)},
                     {Layer("Base", {State("Idle", 1, true, {Event(0.f, "Begin")}), State("Run", 1, true)},
                            {Go("Idle", "Run", {Cond("go", M::If)})}),
                      Layer("Upper", {State("Aim", 1, true)}, {}, 0.f)});
  auto* a = Hero(graph);
  a->speed = 2.f;
  a->SetTrigger("go");
  a->SetFloat("walk", 4.f);
  a->SetInteger("n", 9);
  a->SetLayerWeight(1, 1.f);
  Frames(3, 0.1f);
  ASSERT_EQ(StateOf(a), "Run");
  // Drops the "Begin" from the first run, so the hits checked below can only come from after the
  // Rebind.
  EventSink::Hits().clear();

  a->Rebind();
  EXPECT_EQ(StateOf(a), "Idle");
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.f);
  EXPECT_FLOAT_EQ(a->GetFloat("walk"), 1.5f);
  EXPECT_EQ(a->GetInteger("n"), 2);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.f);
  EXPECT_FLOAT_EQ(a->speed, 2.f) << "speed is the component's, not the graph's";
  // "Begin" sits at time 0 and is due again after the Rebind, yet it has to wait until time really
  // passes.
  a->Update(0.f);
  EXPECT_TRUE(EventSink::Hits().empty()) << "a zero-time update moves nothing";
  Frames(1, 0.1f);
  EXPECT_EQ(EventSink::Names(), (std::vector<std::string>{"Begin"})) << "the initial state starts over";
}

TEST_F(AnimatorTest, RebindFromAnEventEndsThatFramesStepping) {
  plat::Time::maximumDeltaTime = 5.f;
  auto graph = Graph({}, {Layer("Base", {State("Loop", 0.5f, true, {Event(0.1f, "A"), Event(0.4f, "B")})})});
  auto* a = Hero(graph);
  a->GetComponent<EventSink>()->onEvent = [](const std::string& fn, plat::Animator& anim) {
    // "A" fires 0.1 s into a 2 s frame. If stepping went on after the Rebind, the remaining 1.9 s
    // would reach "A" again, so a single hit and a normalized time of 0 show that it stopped.
    if (fn == "A") anim.Rebind();
  };
  Frames(1, 2.f);
  EXPECT_EQ(EventSink::Names(), (std::vector<std::string>{"A"}));
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.f);
}

// ---- the component ------------------------------------------------------------------------

TEST_F(AnimatorTest, APooledObjectComesBackInItsEntryStateWithDefaultParameters) {
  // Declared defaults of 1 and 0.5 tell a return to the defaults apart from a plain reset to zero.
  // "byCode" is not declared in the graph and has no default, so it is expected to read 0
  // afterwards.
  auto graph = Graph({Param("isDead", T::Bool), Param("ActionState", T::Int, 1), Param("Hiz", T::Float, 0.5f)},
                     {Layer("Base", {State("Gezinme", 1, true), State("Olum", 2, false, {Event(1.5f, "Yokol")})},
                            {Go("Any State", "Olum", {Cond("isDead", M::If)})}),
                      Layer("Ust", {State("Bos", 1, true)}, {}, 0.f)});
  auto* a = Hero(graph);
  a->SetInteger("ActionState", 4);
  a->SetFloat("Hiz", 3.f);
  a->SetFloat("byCode", 2.f);  // a parameter the graph does not declare
  a->SetLayerWeight(1, 1.f);
  a->SetBool("isDead", true);
  // 0.5 s into "Olum", well before its event at 1.5 s.
  Frames(5, 0.1f);
  ASSERT_EQ(StateOf(a), "Olum");

  a->object()->SetActive(false);  // back to the pool mid-death
  // The reset has already happened while the object is off. That is why a value set during the
  // wait survives, as the end of this test checks.
  EXPECT_EQ(StateOf(a), "Gezinme");
  Frames(3, 0.1f);
  a->object()->SetActive(true);
  EXPECT_EQ(StateOf(a), "Gezinme");
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.f);
  EXPECT_FALSE(a->GetBool("isDead"));
  EXPECT_EQ(a->GetInteger("ActionState"), 1);
  EXPECT_FLOAT_EQ(a->GetFloat("Hiz"), 0.5f);
  EXPECT_FLOAT_EQ(a->GetFloat("byCode"), 0.f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.f);
  // 2 s would be enough to reach the event at 1.5 s if `isDead` had survived and led back into
  // "Olum".
  Frames(20, 0.1f);
  EXPECT_EQ(StateOf(a), "Gezinme");
  EXPECT_TRUE(EventSink::Hits().empty()) << "the death clip's event never comes";

  // A value set while it waits in the pool is there when it comes back.
  a->object()->SetActive(false);
  a->SetInteger("ActionState", 7);
  a->object()->SetActive(true);
  EXPECT_EQ(a->GetInteger("ActionState"), 7);
}

// Checks keepStateOnDisable both for the object switched off and for the component alone, then
// turns it off to see the reset.
TEST_F(AnimatorTest, KeepingItsStateWhenSwitchedOffItResumesWhereItStopped) {
  auto graph = Graph({Param("Tufek", T::Bool)}, {Layer("Base", {State("Idle", 1, true)})});
  auto* a = Hero(graph);
  a->keepStateOnDisable = true;
  Frames(3, 0.1f);
  a->object()->SetActive(false);
  a->SetBool("Tufek", true);
  // A second passes while the object is off. The clip must still stand at 0.3, and the bool set
  // meanwhile must be kept.
  Frames(10, 0.1f);
  a->object()->SetActive(true);
  EXPECT_TRUE(a->GetBool("Tufek"));
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.3f, 1e-5f);
  a->SetEnabled(false);
  Frames(2, 0.1f);
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.3f, 1e-5f);
  a->SetEnabled(true);
  // Two more frames carry on from 0.3 to 0.5, so the time spent disabled is not made up.
  Frames(2, 0.1f);
  EXPECT_NEAR(a->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);

  a->keepStateOnDisable = false;  // the component alone switched off resets too
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_FALSE(a->GetBool("Tufek"));
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo(0).normalizedTime, 0.f);
}

TEST_F(AnimatorTest, ACopyStartsFromTheInitialState) {
  auto graph = Graph({Param("go", T::Trigger), Param("walk", T::Float, 1.f)},
                     {Layer("Base", {State("Idle", 1, true), State("Run", 1, true)},
                            {Go("Idle", "Run", {Cond("go", M::If)})})});
  auto* a = Hero(graph);
  // The original is moved away from its start in both state and parameter before it is copied, so
  // anything carried over would show in the copy.
  a->SetTrigger("go");
  a->SetFloat("walk", 3.f);
  Frames(2, 0.1f);
  auto* copy = scene().Instantiate(a->object())->GetComponent<plat::Animator>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(StateOf(copy), "Idle");
  EXPECT_FLOAT_EQ(copy->GetFloat("walk"), 1.f);
  // One more frame shows that the copy also stays in Idle once it runs, while the original remains
  // in Run.
  Frames(1, 0.1f);
  EXPECT_EQ(StateOf(copy), "Idle");
  EXPECT_EQ(StateOf(a), "Run");
}

TEST_F(AnimatorTest, ParametersOutsideTheGraphAndWrongTypes) {
  // Covers three kinds of access: a name the graph lacks, a float call on a bool, and a bool call
  // on a trigger.
  auto graph = Graph({Param("b", T::Bool), Param("t", T::Trigger)}, {Layer("Base", {State("Idle", 1, true)})});
  auto* a = Hero(graph);
  EXPECT_FALSE(a->HasParameter("extra"));
  EXPECT_FLOAT_EQ(a->GetFloat("extra"), 0.f);
  a->SetFloat("extra", 2.f);  // kept on this animator, with a warning
  EXPECT_FLOAT_EQ(a->GetFloat("extra"), 2.f);
  a->SetFloat("b", 3.f);  // a bool: ignored
  EXPECT_FALSE(a->GetBool("b"));
  // Reading a bool as a float gives 0 and not the 3 that was just refused.
  EXPECT_FLOAT_EQ(a->GetFloat("b"), 0.f);
  a->SetBool("t", true);  // bool access to a trigger is its flag
  EXPECT_TRUE(a->GetBool("t"));
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsReportedOnceAtStartAndSkipped) {
  auto graph = Graph({}, {Layer("Base", {State("Idle", 0.5f, true, {Event(0.1f, "Known")})})});
  // Built by hand because State() would register a receiver for the name. The finished graph is
  // const, so the event is added to a copy and compiled again.
  plat::AnimationEvent stray;
  stray.time = 0.2f;
  stray.function = "NobodyListens";
  plat::AnimatorController g = *graph;
  g.layers[0].states[0].events.push_back(stray);
  std::string err;
  auto compiled = plat::AnimatorController::Compile(g, &err);
  EXPECT_EQ(compiled->EventsWithoutReceiver(), (std::vector<std::string>{"NobodyListens"}));
  std::vector<std::string> warnings;
  // The lambda captures nothing and gets the vector through the user pointer. The sink must be
  // removed before `warnings` goes out of scope.
  plat::SetLogSink([](plat::LogLevel l, std::string_view m, void* u) {
    if (l == plat::LogLevel::Warning) static_cast<std::vector<std::string>*>(u)->emplace_back(m);
  }, &warnings);
  auto* a = Hero(compiled);
  EXPECT_EQ(compiled->EventsWithoutReceiver(a->object()), (std::vector<std::string>{"NobodyListens"}));
  Frames(12, 0.1f);  // over two loops
  plat::SetLogSink(nullptr, nullptr);
  // 1.2 s of a 0.5 s loop reach "Known" at 0.1, 0.6 and 1.1 s. The stray event is crossed more
  // than once as well, yet a single warning is expected.
  EXPECT_EQ(EventSink::Names(), (std::vector<std::string>{"Known", "Known", "Known"}));
  EXPECT_EQ(StateOf(a), "Idle");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"NobodyListens\" of graph \"test\" has no receiver on \"Hero\""), std::string::npos)
      << warnings[0];

  // A receiver registered after the graph was read is found all the same.
  EventSink::Listen("NobodyListens");
  EXPECT_TRUE(compiled->EventsWithoutReceiver(a->object()).empty());
  EventSink::Hits().clear();
  // Clip time goes on from 1.2 to 1.7 s, which crosses "Known" at 1.6 and the newly received event
  // at 1.7.
  Frames(5, 0.1f);
  EXPECT_EQ(EventSink::Names(), (std::vector<std::string>{"Known", "NobodyListens"}));
}

}  // namespace
