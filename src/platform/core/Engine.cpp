#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace plat {

namespace detail {
void SetActiveScene(Scene* s);
}

Engine& Engine::Get() {
  static Engine e;
  return e;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> s) {
  systems_.push_back(std::move(s));
  Scene::SetWakeHook([](Scene& scene, Object& root) {
    for (auto& sys : Engine::Get().systems_) sys->BeforeWake(scene, root);
  });
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  for (auto& [n, b] : builders_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  builders_.emplace_back(name, std::move(builder));
}

void Engine::SetSceneFileLoader(SceneFileLoader loader, std::function<bool(const std::string&)> exists) {
  fileLoader_ = std::move(loader);
  fileExists_ = std::move(exists);
}

bool Engine::SceneExists(const std::string& name) const {
  for (auto& [n, b] : builders_)
    if (n == name) return true;
  return fileExists_ && fileExists_(name);
}

bool Engine::BuildScene(const std::string& name, Scene& scene, std::string* error) {
  for (auto& [n, b] : builders_)
    if (n == name) return b(scene, error);
  if (fileLoader_ && fileExists_ && fileExists_(name)) return fileLoader_(name, scene, error);
  if (error) *error = "no scene named \"" + name + "\"";
  return false;
}

std::string Engine::activeSceneName() const { return active_ ? active_->name() : std::string(); }

void Engine::Activate(std::unique_ptr<Scene> next) {
  // The old scene's OnDisable/OnDestroy and the new one's Awake/OnEnable run from in here; a load
  // they ask for must not replace a scene that is still being walked, so it waits like one asked
  // during a frame.
  const bool wasInFrame = inFrame_;
  inFrame_ = true;
  // Loads still pending were asked for by the scene that is going; they end with it.
  asyncLoads_.clear();
  Persist();
  if (active_) {
    for (auto& s : systems_) s->OnSceneUnloading(*active_);
    active_->Teardown();
    active_.reset();
  }
  active_ = std::move(next);
  detail::SetActiveScene(active_.get());
  fixedAccumulator_ = 0;
  active_->ReleaseLifecycle();
  for (auto& s : systems_) s->OnSceneActivated(*active_);
  inFrame_ = wasInFrame;
}

bool Engine::LoadSceneNow(const std::string& name, std::string* error) {
  if (inFrame_) {
    if (!SceneExists(name)) {
      if (error) *error = "no scene named \"" + name + "\"";
      return false;
    }
    pendingLoad_ = name;
    return true;
  }
  auto scene = std::make_unique<Scene>(name);
  scene->HoldLifecycle();
  if (!BuildScene(name, *scene, error)) return false;
  Activate(std::move(scene));
  return true;
}

void Engine::LoadScene(const std::string& name) { pendingLoad_ = name; }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  asyncLoads_.push_back(AsyncLoad{op, nullptr, 0});
  return op;
}

void Engine::ReloadActiveScene() {
  if (active_) pendingLoad_ = active_->name();
}

void Engine::ProcessSceneRequests() {
  if (!pendingLoad_.empty()) {
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    std::string err;
    if (!LoadSceneNow(name, &err)) LogError("scene load failed: " + err);
    return;
  }
  // Asynchronous loads: built on the frame after the request, held at 0.9 until allowed.
  for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
    auto& l = asyncLoads_[i];
    if (!l.scene && !l.op->failed) {
      if (l.framesWaited++ < 1) {
        l.op->progress = 0.1f;
        continue;
      }
      l.scene = std::make_unique<Scene>(l.op->sceneName);
      l.scene->HoldLifecycle();
      std::string err;
      if (!BuildScene(l.op->sceneName, *l.scene, &err)) {
        LogError("scene load failed: " + err);
        l.op->failed = true;
        l.op->isDone = true;
        l.scene.reset();
        continue;
      }
      l.op->progress = 0.9f;
    }
    if (l.scene && l.op->allowSceneActivation) {
      auto op = l.op;
      auto scene = std::move(l.scene);
      asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
      op->progress = 1.f;
      op->isDone = true;
      // The loads still waiting belonged to the scene that is going.
      asyncLoads_.clear();
      Activate(std::move(scene));
      return;
    }
  }
  asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(),
                                   [](const AsyncLoad& l) { return l.op->failed; }),
                    asyncLoads_.end());
}

void Engine::Frame(float realDelta) {
  if (signalQuit_.load(std::memory_order_relaxed) && !quitRequested_) RequestQuit(0);
  ++Time::frameCount;
  Time::unscaledDeltaTime = realDelta;
  Time::realtimeSinceStartup += realDelta;
  const float dt = std::min(realDelta, Time::maximumDeltaTime) * Time::timeScale;
  gameTime_ += dt;
  Time::time = static_cast<float>(gameTime_);
  Time::deltaTime = dt;
  inFrame_ = true;
  if (frameStartHook_) frameStartHook_();
  Scene* scene = active_.get();
  if (scene) {
    scene->RunPendingStarts();
    fixedAccumulator_ += dt;
    const double step = Time::fixedDeltaTime;
    // A small tolerance keeps float frame times from dropping a step now and then.
    while (step > 0 && fixedAccumulator_ + 1e-7 >= step) {
      // Components switched on by the previous step (a spawn on contact) start before their first one.
      scene->RunPendingStarts();
      fixedAccumulator_ -= step;
      // The step's time on the game clock: what is left in the accumulator lies after it.
      Time::fixedTime = static_cast<float>(gameTime_ - fixedAccumulator_);
      // Inside the step "now" is the step's own time, not the frame's end.
      Time::time = Time::fixedTime;
      Time::inFixedStep = true;
      Time::deltaTime = Time::fixedDeltaTime;
      ++fixedSteps_;
      scene->RunFixedUpdate();
      for (auto& s : systems_) s->FixedStep(*scene);
      scene->routines().Pass(WaitKind::FixedStep);
      Time::inFixedStep = false;
    }
    Time::time = static_cast<float>(gameTime_);
    Time::deltaTime = dt;
    for (auto& s : systems_) s->PreUpdate(*scene);
    scene->RunPendingStarts();
    scene->RunUpdate();
    scene->routines().Pass(WaitKind::None);
    for (auto& s : systems_) s->PostUpdate(*scene);
    // Those switched on during Update, routines or animation events start before their LateUpdate.
    scene->RunPendingStarts();
    scene->RunLateUpdate();
    for (auto& s : systems_) s->LateFrame(*scene);
    scene->routines().Pass(WaitKind::EndOfFrame);
    scene->FlushDestroyed();
  }
  inFrame_ = false;
  ProcessSceneRequests();
}

int64_t Engine::RunFor(float seconds, float frameDelta) {
  int64_t frames = 0;
  const double end = gameTime_ + seconds;
  // Game time stands still at time scale 0; real time bounds the run then.
  const double realEnd = Time::realtimeSinceStartup + seconds;
  while (!quitRequested_) {
    if (Time::timeScale > 0 ? gameTime_ + 1e-6 >= end : Time::realtimeSinceStartup + 1e-6 >= realEnd) break;
    Frame(frameDelta);
    ++frames;
  }
  return frames;
}

void Engine::SetFocus(bool hasFocus) {
  if (focus_ == hasFocus) return;
  focus_ = hasFocus;
  if (active_) active_->BroadcastFocus(hasFocus);
  if (!hasFocus) Persist();
}

void Engine::RequestQuitFromSignal() { signalQuit_.store(true, std::memory_order_relaxed); }

void Engine::RequestQuit(int exitCode) {
  if (!quitRequested_ && active_) active_->BroadcastQuit();
  quitRequested_ = true;
  exitCode_ = exitCode;
  Persist();
}

void Engine::Persist() {
  for (auto& h : persistHooks_) h();
}

void Engine::Reset() {
  if (active_) {
    const bool wasInFrame = inFrame_;
    inFrame_ = true;  // as in Activate: no load replaces the scene while it goes
    for (auto& s : systems_) s->OnSceneUnloading(*active_);
    active_->Teardown();
    active_.reset();
    inFrame_ = wasInFrame;
  }
  detail::SetActiveScene(nullptr);
  asyncLoads_.clear();
  pendingLoad_.clear();
  gameTime_ = 0;
  fixedAccumulator_ = 0;
  fixedSteps_ = 0;
  quitRequested_ = false;
  signalQuit_ = false;
  exitCode_ = 0;
  focus_ = true;
  Time::Reset();
}

void Engine::Shutdown() {
  Persist();
  Reset();
  // What the scene's last callbacks wrote while it went is kept too.
  Persist();
  systems_.clear();
}

}  // namespace plat
