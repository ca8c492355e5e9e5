#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Registry.h"

namespace plat {

// An animator graph: parameters, and per layer a state machine of clips. Built once (from
// assets/animators/<name>.json or in code), then shared read-only by every animator using it.
//
// Semantics worth knowing when writing graphs:
// - Transitions are instant: `duration` is kept for the window's blending only. A state is left
//   at the moment its transition fires and its later events do not fire.
// - "Any State" transitions are tried before the current state's, each list in order; the first
//   whose conditions hold fires. One transition per layer per moment.
// - Exit times are normalized. In a looping state an exit time below 1 is a moment of every loop
//   (the conditions are tested when it is crossed); otherwise the transition may fire at any moment
//   once the normalized time has reached it.
// - Event times are seconds into the clip (data may give `normalizedTime` instead).
//
// File format (every key but the names optional):
//   {"parameters": [{"name": "Kos", "type": "bool|int|float|trigger", "default": false}],
//    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Dur",
//      "states": [{"name": "Dur", "length": 1.0, "loop": true, "speed": 1, "speedParameter": "AtesHiz",
//                  "events": [{"time": 0.4, "function": "AtesEt", "int": 0, "float": 0, "string": ""}]}],
//      "transitions": [{"from": "Any State", "to": "Dur", "hasExitTime": false, "exitTime": 1,
//                       "duration": 0, "canTransitionToSelf": false,
//                       "conditions": [{"parameter": "Kos", "mode": "true", "threshold": 0}]}]}]}
// Condition modes: "true"/"if", "false"/"ifNot", "trigger", "greater", "less", "equals",
// "notEqual". Layers after the first start at weight 0 unless given; a state lasts 1 s unless given.

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.f;
  int parameterIndex = -1;  // resolved by Compile
};

struct AnimatorTransition {
  static constexpr const char* kAnyState = "Any State";
  std::string from;  // a state of the same layer, or "Any State"
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.f;
  float duration = 0.f;
  bool canTransitionToSelf = false;  // "Any State" transitions only
  int fromIndex = -1;  // resolved; -1 = Any State
  int toIndex = -1;
};

struct AnimationEvent {
  float time = 0.f;  // seconds into the clip
  std::string function;
  MessageArg arg;
  const MessageReceivers* receivers = nullptr;  // resolved by Compile
};

struct AnimatorState {
  std::string name;
  float length = 1.f;  // clip seconds
  bool loop = false;
  float speed = 1.f;
  std::string speedParameter;  // a float parameter that multiplies `speed`, or empty
  std::vector<AnimationEvent> events;  // sorted by time by Compile
  // Resolved by Compile.
  int speedParameterIndex = -1;
  int shortNameHash = 0;
  int fullPathHash = 0;
  std::vector<int> transitions;          // indices into the layer's list: Any State first, then own
  std::vector<int> exitTimeTransitions;  // the subset with an exit time
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1.f;
  std::string defaultState;  // empty = the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultStateIndex = 0;  // resolved
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(std::string_view n) const;
  int FindLayer(std::string_view n) const;

  // The functions of the graph's events (each once, in graph order) that nothing would receive:
  // with an object, no component on it registered the function; without one, no component type
  // did. Animators log these as warnings when they start.
  std::vector<std::string> EventsWithoutReceiver(const Object* on = nullptr) const;

  // Checks names, resolves indices and hashes, sorts events. Null with a reason on a bad graph.
  static std::shared_ptr<const AnimatorController> Compile(AnimatorController graph, std::string* error);
  // A graph from its JSON text.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string name,
                                                         std::string* error);
  // assets/animators/<name>.json, read once and kept.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name, std::string* error);
  static void ClearCache();
};

// The hash that state infos carry (32-bit FNV-1a).
int AnimatorStringToHash(std::string_view s);

}  // namespace plat
