#pragma once
#include <string>

#include "platform/routine/Routine.h"

namespace plat {
class Component;
}

// The post routines of the action log and the trophy record, for the components that own them:
// each one is that component's VTye... routine and is started on it (`StartRoutine`), so it
// ends with its owner. None of them looks at the reply; each keeps its request until the reply
// is in, because dropping it earlier would cancel the post. Each notes its value in the record of
// what the game posted (GonderimKaydi.h) when it starts.
namespace game::web {

// The menu's report: posts in the frame it is started.
plat::Routine AnindaEylemGonder(std::string eylem);

// The match controller's and the fighter's report: posts after a random 0.2 to 0.4 s of game time.
plat::Routine GecikmeliEylemGonder(std::string eylem);

// The match's trophy record: posts "veri" after a random 0.1 to 0.5 s of game time.
plat::Routine KupaGonder(std::string veri);

// The tutorial's report: posts after 0.3 s of game time and, once the reply is in (whatever
// it is), empties the tutorial's slot `vtyeEylemGonderRutin`, which must outlive the routine
// (a field of the owner does: the routine ends with its owner).
plat::Routine OgreticiEylemGonder(plat::RoutineHandle* vtyeEylemGonderRutin, std::string eylem);

// A tutorial step's report: started on `ogretici` only while no report of the tutorial is
// running, its handle kept in `vtyeEylemGonderRutin`. False, and nothing sent now or later,
// while one runs. A slot whose routine was stopped from outside (its object switched off)
// counts as empty, so one lost report does not silence the rest.
bool OgreticiEylemBaslat(plat::Component& ogretici, plat::RoutineHandle& vtyeEylemGonderRutin, std::string eylem);

}  // namespace game::web
