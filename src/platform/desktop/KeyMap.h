#pragma once
#include <SDL_keycode.h>

#include "platform/input/KeyCode.h"

namespace plat::desktop {

// The engine's key for an SDL key; None for keys the game has no name for.
KeyCode KeyFromSdl(SDL_Keycode key);
// The engine's mouse button number (0 left, 1 right, 2 middle, ...) for an SDL button; -1 if none.
int MouseButtonFromSdl(int sdlButton);

}  // namespace plat::desktop
