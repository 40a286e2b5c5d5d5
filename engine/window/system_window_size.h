#pragma once
// The size a window really has, asked of the windowing system itself. SDL
// keeps the size it asked for (a full screen mode's, say) even when the
// system gave the window another one, as an X server without a window
// manager does.
struct SDL_Window;

namespace engine::window {

// False where the system cannot be asked (not X, or built without it).
bool system_window_size(SDL_Window* in_window, int& out_width, int& out_height);

}  // namespace engine::window
