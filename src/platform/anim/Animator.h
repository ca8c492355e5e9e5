#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace plat {

struct AnimatorStateInfo {
  std::string_view name;  // valid while the animator keeps its graph
  int shortNameHash = 0;
  int fullPathHash = 0;
  float normalizedTime = 0.f;  // keeps growing past 1: loops done + fraction
  float length = 0.f;          // clip seconds
  float speed = 1.f;           // the state's own speed
  float speedMultiplier = 1.f; // its speed parameter's value, 1 without one
  bool loop = false;
  // The state's name, or "<layer>.<state>".
  bool IsName(std::string_view n) const;
};

enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// Runs an animator graph: parameters, one state machine per layer, events.
//
// Updated once a frame after Update (before LateUpdate) by Time::deltaTime x speed. A frame is
// stepped moment by moment, so every event whose time is crossed fires, in time order across
// layers and loops, at any speed and frame length; nothing happens at speed 0.
// Events call the named method on the object's components (SendMessage). An event that nothing on
// the object receives is logged as a warning when the animator starts, and skipped when it fires.
// Switching the animator or its object off returns it to its entry states, default parameters and
// layer weights at once (a pooled object comes back fresh; values set while it is off are kept for
// its return), unless `keepStateOnDisable` is set: then it keeps everything and resumes where it
// stopped. Rebind does the same return on demand; `speed` stays either way.
// Setting a parameter the graph does not declare adds it to this animator (with a warning once);
// getting one reads the type's zero.
class Animator : public Component {
  PLAT_COMPONENT(Animator)
 public:
  Animator() = default;
  Animator(const Animator& o);

  std::string controller;  // graph name: assets/animators/<controller>.json
  float speed = 1.f;       // below 0 counts as 0
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;  // everything animates headless
  bool keepStateOnDisable = false;

  void Fields(FieldVisitor& f) override {
    f("controller", controller);
    f("speed", speed);
    f("cullingMode", cullingMode);
    f("keepStateOnDisable", keepStateOnDisable);
  }

  // A graph built in code; replaces the named one and starts it from its initial state.
  void SetController(std::shared_ptr<const AnimatorController> graph);
  const AnimatorController* runtimeController();
  bool hasController() { return runtimeController() != nullptr; }

  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view layerName) const;
  std::string_view GetLayerName(int layer) const;
  // Blending state for the window; every layer runs its machine and events whatever its weight.
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;

  void Rebind();
  // Advances the machine by deltaTime x speed now (the engine calls this once a frame).
  void Update(float deltaTime);

  static int StringToHash(std::string_view s) { return AnimatorStringToHash(s); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0.f;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int state = 0;
    double time = 0;    // seconds into the state's clip, growing past its length
    bool fresh = true;  // just entered: moments at `time` itself are still to come
    float weight = 1.f;
    int transitionsThisUpdate = 0;
  };

  void EnsureController() const;
  void ResetRuntime() const;
  // Back to the graph's initial values in place (no allocation).
  void ResetState() const;
  int FindParam(std::string_view name) const;
  Param* ParamForSet(std::string_view name, AnimatorParameterType type);
  const Param* ParamForGet(std::string_view name, AnimatorParameterType type) const;
  bool FirstWarning(std::string_view key) const;  // true once per key
  const AnimatorState& StateOf(std::size_t layer) const;
  double StateSpeed(std::size_t layer) const;
  double NextMoment(std::size_t layer) const;
  static bool SelfBlocked(const AnimatorTransition& t, int state);
  bool FireEvents(std::size_t layer, double from, double to, bool inclusive, uint64_t epoch, bool wasRunning);
  void TryTransition(std::size_t layer, double from, double to, bool crossed, bool inclusive);
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool Interrupted(uint64_t epoch, bool wasRunning) const;

  mutable std::shared_ptr<const AnimatorController> graph_;
  mutable std::string loadedName_;
  mutable bool loadFailed_ = false;
  mutable std::vector<Param> params_;
  mutable std::vector<LayerRun> layers_;
  mutable std::vector<double> stepSpeed_;
  mutable std::vector<std::string> warned_;
  // Bumped by Rebind and graph changes, so an update in progress stops.
  mutable uint64_t epoch_ = 0;
  bool updating_ = false;
};

}  // namespace plat
