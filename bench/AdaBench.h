#pragma once
// The real island started as the command line starts it, for benchmarks of match scenes: the
// engine and the game installed, posts going to a refused local port on a run that counts as
// online, and a fresh preference store in a temporary folder.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/GameModule.h"
#include "game/MatchLaunch.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/data/Assets.h"
#include "platform/data/EngineModules.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"

namespace bench {

inline std::filesystem::path g_veri;

// Installs the engine and the game and opens the preferences in a new folder.
inline bool Hazirla() {
  plat::InstallEngineModules();
  plat::SetAssetsDir(ADA_BENCH_ASSETS_DIR);
  game::RegisterGameComponents(plat::ComponentRegistry::Get());
  plat::UseSceneFiles();
  // The layers and their collision matrix, as the game reads them at start.
  if (!plat::LoadProjectSettings(nullptr)) return false;
  plat::Settings::Set("web-host", "http://127.0.0.1:9");
  plat::net::SetReachabilityOverride(plat::net::Reach::Reachable);
  std::string kalip = (std::filesystem::temp_directory_path() / "ada-bench-XXXXXX").string();
  if (!::mkdtemp(kalip.data())) return false;
  g_veri = kalip;
  std::string hata;
  return plat::prefs::OpenDefault(g_veri, &hata);
}

// Loads "Ada" afresh: mode 1, difficulty 1, seed 2.
inline bool MaciBaslat() {
  plat::Engine::Get().Reset();
  plat::Random::Seed(2);
  game::MatchLaunch l;
  l.mode = 1;
  l.difficulty = 1;
  std::string sahne, hata;
  if (!game::PrepareMatchLaunch(l, sahne, hata)) return false;
  return plat::Engine::Get().LoadSceneNow(sahne, &hata);
}

inline void Temizle() {
  plat::Engine::Get().Reset();
  std::error_code ec;
  std::filesystem::remove_all(g_veri, ec);
}

}  // namespace bench
