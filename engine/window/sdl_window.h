#pragma once
// engine::window::sdl_window: the window back end. One window at the
// engine's screen size with an SDL renderer (software or accelerated, vsync
// off unless asked), the painter that draws the current app's tree into it,
// the events read into the engine's input, and PNG screenshots.
//
// Opening never crashes: without a display, with a video driver that cannot
// start or a window that cannot be made, open() reports one diagnostics
// line and returns null, and the caller runs headless.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_screen.h"
#include "engine/window/font_cache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Point;

namespace engine {
class app;
}

namespace engine::window {

class scene_painter;
struct frame_record;

struct window_options {
  std::string title = "client";
  int width = REFERENCE_SCREEN_WIDTH;  // 0 or less: the engine's screen size
  int height = REFERENCE_SCREEN_HEIGHT;
  bool software = false;  // the software renderer (tests, benchmarks)
  bool vsync = false;
  bool hidden = false;    // no window shown (benchmarks)
  bool debug_figures = false;  // figures also show their bones and animation names
  std::string font_path = DEFAULT_FONT_PATH;
};

class sdl_window {
 public:
  static std::unique_ptr<sdl_window> open(const window_options& in_options);
  ~sdl_window();
  sdl_window(const sdl_window&) = delete;
  sdl_window& operator=(const sdl_window&) = delete;

  // Called when the player closes the window.
  void set_close_handler(std::function<void()> in_handler) { on_close_ = std::move(in_handler); }
  // Reads every waiting event into the engine's input; returns how many
  // meant something to the game.
  int pump_events();
  // Draws the app's tree into the back buffer; present() shows it. A frame
  // that would draw just what the shown one holds is neither drawn nor
  // presented again (see scene_painter.h): false then.
  bool paint(app& in_app);
  void present();
  // The next frame is drawn and presented, changed or not.
  void invalidate();
  // Resizes the window, 0 for a size below 1. Full screen is exclusive, in
  // the display's mode nearest the size; where the display does not grant
  // it, the window stays windowed at the largest size of those proportions
  // that fits, and one diagnostics line says so. A window larger than the
  // display is made as large as the display holds, in the same proportions.
  // The engine's screen is the size the window really got.
  int resize(int in_width, int in_height, bool in_full_screen = false);
  // The painted frame (before present) as a PNG; 0 (one diagnostics line) when it cannot be written.
  int save_png(const std::string& in_path) const;
  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  SDL_Renderer* renderer() const noexcept { return renderer_; }
  // What the last paint drew, in drawing order (see frame_record.h).
  const frame_record& record() const;

 private:
  sdl_window() = default;
  // The one place the window's size becomes the engine's screen (after a
  // resize and on the system's size events), so both always agree.
  void take_window_size();
  // The window's size as the system has it now.
  SDL_Point drawn_size() const;
  SDL_Point settle_size(SDL_Point in_size) const;
  int display() const;
  void show_windowed(SDL_Point in_size);
  bool enter_full_screen(int in_width, int in_height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<scene_painter> painter_;
  std::function<void()> on_close_;
  bool software_ = false;
  bool fresh_ = false;  // painted since the last present
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine::window
