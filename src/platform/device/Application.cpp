/*
 * Keeps a little process-wide state for the application and the collector, and passes the rest on:
 * the frame rate lives in Time, quitting and focus in the Engine, the version in DeviceInfo. The
 * collector frees nothing; it only counts and records what was asked of it.
 */
#include "platform/device/Application.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceInfo.h"

namespace plat {

namespace {

struct AppState {
  std::string quitFailure;
  bool failNextQuit = false;
};

AppState& A() {
  static AppState s;
  return s;
}

struct GcState {
  GarbageCollector::Mode mode = GarbageCollector::Mode::Enabled;
  int collections = 0;
  std::vector<GarbageCollector::Event> history;
};

GcState& G() {
  static GcState s;
  return s;
}

}  // namespace

int Application::targetFrameRate() { return Time::targetFrameRate; }
// Zero and every negative rate are stored as -1, so readers have a single value for "no limit" to
// test.
void Application::SetTargetFrameRate(int fps) { Time::targetFrameRate = fps <= 0 ? -1 : fps; }

bool Application::Quit(int exitCode, std::string* error) {
  AppState& a = A();
  if (a.failNextQuit) {
    // The refusal works once: flag and text are cleared here, so the next Quit reaches the engine.
    a.failNextQuit = false;
    if (error) *error = std::move(a.quitFailure);
    a.quitFailure.clear();
    return false;
  }
  Engine::Get().RequestQuit(exitCode);
  return true;
}

bool Application::isQuitting() { return Engine::Get().quitRequested(); }

void Application::ScriptQuitFailure(std::string error) {
  A().failNextQuit = true;
  A().quitFailure = std::move(error);
}

void Application::SetFocus(bool hasFocus) { Engine::Get().SetFocus(hasFocus); }
bool Application::isFocused() { return Engine::Get().hasFocus(); }

const std::string& Application::version() { return DeviceInfo::appVersion(); }

Application::LoadingPriority Application::backgroundLoadingPriority = Application::LoadingPriority::Normal;

// Drops a scripted refusal that was not used yet. The frame rate, the engine's quit request and
// the collector's records stay as they are.
void Application::Reset() {
  A() = AppState{};
  backgroundLoadingPriority = LoadingPriority::Normal;
}

GarbageCollector::Mode GarbageCollector::mode() { return G().mode; }

void GarbageCollector::SetMode(Mode m) {
  G().mode = m;
  // Setting the mode it already has is recorded too, so the history holds calls, not changes.
  G().history.push_back(m == Mode::Enabled ? Event::Enabled : Event::Disabled);
}

void GarbageCollector::Collect() {
  ++G().collections;
  G().history.push_back(Event::Collect);
}

int GarbageCollector::collectCount() { return G().collections; }
const std::vector<GarbageCollector::Event>& GarbageCollector::history() { return G().history; }
void GarbageCollector::Reset() { G() = GcState{}; }

}  // namespace plat
