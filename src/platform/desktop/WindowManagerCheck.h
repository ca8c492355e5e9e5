#pragma once

struct SDL_Window;

namespace plat::desktop {

// Whether the window's desktop has a window manager that takes full-screen requests (an X11
// manager that announces itself, as every desktop's does). True wherever that cannot be told
// (Wayland, other systems, a build without Xlib): there the request is left to the system.
bool WindowManagerTakesFullscreen(SDL_Window* window);

}  // namespace plat::desktop
