#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace plat {

// An engine service with per-frame work (physics step, navigation, animation, UI, HTTP polling).
// Hooks run in registration order at fixed points of the frame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual const char* name() const = 0;
  // Before the objects of a tree wake, ahead of any Awake or OnEnable in it: each root of a scene
  // as it activates, and an object switched on or instantiated later. Services that others query
  // from Awake (colliders, navmeshes) stand up here.
  virtual void BeforeWake(Scene&, Object& root) {}
  virtual void OnSceneActivated(Scene&) {}     // after the new scene's objects woke
  virtual void OnSceneUnloading(Scene&) {}     // before its objects go
  virtual void FixedStep(Scene&) {}            // after FixedUpdate (physics, contacts)
  virtual void PreUpdate(Scene&) {}            // before Update (input, HTTP replies)
  virtual void PostUpdate(Scene&) {}           // after Update and routines, before LateUpdate (animation, agents)
  virtual void LateFrame(Scene&) {}            // after LateUpdate (layout, drawing)
};

// Progress of an asynchronous scene load. Holding activation keeps progress at 0.9.
struct AsyncOperation {
  std::string sceneName;
  float progress = 0.f;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool failed = false;
  int priority = 0;
};

class Engine {
 public:
  static Engine& Get();

  void AddSystem(std::unique_ptr<EngineSystem> s);
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Scenes are built by a registered builder (tests, tools) or by the data loader from
  // assets/scenes/<name>.json.
  using SceneBuilder = std::function<bool(Scene&, std::string* error)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  using SceneFileLoader = std::function<bool(const std::string& name, Scene&, std::string* error)>;
  void SetSceneFileLoader(SceneFileLoader loader, std::function<bool(const std::string&)> exists);
  bool SceneExists(const std::string& name) const;

  Scene* activeScene() const { return active_.get(); }
  // Replaces the active scene at once (start-up and tests). Asked during a frame, it waits for the
  // end of that frame instead, since the frame is still walking the old scene.
  bool LoadSceneNow(const std::string& name, std::string* error = nullptr);
  // Replaces the active scene at the end of this frame.
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  void ReloadActiveScene();
  std::string activeSceneName() const;

  // One frame of `realDelta` seconds.
  void Frame(float realDelta);
  // Headless: frames of `frameDelta` until `seconds` of game time passed (or quit). Returns frames run.
  int64_t RunFor(float seconds, float frameDelta);

  void SetFocus(bool hasFocus);
  bool hasFocus() const { return focus_; }
  void RequestQuit(int exitCode = 0);
  // Safe from a signal handler: the quit (with its save) happens as the next frame begins.
  void RequestQuitFromSignal();
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }

  // Called on every scene change, on focus loss and at quit: where the stores get flushed.
  void AddPersistHook(std::function<void()> hook) { persistHooks_.push_back(std::move(hook)); }
  void Persist();

  int64_t fixedStepCount() const { return fixedSteps_; }

  // Runs as each frame begins: time has advanced, nothing of the frame has run yet (fixed steps,
  // Update). Where scripted input is fed, as a window feeds its events between frames. One hook;
  // an empty function removes it.
  void SetFrameStartHook(std::function<void()> hook) { frameStartHook_ = std::move(hook); }

  // Unloads the scene and clears time, systems stay. For tests.
  void Reset();
  void Shutdown();

 private:
  bool BuildScene(const std::string& name, Scene& scene, std::string* error);
  void Activate(std::unique_ptr<Scene> next);
  void ProcessSceneRequests();

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  SceneFileLoader fileLoader_;
  std::function<bool(const std::string&)> fileExists_;
  std::unique_ptr<Scene> active_;
  std::string pendingLoad_;
  struct AsyncLoad {
    std::shared_ptr<AsyncOperation> op;
    std::unique_ptr<Scene> scene;
    int framesWaited = 0;
  };
  std::vector<AsyncLoad> asyncLoads_;
  std::vector<std::function<void()>> persistHooks_;
  std::function<void()> frameStartHook_;
  double gameTime_ = 0;
  double fixedAccumulator_ = 0;
  int64_t fixedSteps_ = 0;
  bool focus_ = true;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  std::atomic<bool> signalQuit_{false};
  int exitCode_ = 0;
};

}  // namespace plat
