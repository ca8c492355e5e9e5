#include "game/MatchLaunch.h"

namespace game {

bool PrepareMatchLaunch(const MatchLaunch& launch, std::string& scene, std::string& error) {
  (void)launch;
  scene.clear();
  error = "the match cannot be started from the command line yet";
  return false;
}

}  // namespace game
