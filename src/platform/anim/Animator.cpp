/*
 * Steps a state graph through time, layer by layer, firing events and taking transitions at their
 * exact moments instead of once per frame. Update turns the frame time into a budget of animator
 * seconds and repeatedly advances all layers to the nearest moment that NextMoment finds in any of
 * them; FireEvents runs before TryTransition at each stop. The graph is loaded on demand by
 * EnsureController, and its parameters lie first in params_, so graph indexes work there directly.
 * Event handlers may change the animator in mid-step, so epoch_ counts reloads and resets, and a
 * running Update gives up when it changes.
 */
#include "platform/anim/Animator.h"

#include <cmath>
#include <limits>

#include "platform/anim/AnimScene.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace plat {

namespace {
// State seconds closer than this count as the same moment (frame times are floats).
constexpr double kEps = 1e-6;
constexpr double kNever = std::numeric_limits<double>::infinity();
// A graph whose states hand over to each other without time passing would spin forever.
constexpr int kMaxTransitionsPerUpdate = 64;
// Bounds the stepping loop in Update; whatever time is left in the frame is then dropped.
constexpr int kMaxMomentsPerUpdate = 100000;
}  // namespace

// Matches the short name or the full path. An info without a state name matches nothing.
bool AnimatorStateInfo::IsName(std::string_view n) const {
  const int h = AnimatorStringToHash(n);
  return !name.empty() && (h == shortNameHash || h == fullPathHash);
}

// The parameters are copied only so that ResetRuntime can carry over the names added in code;
// their values go back to defaults. The list of warnings given is not copied, so the copy warns
// afresh.
Animator::Animator(const Animator& o)
    : Component(o),
      controller(o.controller),
      speed(o.speed),
      cullingMode(o.cullingMode),
      keepStateOnDisable(o.keepStateOnDisable),
      graph_(o.graph_),
      loadedName_(o.loadedName_),
      loadFailed_(o.loadFailed_),
      params_(o.params_) {
  // A copy starts like a fresh animator on the same graph.
  ResetRuntime();
}

void Animator::Awake() { EnsureController(); }

void Animator::Start() {
  // Every component of the object has woken by now: an event nothing here receives is a data fault.
  EnsureController();
  if (!graph_) return;
  // FirstWarning is shared with FireEvents, so a function reported here is not reported again when
  // its event fires.
  for (const std::string& fn : graph_->EventsWithoutReceiver(object()))
    if (FirstWarning(fn))
      LogWarning("animation event \"" + fn + "\" of graph \"" + graph_->name + "\" has no receiver on \"" + name() + "\"");
}

void Animator::OnEnable() {
  if (Scene* s = scene()) s->Service<AnimScene>().Add(this);
}

void Animator::OnDisable() {
  if (Scene* s = scene())
    if (auto* svc = s->FindService<AnimScene>()) svc->Remove(this);
  if (!keepStateOnDisable) {
    ResetState();
    // Lets an Update in progress notice the reset even if a handler disables the animator and
    // enables it again before returning.
    ++epoch_;
  }
}

// Loads only when the controller field differs from the name last tried, so it is cheap to call
// from every accessor. A failed name is remembered too and is not tried again until the field
// changes. An empty field keeps the graph there is.
void Animator::EnsureController() const {
  if (controller.empty() || loadedName_ == controller) return;
  std::string err;
  auto g = AnimatorController::Load(controller, &err);
  loadedName_ = controller;
  if (!g) {
    LogError(err);
    loadFailed_ = true;
    graph_.reset();
  } else {
    loadFailed_ = false;
    graph_ = std::move(g);
  }
  ResetRuntime();
  ++epoch_;
}

// A null graph is accepted: no layers remain, and Update then does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> graph) {
  graph_ = std::move(graph);
  loadedName_ = controller;  // the code's graph wins over the field until the field changes
  loadFailed_ = false;
  ResetRuntime();
  ++epoch_;
}

const AnimatorController* Animator::runtimeController() {
  EnsureController();
  return graph_.get();
}

// Rebuilds parameters and layers for the current graph. The graph's parameters must go in first
// and in its order, because speeds and conditions reach them by graph index.
void Animator::ResetRuntime() const {
  std::vector<Param> old = std::move(params_);
  params_.clear();
  if (graph_) {
    params_.reserve(graph_->parameters.size() + old.size());
    for (auto& p : graph_->parameters) {
      Param r;
      r.name = p.name;
      r.hash = AnimatorStringToHash(p.name);
      r.type = p.type;
      r.f = p.defaultFloat;
      r.i = p.defaultInt;
      // Only a Bool takes its default; a trigger starts unset.
      r.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
      params_.push_back(std::move(r));
    }
  }
  // Parameters the code added keep their names and go back to zero.
  for (auto& p : old) {
    // The graph's own entry replaces an old one of the same name. Parameters of an earlier graph
    // that this one lacks are kept like those added in code.
    if (graph_ && graph_->FindParameter(p.name) >= 0) continue;
    p.f = 0.f;
    p.i = 0;
    p.b = false;
    params_.push_back(std::move(p));
  }
  layers_.clear();
  if (graph_) {
    layers_.resize(graph_->layers.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
      layers_[i].state = graph_->layers[i].defaultStateIndex;
      layers_[i].weight = graph_->layers[i].defaultWeight;
    }
    // Sized here so that Update can fill it by layer index without growing it.
    stepSpeed_.assign(layers_.size(), 0.0);
  }
}

// Puts the defaults back in place, keeping names and hashes. If the sizes do not match the graph,
// it falls back to the full rebuild, since the indexing below would not hold.
void Animator::ResetState() const {
  if (!graph_ || params_.size() < graph_->parameters.size() || layers_.size() != graph_->layers.size()) {
    ResetRuntime();
    return;
  }
  // Graph parameters first, in the graph's order; parameters the code added go back to zero.
  const auto& gp = graph_->parameters;
  for (std::size_t i = 0; i < params_.size(); ++i) {
    Param& p = params_[i];
    if (i < gp.size()) {
      p.f = gp[i].defaultFloat;
      p.i = gp[i].defaultInt;
      p.b = gp[i].type == AnimatorParameterType::Bool && gp[i].defaultBool;
    } else {
      p.f = 0.f;
      p.i = 0;
      p.b = false;
    }
  }
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerRun& run = layers_[i];
    run = LayerRun{};
    run.state = graph_->layers[i].defaultStateIndex;
    run.weight = graph_->layers[i].defaultWeight;
  }
}

void Animator::Rebind() {
  EnsureController();
  ResetState();
  // Makes an Update that called this through an event handler return instead of stepping on from
  // the old state.
  ++epoch_;
}

// ---- parameters ---------------------------------------------------------------------------

int Animator::FindParam(std::string_view name) const {
  EnsureController();
  const int h = AnimatorStringToHash(name);
  // The hash sorts out most entries quickly; the name is compared as well because two names can
  // share a hash.
  for (std::size_t i = 0; i < params_.size(); ++i)
    if (params_[i].hash == h && params_[i].name == name) return static_cast<int>(i);
  return -1;
}

// True the first time a key is seen. Parameter names and event functions share one list, so a name
// used for both is reported once.
bool Animator::FirstWarning(std::string_view key) const {
  for (auto& w : warned_)
    if (w == key) return false;
  warned_.emplace_back(key);
  return true;
}

// The rule runs one way: SetBool may write a trigger, but SetTrigger on a Bool is refused.
static bool TypeFits(AnimatorParameterType have, AnimatorParameterType want) {
  using T = AnimatorParameterType;
  if (have == want) return true;
  // Bool access to a trigger reads or writes its flag.
  return want == T::Bool && have == T::Trigger;
}

static const char* ParamTypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

// Finds the parameter to write. An unknown name is added with the requested type, so a later get
// returns what was set; a wrong type gives null and the setter does nothing. The pointer holds
// only until params_ grows.
Animator::Param* Animator::ParamForSet(std::string_view name, AnimatorParameterType type) {
  int i = FindParam(name);
  if (i < 0) {
    if (graph_ && FirstWarning(name))
      LogWarning("animator on \"" + (object() ? this->name() : std::string()) + "\": parameter \"" +
                 std::string(name) + "\" is not in graph \"" + graph_->name + "\"");
    Param p;
    p.name = std::string(name);
    p.hash = AnimatorStringToHash(name);
    p.type = type;
    params_.push_back(std::move(p));
    return &params_.back();
  }
  Param& p = params_[static_cast<std::size_t>(i)];
  if (!TypeFits(p.type, type)) {
    if (FirstWarning(name))
      LogWarning("animator: parameter \"" + std::string(name) + "\" is a " + ParamTypeName(p.type) + ", not a " +
                 ParamTypeName(type));
    return nullptr;
  }
  return &p;
}

// Reading adds nothing and gives no warning: an unknown name or a wrong type makes the getters
// return zero or false.
const Animator::Param* Animator::ParamForGet(std::string_view name, AnimatorParameterType type) const {
  int i = FindParam(name);
  if (i < 0) return nullptr;
  const Param& p = params_[static_cast<std::size_t>(i)];
  return TypeFits(p.type, type) ? &p : nullptr;
}

void Animator::SetBool(std::string_view name, bool v) {
  if (Param* p = ParamForSet(name, AnimatorParameterType::Bool)) p->b = v;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = ParamForGet(name, AnimatorParameterType::Bool);
  return p && p->b;
}
void Animator::SetInteger(std::string_view name, int v) {
  if (Param* p = ParamForSet(name, AnimatorParameterType::Int)) p->i = v;
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = ParamForGet(name, AnimatorParameterType::Int);
  return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float v) {
  if (Param* p = ParamForSet(name, AnimatorParameterType::Float)) p->f = v;
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = ParamForGet(name, AnimatorParameterType::Float);
  return p ? p->f : 0.f;
}
void Animator::SetTrigger(std::string_view name) {
  if (Param* p = ParamForSet(name, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = ParamForSet(name, AnimatorParameterType::Trigger)) p->b = false;
}
bool Animator::HasParameter(std::string_view name) const { return FindParam(name) >= 0; }

// ---- layers and states --------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view layerName) const {
  EnsureController();
  return graph_ ? graph_->FindLayer(layerName) : -1;
}

std::string_view Animator::GetLayerName(int layer) const {
  EnsureController();
  if (!graph_ || layer < 0 || layer >= static_cast<int>(graph_->layers.size())) return {};
  return graph_->layers[static_cast<std::size_t>(layer)].name;
}

// The weight is stored without clamping. Stepping does not look at it, so a layer with weight 0
// still fires events and changes state.
void Animator::SetLayerWeight(int layer, float weight) {
  EnsureController();
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
  layers_[static_cast<std::size_t>(layer)].weight = weight;
}

float Animator::GetLayerWeight(int layer) const {
  EnsureController();
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.f;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  EnsureController();
  AnimatorStateInfo info;
  if (!graph_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
  const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  const AnimatorState& st = graph_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.state)];
  info.name = st.name;
  info.shortNameHash = st.shortNameHash;
  info.fullPathHash = st.fullPathHash;
  info.length = st.length;
  info.loop = st.loop;
  info.speed = st.speed;
  // The raw parameter value, which may be negative, whereas StateSpeed stops the product at zero.
  info.speedMultiplier =
      st.speedParameterIndex >= 0 ? params_[static_cast<std::size_t>(st.speedParameterIndex)].f : 1.f;
  // Time in a state is not wrapped, so this counts loops: 5 s in a state of 2 s gives 2.5, halfway
  // through the third.
  info.normalizedTime = static_cast<float>(run.time / st.length);
  return info;
}

// ---- stepping -----------------------------------------------------------------------------

const AnimatorState& Animator::StateOf(std::size_t layer) const {
  return graph_->layers[layer].states[static_cast<std::size_t>(layers_[layer].state)];
}

double Animator::StateSpeed(std::size_t layer) const {
  const AnimatorState& st = StateOf(layer);
  double v = st.speed;
  // Graph parameters come first in params_, so the graph's index is valid here.
  if (st.speedParameterIndex >= 0) v *= params_[static_cast<std::size_t>(st.speedParameterIndex)].f;
  // States do not run backwards: 1.5 times a parameter of 2 gives 3, but times -1 gives 0, and the
  // layer's time stands still.
  return v > 0 ? v : 0;
}

// A negative fromIndex marks a transition not bound to one source state; it could re-enter the
// current state over and over unless it allows that.
bool Animator::SelfBlocked(const AnimatorTransition& t, int state) {
  return t.fromIndex < 0 && t.toIndex == state && !t.canTransitionToSelf;
}

// State seconds until the layer's next event or exit time, or kNever when none lies ahead. Update
// divides the result by the layer's speed.
double Animator::NextMoment(std::size_t layer) const {
  const LayerRun& run = layers_[layer];
  // Entering a state is a moment of its own: its first events fire and its transitions are
  // tried before any time passes in it.
  if (run.fresh) return 0;
  const AnimatorLayer& gl = graph_->layers[layer];
  const AnimatorState& st = StateOf(layer);
  const double s = run.time, L = st.length;
  // Starts just past the current time, so the moment handled last is not found again with a step
  // of zero.
  const double lower = s + kEps;
  double best = kNever;
  auto consider = [&](double th) {
    if (th > lower && th < best) best = th;
  };
  const double k0 = std::floor(std::max(lower, 0.0) / L);
  if (st.loop) {
    // This loop and the next are enough, as a passed event returns one loop later. With a length
    // of 2, a time of 4.5 and an event at 0.5, the candidates are 4.5 and 6.5; the first is not
    // ahead, so the result is 2.
    for (double k = k0; k <= k0 + 1; ++k)
      for (auto& e : st.events) consider(k * L + e.time);
  } else {
    for (auto& e : st.events) consider(e.time);
  }
  for (int ti : st.exitTimeTransitions) {
    const AnimatorTransition& t = gl.transitions[static_cast<std::size_t>(ti)];
    if (SelfBlocked(t, run.state)) continue;
    // An exit time below 1 recurs in each loop. One of 1 or more, or one in a state that does not
    // loop, is a single moment: 2.5 in a looping state of 2 s lies at 5 s.
    if (st.loop && t.exitTime < 1.f) {
      for (double k = std::max(0.0, k0 - 1); k <= k0 + 1; ++k) consider((k + t.exitTime) * L);
    } else {
      consider(static_cast<double>(t.exitTime) * L);
    }
  }
  return best == kNever ? kNever : std::max(0.0, best - s);
}

// The activity check counts only if the animator was active when Update began, so stepping a
// disabled one by hand is not cut short.
bool Animator::Interrupted(uint64_t epoch, bool wasRunning) const {
  return epoch_ != epoch || (wasRunning && !isActiveAndEnabled());
}

// Fires the events after `from` up to and including `to`, so steps that meet neither repeat nor
// lose one: an event at 0.5 fires in the step 0 to 0.5, not in 0.5 to 1. `inclusive` adds the
// start itself, for events at time 0 of a state just entered. False means the caller must stop at
// once.
bool Animator::FireEvents(std::size_t layer, double from, double to, bool inclusive, uint64_t epoch,
                          bool wasRunning) {
  const AnimatorState& st = StateOf(layer);
  if (st.events.empty()) return true;
  const double lo = inclusive ? from - kEps : from + kEps, hi = to + kEps;
  if (!(hi > lo)) return true;
  const double L = st.length;
  auto fire = [&](const AnimationEvent& e) {
    const MessageReceivers& r = e.receivers ? *e.receivers : ComponentRegistry::Get().Receivers(e.function);
    if (SendMessage(object(), r, e.arg) == 0 && FirstWarning(e.function))
      LogWarning("animation event \"" + e.function + "\" on \"" + name() + "\" has no receiver");
    // Checked after each handler, because the graph and state that `st` refers to may have been
    // replaced.
    return !Interrupted(epoch, wasRunning);
  };
  if (st.loop) {
    const double k1 = std::floor(hi / L);
    for (double k = std::floor(std::max(lo, 0.0) / L); k <= k1; ++k)
      for (auto& e : st.events) {
        const double th = k * L + e.time;
        if (th > lo && th <= hi && !fire(e)) return false;
      }
  } else {
    for (auto& e : st.events)
      if (e.time > lo && e.time <= hi && !fire(e)) return false;
  }
  return true;
}

// All conditions must hold; a transition without conditions passes.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  for (auto& c : t.conditions) {
    const Param& p = params_[static_cast<std::size_t>(c.parameterIndex)];
    const float v = p.type == T::Int ? static_cast<float>(p.i) : p.f;
    bool ok = false;
    switch (c.mode) {
      case M::If: ok = p.b; break;
      case M::IfNot: ok = !p.b; break;
      case M::Greater: ok = v > c.threshold; break;
      case M::Less: ok = v < c.threshold; break;
      // An Int is compared with the rounded threshold, so a stored 2.9999998 still equals 3.
      // Floats are compared exactly.
      case M::Equals: ok = p.type == T::Int ? p.i == static_cast<int>(std::lround(c.threshold)) : v == c.threshold; break;
      case M::NotEqual: ok = p.type == T::Int ? p.i != static_cast<int>(std::lround(c.threshold)) : v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes at most one transition, the first in the state's list that qualifies. `crossed` tells that
// time has just moved from `from` to `to`, which the recurring exit times of loops need.
void Animator::TryTransition(std::size_t layer, double from, double to, bool crossed, bool inclusive) {
  LayerRun& run = layers_[layer];
  if (run.transitionsThisUpdate >= kMaxTransitionsPerUpdate) return;
  const AnimatorLayer& gl = graph_->layers[layer];
  const AnimatorState& st = StateOf(layer);
  const double L = st.length;
  for (int ti : st.transitions) {
    const AnimatorTransition& t = gl.transitions[static_cast<std::size_t>(ti)];
    if (SelfBlocked(t, run.state)) continue;
    if (t.hasExitTime) {
      if (st.loop && t.exitTime < 1.f) {
        // Only at the moment a loop passes the exit time.
        if (!crossed) continue;
        const double lo = inclusive ? from - kEps : from + kEps, hi = to + kEps;
        // The first loop whose exit time lies past `lo`. With a length of 2, an exit time of 0.75
        // and a step from 3 to 3.5, k is 1 and the moment (1 + 0.75) * 2 = 3.5, which is reached.
        // If the conditions fail then, the next chance is one loop later.
        const double k = std::max(0.0, std::floor(lo / L - t.exitTime) + 1.0);
        if ((k + t.exitTime) * L > hi) continue;
      } else if (run.time + kEps < static_cast<double>(t.exitTime) * L) {
        continue;
      }
    }
    if (!ConditionsHold(t)) continue;
    // Triggers are used up only by a transition that is taken. Parameters are shared by all
    // layers, so a layer tried later in the same pass finds them cleared.
    for (auto& c : t.conditions) {
      Param& p = params_[static_cast<std::size_t>(c.parameterIndex)];
      if (p.type == AnimatorParameterType::Trigger) p.b = false;
    }
    run.state = t.toIndex;
    run.time = 0;
    // Makes NextMoment return 0, so the events at the start of the new state fire before time
    // passes in it.
    run.fresh = true;
    ++run.transitionsThisUpdate;
    return;
  }
}

void Animator::Update(float deltaTime) {
  if (updating_) return;  // an event handler asking for more
  EnsureController();
  if (!graph_ || layers_.empty()) return;
  double curSpeed = std::max(speed, 0.f);
  double budget = static_cast<double>(deltaTime) * curSpeed;
  if (!(budget > 0)) return;
  updating_ = true;
  // Clears the flag on every way out, including the early return after an interrupting handler.
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{updating_};

  const uint64_t epoch = epoch_;
  const bool wasRunning = isActiveAndEnabled();
  const std::size_t n = layers_.size();
  for (auto& l : layers_) l.transitionsThisUpdate = 0;
  // The frame's first moment: parameters may have changed since the last frame. (A state just
  // entered gets its first moment in the stepping below.)
  for (std::size_t li = 0; li < n; ++li)
    if (!layers_[li].fresh) TryTransition(li, layers_[li].time, layers_[li].time, false, false);

  int moments = 0;
  while (budget > 0) {
    if (++moments > kMaxMomentsPerUpdate) {
      if (FirstWarning("\n")) LogWarning("animator on \"" + name() + "\": too many moments in one frame, rest skipped");
      break;
    }
    // The next moment of any layer, in animator seconds.
    double step = budget;
    // All layers move by the same step, so their events fire in time order. A layer at speed 2
    // with an event 1 state second ahead limits the step to 0.5.
    for (std::size_t li = 0; li < n; ++li) {
      const double v = StateSpeed(li);
      stepSpeed_[li] = v;
      if (v <= 0) continue;
      const double d = NextMoment(li);
      if (d != kNever && d / v < step) step = d / v;
    }
    const bool last = step >= budget;
    for (std::size_t li = 0; li < n; ++li) {
      LayerRun& run = layers_[li];
      const double prev = run.time;
      const bool inclusive = run.fresh;
      const double v = stepSpeed_[li];
      if (v > 0) {
        run.time = prev + step * v;
        // Cleared before the transition attempt, which may set it again for the next state.
        run.fresh = false;
        // After an interruption the layers may have been reset or rebuilt, so nothing here is
        // touched again.
        if (!FireEvents(li, prev, run.time, inclusive, epoch, wasRunning)) return;
        TryTransition(li, prev, run.time, true, inclusive);
      } else {
        // A layer at zero speed can still leave its state on conditions. It stays fresh, so its
        // first events wait until time runs.
        TryTransition(li, prev, prev, false, false);
      }
    }
    // Set to exactly 0 on the last step, so no rounding remainder starts another pass.
    budget = last ? 0 : budget - step;
    // A handler may have changed the speed: the rest of the frame runs at the new one.
    const double now = std::max(speed, 0.f);
    if (now != curSpeed) {
      // Dividing by the old speed gives the seconds left: a budget of 0.2 at speed 2 is 0.1 s,
      // which becomes 0.3 at speed 3. A speed of zero ends the frame.
      budget = now > 0 ? budget / curSpeed * now : 0;
      curSpeed = now;
    }
  }
}

}  // namespace plat
