// Drawing the login scene with a common popup open at 1280 x 720 with the
// software renderer (SDL's dummy driver, nothing shown): the CPU cost of one frame's
// drawing, without the game's step.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/app.h"
#include "engine/window/sdl_window.h"
#include "scene_registration.h"
#include "ui/popup_mgr.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The login scene a second into the start-up, with a common popup shown.
void open_login_with_popup(engine::app& io_app) {
  client::register_scenes(io_app);
  io_app.load_scene(client::FIRST_SCENE);
  for (int i = 0; i < 60; ++i) io_app.step(FRAME);
  ns_popup::popup_mgr::instance().show_common_popup("Notice", "The <color=#FFCC00>server</color> answered.");
  for (int i = 0; i < 10; ++i) io_app.step(FRAME);
}

void BM_window_paint_login_with_popup(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::app app;
  auto window = engine::window::sdl_window::open({.width = 1280, .height = 720, .software = true, .hidden = true});
  if (!window) {
    state.SkipWithError("no window on the dummy driver");
    return;
  }
  open_login_with_popup(app);
  for (auto _ : state) {
    window->paint(app);
    window->present();
  }
}
BENCHMARK(BM_window_paint_login_with_popup)->Unit(benchmark::kMicrosecond);

// The same scene stepped headless: what a frame costs without the window.
void BM_headless_step_login_with_popup(benchmark::State& state) {
  engine::app app;
  open_login_with_popup(app);
  for (auto _ : state) app.step(FRAME);
}
BENCHMARK(BM_headless_step_login_with_popup)->Unit(benchmark::kMicrosecond);

}  // namespace
