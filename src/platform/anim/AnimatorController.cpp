/*
 * Turns an animator graph into the checked, index-resolved form that animators share, and keeps
 * graphs loaded by name. Load looks in a process-wide cache, and on a miss reads the asset text
 * and passes it through Parse into Compile. Compile works on its own by-value copy and publishes
 * it behind a pointer to const only if the checks pass. The resolved indices are positions in the
 * graph's vectors, so nothing may be reordered after Compile.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include "platform/data/Assets.h"

namespace plat {

// The unsigned char loop variable keeps bytes above 127 from being sign-extended into the upper
// bits. The multiply wraps in 32 bits, and the final cast means a hash can be negative.
int AnimatorStringToHash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Returns the first match, or -1. Compile rejects repeated parameter names, so in a compiled graph
// the match is the only one.
int AnimatorController::FindParameter(std::string_view n) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

// Compile does not require unique layer names; with duplicates the lowest index wins.
int AnimatorController::FindLayer(std::string_view n) const {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == n) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> AnimatorController::EventsWithoutReceiver(const Object* on) const {
  std::vector<std::string> out;
  for (auto& layer : layers)
    for (auto& st : layer.states)
      for (auto& e : st.events) {
        // A graph that has not been compiled has no resolved receivers yet, so the registry is
        // asked by name.
        const MessageReceivers* r = e.receivers ? e.receivers : &ComponentRegistry::Get().Receivers(e.function);
        if (on ? r->AnyOn(on) : !r->empty()) continue;
        // The linear search drops repeats while keeping the order of first use, which sorting
        // would lose.
        if (std::find(out.begin(), out.end(), e.function) == out.end()) out.push_back(e.function);
      }
  return out;
}

namespace {

// Always returns false, so a check can store its message and leave in one return statement; a null
// `error` just drops the message.
bool Fail(std::string* error, std::string msg) {
  if (error) *error = std::move(msg);
  return false;
}

int FindState(const AnimatorLayer& l, std::string_view n) {
  for (std::size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].name == n) return static_cast<int>(i);
  return -1;
}

// Stores the parameter's index in the condition and then checks that the mode makes sense for that
// parameter's type.
bool CheckCondition(const AnimatorController& g, AnimatorCondition& c, const std::string& where,
                    std::string* error) {
  c.parameterIndex = g.FindParameter(c.parameter);
  if (c.parameterIndex < 0) return Fail(error, where + ": no parameter \"" + c.parameter + "\"");
  auto type = g.parameters[static_cast<std::size_t>(c.parameterIndex)].type;
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  // Starts false, so a mode value outside the enum is rejected as well.
  bool ok = false;
  switch (c.mode) {
    // A trigger can only be tested for being set; IfNot is refused for it below.
    case M::If: ok = type == T::Bool || type == T::Trigger; break;
    case M::IfNot: ok = type == T::Bool; break;
    case M::Greater:
    case M::Less:
    case M::Equals:
    case M::NotEqual: ok = type == T::Float || type == T::Int; break;
  }
  if (!ok) return Fail(error, where + ": condition does not suit the type of \"" + c.parameter + "\"");
  return true;
}

// Order matters: parameters are checked first because states and conditions look them up, and
// states before transitions because transitions resolve to state indices. On failure `g` is left
// half resolved, so the caller must discard it.
bool CompileInPlace(AnimatorController& g, std::string* error) {
  for (std::size_t i = 0; i < g.parameters.size(); ++i) {
    if (g.parameters[i].name.empty()) return Fail(error, "a parameter has no name");
    for (std::size_t j = 0; j < i; ++j)
      if (g.parameters[j].name == g.parameters[i].name)
        return Fail(error, "parameter \"" + g.parameters[i].name + "\" is declared twice");
  }
  for (auto& layer : g.layers) {
    const std::string lw = "layer \"" + layer.name + "\"";
    if (layer.states.empty()) return Fail(error, lw + " has no states");
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
      auto& s = layer.states[i];
      const std::string sw = lw + " state \"" + s.name + "\"";
      if (s.name.empty()) return Fail(error, lw + ": a state has no name");
      // A transition from this name is read as Any State before states are searched, so a state so
      // named could never be a source.
      if (s.name == AnimatorTransition::kAnyState) return Fail(error, sw + ": reserved name");
      for (std::size_t j = 0; j < i; ++j)
        if (layer.states[j].name == s.name) return Fail(error, sw + " is declared twice");
      // Written as a negated comparison so that NaN fails too; the speed and exit time checks do
      // the same.
      if (!(s.length > 0.f)) return Fail(error, sw + ": clip length must be above 0");
      if (!(s.speed >= 0.f)) return Fail(error, sw + ": speed must not be negative");
      s.speedParameterIndex = -1;
      if (!s.speedParameter.empty()) {
        s.speedParameterIndex = g.FindParameter(s.speedParameter);
        if (s.speedParameterIndex < 0 ||
            g.parameters[static_cast<std::size_t>(s.speedParameterIndex)].type != AnimatorParameterType::Float)
          return Fail(error, sw + ": speed parameter \"" + s.speedParameter + "\" is not a float parameter");
      }
      for (auto& e : s.events) {
        if (e.function.empty()) return Fail(error, sw + ": an event names no function");
        // Negative and NaN times become 0, and late ones are pulled back to the clip's end: 1.2 in
        // a 1 s clip becomes 1.
        if (!(e.time >= 0.f)) e.time = 0.f;
        if (e.time > s.length) e.time = s.length;
        // The address is kept as long as the graph, so it relies on the registry's entry staying
        // in place.
        e.receivers = &ComponentRegistry::Get().Receivers(e.function);
      }
      // Runs after the clamping, which can change the order. Being stable, it leaves events that
      // share a time in declaration order.
      std::stable_sort(s.events.begin(), s.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
      s.shortNameHash = AnimatorStringToHash(s.name);
      s.fullPathHash = AnimatorStringToHash(layer.name + "." + s.name);
      // The passes below append, so compiling an already compiled graph would otherwise list its
      // transitions twice.
      s.transitions.clear();
      s.exitTimeTransitions.clear();
    }
    if (layer.defaultState.empty()) {
      layer.defaultStateIndex = 0;
    } else {
      layer.defaultStateIndex = FindState(layer, layer.defaultState);
      if (layer.defaultStateIndex < 0)
        return Fail(error, lw + ": default state \"" + layer.defaultState + "\" does not exist");
    }
    for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
      auto& t = layer.transitions[i];
      const std::string tw = lw + " transition " + t.from + " -> " + t.to;
      if (t.from == AnimatorTransition::kAnyState) {
        t.fromIndex = -1;
      } else {
        t.fromIndex = FindState(layer, t.from);
        if (t.fromIndex < 0) return Fail(error, tw + ": no state \"" + t.from + "\"");
      }
      t.toIndex = FindState(layer, t.to);
      if (t.toIndex < 0) return Fail(error, tw + ": no state \"" + t.to + "\"");
      if (!(t.exitTime >= 0.f)) return Fail(error, tw + ": exit time must not be negative");
      // With neither, the transition would have nothing to wait for.
      if (!t.hasExitTime && t.conditions.empty())
        return Fail(error, tw + ": needs an exit time or a condition");
      for (auto& c : t.conditions)
        if (!CheckCondition(g, c, tw, error)) return false;
    }
    // Per state: Any State transitions first, then its own, each in declaration order.
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
        const auto& t = layer.transitions[i];
        // Pass 0 takes only Any State transitions and pass 1 only the others. With 0: A -> B and
        // 1: Any State -> C, A's list becomes {1, 0}.
        if ((pass == 0) != (t.fromIndex < 0)) continue;
        // An Any State transition is added to every state, its own target included;
        // `canTransitionToSelf` is not consulted here.
        for (std::size_t si = 0; si < layer.states.size(); ++si) {
          if (t.fromIndex >= 0 && static_cast<std::size_t>(t.fromIndex) != si) continue;
          layer.states[si].transitions.push_back(static_cast<int>(i));
          if (t.hasExitTime) layer.states[si].exitTimeTransitions.push_back(static_cast<int>(i));
        }
      }
  }
  return true;
}

// The transparent comparator permits lookups by string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> c;
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Compile(AnimatorController graph,
                                                                      std::string* error) {
  if (!CompileInPlace(graph, error)) {
    if (error && !graph.name.empty()) *error = "animator \"" + graph.name + "\": " + *error;
    return nullptr;
  }
  return std::make_shared<const AnimatorController>(std::move(graph));
}

// The newline in the key keeps folder and name from running together. Failures are not cached, so
// a later call reads the file again.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name, std::string* error) {
  // Cached per assets folder, so tests that point the folder elsewhere see their own files.
  std::string key = AssetsDir().string() + '\n' + std::string(name);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string rel = "animators/" + std::string(name) + ".json";
  auto text = ReadAssetText(rel);
  if (!text) {
    if (error) *error = "animator \"" + std::string(name) + "\": cannot read " + rel;
    return nullptr;
  }
  auto g = Parse(*text, std::string(name), error);
  if (g) cache.emplace(std::move(key), g);
  return g;
}

// Animators that hold a graph keep it alive through their shared pointer; only later loads read
// the files again.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace plat
