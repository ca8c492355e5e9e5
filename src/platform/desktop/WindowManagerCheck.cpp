/*
 * Asks the X server whether a window manager has announced itself, by reading one property of the
 * root window. Where there is no X11 window to ask about, the answer is true.
 */
#include "platform/desktop/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef ADA_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace plat::desktop {

bool WindowManagerTakesFullscreen(SDL_Window* window) {
#if defined(ADA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // An EWMH manager keeps a window named in this root property (and names itself there again).
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  // The True above means "only if it exists": None says no client has ever interned that name on
  // this server, so there is nothing to read.
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* value = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &value);
  const bool found = status == Success && type == XA_WINDOW && count == 1;
  // Xlib can hand back a buffer even when the type or count is wrong, so it is freed whatever the
  // result.
  if (value) XFree(value);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace plat::desktop
