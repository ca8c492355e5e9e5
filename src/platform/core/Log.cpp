/*
 * Filters messages by a global level, then hands each survivor to the installed sink or, without
 * one, prints it to stderr.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {
namespace {
LogLevel InitialLevel() {
  const char* env = std::getenv("ADA_LOG");
  if (!env) return LogLevel::Info;
  if (std::strcmp(env, "debug") == 0) return LogLevel::Debug;
  if (std::strcmp(env, "warning") == 0) return LogLevel::Warning;
  if (std::strcmp(env, "error") == 0) return LogLevel::Error;
  return LogLevel::Info;
}
// The environment is read once at start-up; later changes come through SetLogLevel.
LogLevel g_level = InitialLevel();
LogSink g_sink = nullptr;
void* g_sinkUser = nullptr;
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log(LogLevel level, std::string_view message) {
  // Relies on LogLevel being declared from least to most severe.
  if (level < g_level) return;
  if (g_sink) {
    g_sink(level, message, g_sinkUser);
    return;
  }
  // A string_view need not end in a null, so the length is passed explicitly.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void SetLogLevel(LogLevel level) { g_level = level; }
void SetLogSink(LogSink sink, void* user) {
  // One sink at a time; null brings stderr back.
  g_sink = sink;
  g_sinkUser = user;
}

}  // namespace plat
