#include "game/GameModule.h"

#include "platform/data/Registry.h"

namespace game {

void RegisterGameComponents(plat::ComponentRegistry& reg) {
  static bool done = false;
  if (done) return;
  done = true;
  // One line per component class, grouped by subsystem.
  (void)reg;
}

}  // namespace game
