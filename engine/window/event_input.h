#pragma once
// Real input into the engine's live input state (engine/input.h), one SDL
// event at a time: the mouse's position becomes the pointer (origin bottom
// left), its buttons the mouse keys (the left one also the touch count, one
// while held), the wheel the wheel amount; Escape is the back key, Enter,
// Tab, the letters and both Control keys their keys; typed text and
// Backspace go to the focused input field.
// The window's close button calls the close handler (the game's quit path).
#include <SDL2/SDL.h>

#include <functional>

namespace engine::window {

// Feeds one event; in_window_height turns SDL's top-left y into the engine's
// bottom-left y. Returns 1 when the event meant something to the game, else 0.
int feed_event(const SDL_Event& in_event, int in_window_height, const std::function<void()>& in_on_close);

}  // namespace engine::window
