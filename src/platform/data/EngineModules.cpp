#include "platform/data/EngineModules.h"

#include "platform/core/Engine.h"
#include "platform/data/Registry.h"

namespace plat {

void InstallEngineModules() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  [[maybe_unused]] auto& reg = ComponentRegistry::Get();
  [[maybe_unused]] auto& engine = Engine::Get();
  // Each engine module contributes its components and its per-frame system here.
}

}  // namespace plat
