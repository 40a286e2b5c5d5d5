/*
 * Asks the X server for a window's size, bypassing the one SDL remembers. Both outputs are left
 * untouched when the answer is false.
 */
#include "engine/window/system_window_size.h"

#include <SDL2/SDL.h>
#if ENGINE_WINDOW_X11
#include <SDL2/SDL_syswm.h>
#endif

namespace engine::window {

bool system_window_size(SDL_Window* in_window, int& out_width, int& out_height) {
#if ENGINE_WINDOW_X11
  SDL_SysWMinfo info;
  // SDL reads the version to know which layout of the struct the caller was built with, so it must
  // be set before the query.
  SDL_VERSION(&info.version);
  if (!in_window || SDL_GetWindowWMInfo(in_window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  // Requests still queued would answer with the size before them.
  XSync(info.info.x11.display, False);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
  out_width = attributes.width;
  out_height = attributes.height;
  return true;
#else
  (void)in_window;
  (void)out_width;
  (void)out_height;
  return false;
#endif
}

}  // namespace engine::window
