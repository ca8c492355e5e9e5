// A scene file holding anything: it loads or fails with a message, with every engine and game
// component type known, as in the game.
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/GameModule.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    plat::SetLogSink([](plat::LogLevel, std::string_view, void*) {}, nullptr);
    plat::InstallEngineModules();
    game::RegisterGameComponents(plat::ComponentRegistry::Get());
    return true;
  }();
  (void)ready;
  plat::Scene scene("Fuzz");
  std::string error;
  if (!plat::LoadSceneFromJson(fuzz::Bytes(data, size), scene, &error) && error.empty()) std::abort();
  return 0;
}
