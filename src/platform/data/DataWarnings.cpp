#include "platform/data/DataWarnings.h"

#include "platform/core/Log.h"

namespace plat {
namespace {
DataWarningCollector* g_collector = nullptr;
}  // namespace

void LogDataWarning(std::string_view message) {
  LogWarning(message);
  // Collectors nest: the innermost one hears it, and passes nothing outward (it is read there).
  if (g_collector) g_collector->messages.emplace_back(message);
}

DataWarningCollector::DataWarningCollector() : outer_(g_collector) { g_collector = this; }
DataWarningCollector::~DataWarningCollector() { g_collector = outer_; }

}  // namespace plat
