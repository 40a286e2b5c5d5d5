#include "window_frontend.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/app.h"
#include "engine/window/sdl_window.h"
#include "frame/game_mgr.h"
#include "sound_output.h"
#include "window_services.h"

namespace client {

namespace {

// Draws, writes the screenshot when the last frame has run, shows the
// frame, then reads the player's input for the next one.
struct window_loop {
  engine::app& app;
  engine::window::sdl_window& window;
  const command_line& cl;
  std::function<bool()> keep_going;
  int64_t frames = 0;
  bool shot_written = false;

  bool operator()() {
    ++frames;
    const bool going = !keep_going || keep_going();
    const bool last = frames == cl.frames || app.services().quit_requested() || !going;
    // The screenshot reads the back buffer, so its frame is drawn even when unchanged.
    const bool shot = last && !cl.screenshot.empty();
    if (shot) window.invalidate();
    window.paint(app);
    if (shot && window.save_png(cl.screenshot) == 1) {
      shot_written = true;
      std::printf("screenshot: %s\n", cl.screenshot.c_str());
    }
    window.present();
    window.pump_events();
    return going;
  }
};

}  // namespace

void quit_from_window() { game_mgr::instance().quit(); }

int run_client(engine::app& in_app, const command_line& in_cl, std::function<bool()> in_keep_going) {
  std::unique_ptr<engine::window::sdl_window> window;
  if (!in_cl.headless) {
    engine::window::window_options options;
    options.width = 0;  // the engine's screen size
    options.height = 0;
    options.debug_figures = in_cl.debug_figures;
    window = engine::window::sdl_window::open(options);
  }
  const sound_output sound(window != nullptr);
  if (!window) {
    in_app.run({.frames = in_cl.frames, .fixed_step = in_cl.headless, .after_frame = in_keep_going});
    if (in_cl.screenshot.empty()) return 0;
    std::fprintf(stderr, "client: no window, so no screenshot\n");
    return 1;
  }
  window->set_close_handler(quit_from_window);
  // The window takes the window modes while it is open (the options' sizes, the tools' window).
  auto* services = dynamic_cast<window_services*>(&in_app.services());
  if (services) {
    services->set_mode_target([w = window.get()](int in_width, int in_height, bool in_full) {
      w->resize(in_width, in_height, in_full);
    });
  }
  // A screenshot run steps fixed frames, so the picture is the same each time.
  // The loop is held here (the run gets a call into it) to read its result.
  window_loop loop{in_app, *window, in_cl, std::move(in_keep_going)};
  in_app.run({.frames = in_cl.frames, .fixed_step = !in_cl.screenshot.empty(), .after_frame = [&loop] { return loop(); }});
  if (services) services->set_mode_target({});
  return in_cl.screenshot.empty() || loop.shot_written ? 0 : 1;
}

}  // namespace client
