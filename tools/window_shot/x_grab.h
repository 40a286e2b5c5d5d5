#pragma once
// Reads a window's pixels from the X server named by DISPLAY, as a player's
// screen shows them.
#include <SDL2/SDL.h>

#include <string>

namespace window_shot {

// The window's picture (RGB24); null, with why filled, when the display or
// the window cannot be read. The caller frees it.
SDL_Surface* grab_window(unsigned long in_window, std::string& out_why);

}  // namespace window_shot
