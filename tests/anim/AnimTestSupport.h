/*
 * Helpers for building animator graphs in code and recording the events they fire. The small
 * builders nest: parameters, states with their events, transitions and layers go into Graph, which
 * compiles them. Hero then loads a scene whose one object carries an Animator on that graph and an
 * EventSink. An event arrives in Got, which appends it to a list shared by all sinks, and then
 * onEvent lets a test react from inside the animator's step.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "support/EngineFixture.h"

namespace animtest {

// Receives animation events and writes down what it got and where the machine stood.
class EventSink : public plat::Component {
  PLAT_COMPONENT(EventSink)
 public:
  struct Hit {
    std::string function;
    plat::MessageArg arg;
    std::string state;  // layer 0's state when the event fired
    float clipTime = 0; // layer 0's seconds into that state
    float gameTime = 0;
  };
  // A static list, so hits outlive the sink that wrote them and the scene it was in. SetUp empties
  // it, and tests clear it midway to look at later events alone.
  static std::vector<Hit>& Hits() {
    static std::vector<Hit> h;
    return h;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& h : Hits()) out.push_back(h.function);
    return out;
  }
  // Runs inside the handler, after the hit is written down.
  std::function<void(const std::string& function, plat::Animator&)> onEvent;

  // Makes `function` a method of this component that animation events can call.
  static void Listen(const std::string& function) {
    // The handler is not told which name it was called by, so the lambda carries its own copy. The
    // cast below holds because the method is registered under EventSink's type name.
    plat::ComponentRegistry::Get().RegisterMethod(
        kTypeName, function, [function](plat::Component& c, const plat::MessageArg& a) {
          static_cast<EventSink&>(c).Got(function, a);
        });
  }

 private:
  void Got(const std::string& function, const plat::MessageArg& a) {
    auto* anim = GetComponent<plat::Animator>();
    Hit h;
    h.function = function;
    h.arg = a;
    if (anim) {
      auto info = anim->GetCurrentStateInfo(0);
      h.state = std::string(info.name);
      // Counts on through the loops: 1.4 lengths into a looping 0.5 s state gives 0.7, not 0.2.
      h.clipTime = info.normalizedTime * info.length;
    }
    h.gameTime = plat::Time::time;
    // Recorded before the callback, so a callback that rebinds the animator or sets a trigger
    // cannot change what the hit says.
    Hits().push_back(h);
    if (onEvent && anim) onEvent(function, *anim);
  }
};

// One number fills the default for each type: 1.5 becomes float 1.5, int 1 and bool true.
inline plat::AnimatorParameter Param(std::string name, plat::AnimatorParameterType type, float def = 0.f) {
  plat::AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  p.defaultFloat = def;
  p.defaultInt = static_cast<int>(def);
  p.defaultBool = def != 0.f;
  return p;
}

inline plat::AnimationEvent Event(float time, std::string function, int i = 0, float f = 0.f,
                                  std::string s = {}) {
  plat::AnimationEvent e;
  e.time = time;
  e.function = std::move(function);
  e.arg.intValue = i;
  e.arg.floatValue = f;
  e.arg.stringValue = std::move(s);
  return e;
}

inline plat::AnimatorState State(std::string name, float length, bool loop,
                                 std::vector<plat::AnimationEvent> events = {}) {
  plat::AnimatorState s;
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  s.events = std::move(events);
  // Gives each event a receiver. It loops over s.events because the `events` argument has been
  // moved from by now. A test that wants an event without a receiver must add it some other way.
  for (auto& e : s.events) EventSink::Listen(e.function);
  return s;
}

inline plat::AnimatorCondition Cond(std::string param, plat::AnimatorConditionMode mode, float threshold = 0.f) {
  plat::AnimatorCondition c;
  c.parameter = std::move(param);
  c.mode = mode;
  c.threshold = threshold;
  return c;
}

inline plat::AnimatorTransition Go(std::string from, std::string to, std::vector<plat::AnimatorCondition> conds,
                                   bool hasExitTime = false, float exitTime = 1.f) {
  plat::AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conds);
  t.hasExitTime = hasExitTime;
  t.exitTime = exitTime;
  return t;
}

inline plat::AnimatorLayer Layer(std::string name, std::vector<plat::AnimatorState> states,
                                 std::vector<plat::AnimatorTransition> transitions = {}, float weight = 1.f) {
  plat::AnimatorLayer l;
  l.name = std::move(name);
  l.states = std::move(states);
  l.transitions = std::move(transitions);
  l.defaultWeight = weight;
  return l;
}

inline std::shared_ptr<const plat::AnimatorController> Graph(std::vector<plat::AnimatorParameter> params,
                                                             std::vector<plat::AnimatorLayer> layers) {
  plat::AnimatorController g;
  g.name = "test";
  g.parameters = std::move(params);
  g.layers = std::move(layers);
  std::string err;
  auto c = plat::AnimatorController::Compile(std::move(g), &err);
  // A graph that does not compile fails the test with the compiler's message, but the function
  // still returns the null pointer.
  EXPECT_TRUE(c) << err;
  return c;
}

// A scene with one object "Hero" carrying an animator on `graph` and an event sink.
class AnimFixture : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The type must be registered before Hero adds an EventSink to its object.
    plat::ComponentRegistry::Get().Register<EventSink>();
    EventSink::Hits().clear();
  }

  plat::Animator* Hero(std::shared_ptr<const plat::AnimatorController> graph) {
    // Filled in by the scene callback; the object in the loaded scene owns the animator, so the
    // pointer is good for as long as that object lives.
    plat::Animator* anim = nullptr;
    LoadScene("AnimTest", [&](plat::Scene& s) {
      auto* o = s.CreateObject("Hero");
      anim = o->AddComponent<plat::Animator>();
      anim->SetController(graph);
      o->AddComponent<EventSink>();
    });
    return anim;
  }
  std::string StateOf(plat::Animator* a, int layer = 0) {
    return std::string(a->GetCurrentStateInfo(layer).name);
  }
};

}  // namespace animtest
