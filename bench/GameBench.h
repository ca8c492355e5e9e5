#pragma once
// The engine and the game's components for a benchmark of game scenes, with a fresh preference
// store in a temporary folder.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/GameModule.h"
#include "platform/core/Engine.h"
#include "platform/data/Assets.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"

namespace bench {

// Installs the engine and the game and opens the preferences in a new temporary folder, which it
// returns (empty when none could be made); the engine is reset, ready for a scene.
inline std::filesystem::path OyunMotoruKur() {
  plat::InstallEngineModules();
  plat::SetAssetsDir(ADA_BENCH_ASSETS_DIR);
  game::RegisterGameComponents(plat::ComponentRegistry::Get());
  // The layers and their collision matrix, as the game reads them at start.
  plat::LoadProjectSettings(nullptr);
  std::filesystem::path klasor;
  std::string sablon = (std::filesystem::temp_directory_path() / "ada-bench-XXXXXX").string();
  if (::mkdtemp(sablon.data())) klasor = sablon;
  plat::prefs::OpenDefault(klasor, nullptr);
  plat::Engine::Get().Reset();
  return klasor;
}

}  // namespace bench
