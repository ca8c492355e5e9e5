#pragma once
#include <string_view>

namespace plat {

enum class LogLevel { Debug, Info, Warning, Error };

// Engine log: one line per message on stderr. Tests can capture it.
void Log(LogLevel level, std::string_view message);
// Developer traces: dropped unless ADA_LOG=debug.
inline void LogDebug(std::string_view m) { Log(LogLevel::Debug, m); }
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

// Messages below this level are dropped (default Info; ADA_LOG=debug|warning|error changes it).
void SetLogLevel(LogLevel level);
// When set, every message goes here instead of stderr.
using LogSink = void (*)(LogLevel, std::string_view, void* user);
void SetLogSink(LogSink sink, void* user);

}  // namespace plat
