#include "game/GameModule.h"

#include "game/data/DilDosyasi.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/KarsilamaEkrani.h"
#include "game/menu/Karsilayici.h"
#include "game/menu/OyunGirisiYonetim.h"
#include "platform/core/StaticState.h"
#include "platform/data/Registry.h"

namespace game {

void RegisterGameComponents(plat::ComponentRegistry& reg) {
  static bool done = false;
  if (done) return;
  done = true;
  // One line per component class, grouped by subsystem.

  // Game data, profile and localisation.
  reg.Register<DilDosyasi>();

  // Menu.
  reg.Register<ArayuzYonetim>();
  reg.Register<Karsilayici>();
  reg.Register<KarsilamaEkrani>();
  reg.Register<OyunGirisiYonetim>();

  // Class-wide state that outlives scenes, so a fresh start can be had without a new process.
  plat::RegisterStaticReset("game.ArayuzYonetim", [] { ArayuzYonetim::SinifDurumunuSifirla(); });
}

}  // namespace game
