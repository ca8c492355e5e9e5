#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Faults in data files (scenes, templates, animator graphs, UI bindings, enum names) that a
// running game survives: an unknown field, a reference that finds nothing, an unknown layer, a
// call or animation event nothing receives. They are logged as warnings; while a collector
// exists they are also handed to it, so asset checks can fail on them.
void LogDataWarning(std::string_view message);

class DataWarningCollector {
 public:
  DataWarningCollector();
  ~DataWarningCollector();
  DataWarningCollector(const DataWarningCollector&) = delete;
  DataWarningCollector& operator=(const DataWarningCollector&) = delete;

  std::vector<std::string> messages;

 private:
  DataWarningCollector* outer_;
};

}  // namespace plat
