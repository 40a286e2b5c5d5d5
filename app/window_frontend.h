#pragma once
// The client's choice of back end and its frame loop. Unless --headless,
// the client opens a window at the engine's screen size and draws every
// frame that changed; when no window can be opened (no display, no video driver) one line
// says so and it runs headless, paced as before. The window plays the
// game's sound (sound_output.h); headless, it is silent. In the window, the close
// button quits through the game's own quit path, the window modes the game
// asks for (the options' sizes, the tools' window) resize it, and --screenshot writes the frame after the last one run.
#include <functional>

#include "command_line.h"

namespace engine {
class app;
}

namespace client {

// Runs the frames the command line asks for, or until in_keep_going (when
// given, asked after each frame) says no; the screenshot is of that last
// frame. Returns the exit code: 0, or 1 when a screenshot was asked for and
// none could be written.
int run_client(engine::app& in_app, const command_line& in_cl, std::function<bool()> in_keep_going = {});

// The window's close button: what the game does when the player quits.
void quit_from_window();

}  // namespace client
