#pragma once
#include "platform/core/Report.h"

namespace plat::desktop {

class Window;

// The "screen" section of a window run's report: where a player finds each control of the active
// scene on the window, so an outside driver (xdotool) can point at it.
//   {"window": [w, h], "controls": {NAME: {"at": [x, y], "hit": bool, "interactable": bool}}}
// One entry per name, for the first active object of that name that takes pointer presses or
// clicks (the object a click by name reaches). "at" is its centre in window coordinates (pixels,
// origin at the upper left, as the window system counts them); "hit" says whether a press there
// reaches it (no other graphic covers it); "interactable" is false for a widget switched off.
ReportValue ScreenSection(const Window& window);

}  // namespace plat::desktop
