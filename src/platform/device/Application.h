#pragma once
#include <string>
#include <vector>

namespace plat {

// The running application as game code sees it.
class Application {
 public:
  // Frames per second the main loop aims at; -1 as fast as it can (the same value as Time).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Ends the application with `exitCode`: the engine flushes the stores through its persist
  // hooks and the main loop stops after this frame. False, with the reason in `error`, when the
  // exit was refused (only tests make it refuse).
  static bool Quit(int exitCode = 0, std::string* error = nullptr);
  static bool isQuitting();
  // The next Quit fails with `error` and requests nothing (tests).
  static void ScriptQuitFailure(std::string error);

  // Focus lost or regained, reported by the window; components hear OnApplicationFocus.
  static void SetFocus(bool hasFocus);
  static bool isFocused();

  static const std::string& version();

  // How much of each frame an asynchronous scene load may take. The loads here build a scene in
  // one step, so it is kept for what the game asked.
  enum class LoadingPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };
  static LoadingPriority backgroundLoadingPriority;
  static void Reset();
};

// The automatic collector of a managed runtime has no counterpart here: memory is freed as it
// goes. The mode and the collections asked for are kept, so tests can see what the game asked.
class GarbageCollector {
 public:
  enum class Mode { Disabled, Enabled };
  enum class Event { Enabled, Disabled, Collect };

  static Mode mode();
  static void SetMode(Mode m);
  static void Collect();
  static int collectCount();
  // Every mode change and collection, in order.
  static const std::vector<Event>& history();
  static void Reset();
};

}  // namespace plat
