// The one file of the animation module that sees the JSON library (it is slow to compile).
#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"

namespace plat {
namespace {

using json = nlohmann::json;

// Carries one parse's error state through all the functions below. Since `ok` never returns to
// true, callers may ignore the result of single reads, carry on with defaults and return `ok` at
// the end.
struct Reader {
  std::string* error;
  bool ok = true;

  bool Fail(const std::string& msg) {
    // Only the first message is kept, because later ones may merely follow from it.
    if (ok && error) *error = msg;
    ok = false;
    return false;
  }
  // Optional members: absent keeps the default; present with the wrong type is an error.
  bool Str(const json& o, const char* key, std::string& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_string()) return Fail(where + ": \"" + key + "\" must be a string");
    out = it->get<std::string>();
    return true;
  }
  // Whole numbers are accepted too, so 1 and 1.0 both work for a float.
  bool Num(const json& o, const char* key, float& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number()) return Fail(where + ": \"" + key + "\" must be a number");
    out = it->get<float>();
    return true;
  }
  // Stricter than Num: 2.0 is stored as a floating-point number in JSON and is refused here.
  bool Int(const json& o, const char* key, int& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number_integer()) return Fail(where + ": \"" + key + "\" must be an integer");
    out = it->get<int>();
    return true;
  }
  bool Bool(const json& o, const char* key, bool& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_boolean()) return Fail(where + ": \"" + key + "\" must be true or false");
    out = it->get<bool>();
    return true;
  }
  // Null means either absent or of the wrong type; only the second clears `ok`, so callers skip
  // the list and still fail through their final `return r.ok`. The pointer refers into the
  // document and must not outlive it.
  const json* Array(const json& o, const char* key, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return nullptr;
    if (!it->is_array()) {
      Fail(where + ": \"" + key + "\" must be a list");
      return nullptr;
    }
    return &*it;
  }
};

// The name is read first so that later messages can quote it.
bool ParseParameter(Reader& r, const json& j, AnimatorParameter& p) {
  if (!j.is_object()) return r.Fail("a parameter must be an object");
  r.Str(j, "name", p.name, "parameter");
  const std::string where = "parameter \"" + p.name + "\"";
  // The type has to be known before "default" is read, since it decides which field receives it
  // and which JSON type is allowed: with "int", a default of true is an error. A trigger's default
  // is not read at all.
  std::string type = "float";
  r.Str(j, "type", type, where);
  if (type == "float") {
    p.type = AnimatorParameterType::Float;
    r.Num(j, "default", p.defaultFloat, where);
  } else if (type == "int") {
    p.type = AnimatorParameterType::Int;
    r.Int(j, "default", p.defaultInt, where);
  } else if (type == "bool") {
    p.type = AnimatorParameterType::Bool;
    r.Bool(j, "default", p.defaultBool, where);
  } else if (type == "trigger") {
    p.type = AnimatorParameterType::Trigger;
  } else {
    return r.Fail(where + ": unknown type \"" + type + "\"");
  }
  return r.ok;
}

// Needs `s.length` to be final already, because a normalized time is converted to seconds here.
bool ParseEvent(Reader& r, const json& j, AnimatorState& s, const std::string& where) {
  if (!j.is_object()) return r.Fail(where + ": an event must be an object");
  AnimationEvent e;
  r.Str(j, "function", e.function, where);
  const bool hasTime = j.contains("time"), hasNormalized = j.contains("normalizedTime");
  // Equal flags mean both keys or neither, and either case leaves the event's time ambiguous.
  if (hasTime == hasNormalized)
    return r.Fail(where + " event \"" + e.function + "\": give exactly one of \"time\" and \"normalizedTime\"");
  if (hasTime) {
    r.Num(j, "time", e.time, where);
  } else {
    float n = 0.f;
    r.Num(j, "normalizedTime", n, where);
    // For example, 0.25 in a 2 s clip gives 0.5 s. Values outside the clip are not refused here;
    // Compile clamps them.
    e.time = n * s.length;
  }
  r.Int(j, "int", e.arg.intValue, where);
  r.Num(j, "float", e.arg.floatValue, where);
  r.Str(j, "string", e.arg.stringValue, where);
  s.events.push_back(std::move(e));
  return r.ok;
}

// Reads the length before the events, whatever the order of keys in the file, so that normalized
// event times scale by the right clip length.
bool ParseState(Reader& r, const json& j, AnimatorState& s, const std::string& lw) {
  if (!j.is_object()) return r.Fail(lw + ": a state must be an object");
  r.Str(j, "name", s.name, lw);
  const std::string where = lw + " state \"" + s.name + "\"";
  r.Num(j, "length", s.length, where);
  r.Bool(j, "loop", s.loop, where);
  r.Num(j, "speed", s.speed, where);
  r.Str(j, "speedParameter", s.speedParameter, where);
  if (const json* ev = r.Array(j, "events", where))
    for (auto& e : *ev)
      if (!ParseEvent(r, e, s, where)) return false;
  return r.ok;
}

bool ParseCondition(Reader& r, const json& j, AnimatorCondition& c, const std::string& where) {
  if (!j.is_object()) return r.Fail(where + ": a condition must be an object");
  r.Str(j, "parameter", c.parameter, where);
  // A condition without a mode tests that its parameter is set.
  std::string mode = "if";
  r.Str(j, "mode", mode, where);
  using M = AnimatorConditionMode;
  // The spellings are synonyms: "trigger" on a bool parameter is accepted just like "true".
  // Whether the mode suits the parameter's type is left to Compile, which knows all the
  // parameters.
  if (mode == "if" || mode == "true" || mode == "trigger")
    c.mode = M::If;
  else if (mode == "ifNot" || mode == "false")
    c.mode = M::IfNot;
  else if (mode == "greater")
    c.mode = M::Greater;
  else if (mode == "less")
    c.mode = M::Less;
  else if (mode == "equals")
    c.mode = M::Equals;
  else if (mode == "notEqual")
    c.mode = M::NotEqual;
  else
    return r.Fail(where + ": unknown condition mode \"" + mode + "\"");
  r.Num(j, "threshold", c.threshold, where);
  return r.ok;
}

// State names stay text here, so a transition may name states that do not exist until Compile
// looks them up. Giving "exitTime" alone has no effect on `hasExitTime`, which must be set by its
// own key.
bool ParseTransition(Reader& r, const json& j, AnimatorTransition& t, const std::string& lw) {
  if (!j.is_object()) return r.Fail(lw + ": a transition must be an object");
  r.Str(j, "from", t.from, lw);
  r.Str(j, "to", t.to, lw);
  const std::string where = lw + " transition " + t.from + " -> " + t.to;
  r.Bool(j, "hasExitTime", t.hasExitTime, where);
  r.Num(j, "exitTime", t.exitTime, where);
  r.Num(j, "duration", t.duration, where);
  r.Bool(j, "canTransitionToSelf", t.canTransitionToSelf, where);
  if (const json* cs = r.Array(j, "conditions", where))
    for (auto& cj : *cs) {
      AnimatorCondition c;
      if (!ParseCondition(r, cj, c, where)) return false;
      t.conditions.push_back(std::move(c));
    }
  return r.ok;
}

bool ParseLayer(Reader& r, const json& j, AnimatorLayer& l, std::size_t index) {
  if (!j.is_object()) return r.Fail("a layer must be an object");
  // Defaults are put in before the reads, since an absent key leaves the field alone. The layer at
  // index 2 is thus "Layer 2" with weight 0 unless the file says otherwise.
  l.name = index == 0 ? "Base Layer" : "Layer " + std::to_string(index);
  r.Str(j, "name", l.name, "layer");
  const std::string lw = "layer \"" + l.name + "\"";
  l.defaultWeight = index == 0 ? 1.f : 0.f;
  r.Num(j, "weight", l.defaultWeight, lw);
  r.Str(j, "defaultState", l.defaultState, lw);
  if (const json* ss = r.Array(j, "states", lw))
    for (auto& sj : *ss) {
      AnimatorState s;
      if (!ParseState(r, sj, s, lw)) return false;
      l.states.push_back(std::move(s));
    }
  if (const json* ts = r.Array(j, "transitions", lw))
    for (auto& tj : *ts) {
      AnimatorTransition t;
      if (!ParseTransition(r, tj, t, lw)) return false;
      l.transitions.push_back(std::move(t));
    }
  return r.ok;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string name,
                                                                    std::string* error) {
  // Gives the code below a string to write to, so it can use `*error` without testing for null
  // each time.
  std::string localError;
  if (!error) error = &localError;
  // With exceptions off, bad syntax comes back as a discarded value, which the next check handles
  // together with a root that is not an object.
  json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    *error = "animator \"" + name + "\": not a JSON object";
    return nullptr;
  }
  AnimatorController g;
  g.name = name;
  Reader r{error};
  try {
    if (const json* ps = r.Array(doc, "parameters", "animator"))
      for (auto& pj : *ps) {
        AnimatorParameter p;
        // The failure is already recorded in `r.ok`, which also keeps the layer loop below from
        // starting.
        if (!ParseParameter(r, pj, p)) break;
        g.parameters.push_back(std::move(p));
      }
    if (const json* ls = r.Array(doc, "layers", "animator"))
      for (std::size_t i = 0; r.ok && i < ls->size(); ++i) {
        AnimatorLayer l;
        if (!ParseLayer(r, (*ls)[i], l, i)) break;
        g.layers.push_back(std::move(l));
      }
  } catch (const std::exception& e) {
    r.Fail(e.what());  // numbers out of range and the like
  }
  // Prefixes only reading errors. Compile adds the same prefix to its own, so the graph's name
  // appears once in either case.
  if (!r.ok) {
    *error = "animator \"" + name + "\": " + *error;
    return nullptr;
  }
  // Names, ranges and references have not been checked yet; Compile does that and may still return
  // null.
  return Compile(std::move(g), error);
}

}  // namespace plat
