#pragma once
// A window on SDL's dummy driver with the software renderer, so the
// window tests run on any machine, with or without a display (or, for a
// test of its own, on a real X server); events are pushed into SDL's own
// queue as a player's would arrive.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "engine/vec.h"
#include "engine/window/scene_painter.h"
#include "engine/window/sdl_window.h"
#include "support/tap.h"

namespace window_test {

// in_driver "x11" opens it on the X server of DISPLAY instead.
inline std::unique_ptr<engine::window::sdl_window> open_test_window(int in_width, int in_height,
                                                                   const char* in_driver = "dummy") {
  setenv("SDL_VIDEODRIVER", in_driver, 1);
  engine::window::window_options options;
  options.width = in_width;
  options.height = in_height;
  options.software = true;
  return engine::window::sdl_window::open(options);
}

// The window pixel whose centre is nearest the engine's screen point (origin bottom left).
inline SDL_Point window_pixel(engine::vec2 in_screen, int in_height) {
  return {static_cast<int>(std::floor(in_screen.x)), static_cast<int>(std::floor(static_cast<float>(in_height) - in_screen.y))};
}

// The screen centre of an overlay-canvas rectangle.
inline engine::vec2 centre_of(const engine::rect_transform& in_rt) {
  const auto c = in_rt.world_corners();
  return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
}

inline void push_mouse(Uint32 in_type, SDL_Point in_at) {
  SDL_Event e{};
  e.type = in_type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = in_type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = in_at.x;
  e.button.y = in_at.y;
  SDL_PushEvent(&e);
}

// A person's tap on the control of that name (under the root when given):
// the same reach check as the e2e tests' tap() (support/tap.h), then the
// press and release at its centre through the window's events, each
// followed by a frame.
inline void press_in_window(engine::window::sdl_window& io_window, engine::app& io_app, engine::vec2 in_centre,
                            int in_height, float in_frame) {
  const SDL_Point at = window_pixel(in_centre, in_height);
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    push_mouse(type, at);
    io_window.pump_events();
    io_app.step(in_frame);
  }
}

// A drag with the left button through the window's events: pressed at the
// first screen point, moved to the second in a few steps, released there, a
// frame after each.
inline void drag(engine::window::sdl_window& io_window, engine::app& io_app, engine::vec2 in_from, engine::vec2 in_to,
                 int in_height, float in_frame) {
  constexpr int STEPS = 8;
  const auto frame = [&] {
    io_window.pump_events();
    io_app.step(in_frame);
  };
  push_mouse(SDL_MOUSEBUTTONDOWN, window_pixel(in_from, in_height));
  frame();
  for (int i = 1; i <= STEPS; ++i) {
    const float share = static_cast<float>(i) / STEPS;
    const SDL_Point at = window_pixel({in_from.x + (in_to.x - in_from.x) * share, in_from.y + (in_to.y - in_from.y) * share}, in_height);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.state = SDL_BUTTON_LMASK;
    move.motion.x = at.x;
    move.motion.y = at.y;
    SDL_PushEvent(&move);
    frame();
  }
  push_mouse(SDL_MOUSEBUTTONUP, window_pixel(in_to, in_height));
  frame();
}

inline ::testing::AssertionResult tap(engine::window::sdl_window& io_window, engine::app& io_app,
                                      std::string_view in_name, int in_height, float in_frame,
                                      const engine::game_object* in_root = nullptr) {
  engine::game_object* control = nullptr;
  engine::vec2 centre;
  ::testing::AssertionResult found = test_support::find_reachable(in_name, in_root, control, centre);
  if (found) press_in_window(io_window, io_app, centre, in_height, in_frame);
  return found;
}

// The same for a control the test holds.
inline ::testing::AssertionResult tap(engine::window::sdl_window& io_window, engine::app& io_app,
                                      const engine::game_object& in_control, int in_height, float in_frame) {
  engine::vec2 centre;
  ::testing::AssertionResult reached = test_support::reachable(in_control, centre);
  if (reached) press_in_window(io_window, io_app, centre, in_height, in_frame);
  return reached;
}

inline void push_key(SDL_Keycode in_key, bool in_down) {
  SDL_Event e{};
  e.type = in_down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = in_down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = in_key;
  SDL_PushEvent(&e);
}

inline void push_wheel(float in_amount) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = in_amount;
  e.wheel.y = static_cast<Sint32>(in_amount);
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

// The colour of one pixel of the painted (not yet presented) frame.
inline SDL_Color read_pixel(SDL_Renderer* in_renderer, SDL_Point in_at) {
  Uint8 rgba[4] = {};
  const SDL_Rect one{in_at.x, in_at.y, 1, 1};
  SDL_RenderReadPixels(in_renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// The whole painted (not yet presented) frame, row by row from the top.
struct frame_pixels {
  int width = 0;
  int height = 0;
  std::vector<SDL_Color> pixels;
  // Points off the frame read its nearest edge pixel.
  SDL_Color at(SDL_Point in_at) const {
    const int x = std::clamp(in_at.x, 0, width - 1), y = std::clamp(in_at.y, 0, height - 1);
    return pixels[static_cast<size_t>(y * width + x)];
  }
};

inline frame_pixels read_frame(SDL_Renderer* in_renderer) {
  frame_pixels out;
  SDL_GetRendererOutputSize(in_renderer, &out.width, &out.height);
  out.pixels.resize(static_cast<size_t>(out.width * out.height));
  SDL_RenderReadPixels(in_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4);
  return out;
}

// The share of the frame's pixels that have its most common colour.
inline float commonest_colour_share(const frame_pixels& in_frame) {
  std::map<uint32_t, int> counts;
  int most = 0;
  for (const SDL_Color& c : in_frame.pixels) {
    const uint32_t key = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    most = std::max(most, ++counts[key]);
  }
  return in_frame.pixels.empty() ? 1.0f : static_cast<float>(most) / static_cast<float>(in_frame.pixels.size());
}

// Whether the pixel shows the colour (0..1 channels), within one step of rounding.
inline ::testing::AssertionResult shows(SDL_Color in_pixel, float in_r, float in_g, float in_b) {
  auto near = [](Uint8 in_value, float in_want) { return std::abs(in_value - std::lround(in_want * 255.0f)) <= 2; };
  if (near(in_pixel.r, in_r) && near(in_pixel.g, in_g) && near(in_pixel.b, in_b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel is " << int(in_pixel.r) << "," << int(in_pixel.g) << ","
                                       << int(in_pixel.b);
}

// The object is in_root or lies under it (false for a null root).
inline bool is_under(const engine::game_object* in_obj, const engine::game_object* in_root) {
  for (const engine::game_object* o = in_obj; o && in_root; o = o->parent())
    if (o == in_root) return true;
  return false;
}

// Where the last paint drew the object's own graphic (the last one of it
// drawn): its place in the drawing order, -1 when it drew none.
inline int painted_index(const engine::window::sdl_window& in_window, const engine::game_object& in_obj) {
  const auto& items = in_window.record().items;
  for (size_t i = items.size(); i-- > 0;)
    if (items[i].source != nullptr && items[i].source->owner() == &in_obj) return static_cast<int>(i);
  return -1;
}
// The box the last paint drew at that place in its drawing order.
inline SDL_FRect painted_box(const engine::window::sdl_window& in_window, int in_index) {
  return in_window.record().items[static_cast<size_t>(in_index)].box;
}

// Whether the box lies inside the window, within a pixel.
inline ::testing::AssertionResult inside_window(const SDL_FRect& in_box, int in_width, int in_height) {
  if (in_box.w > 0.0f && in_box.h > 0.0f && in_box.x >= -1.0f && in_box.y >= -1.0f &&
      in_box.x + in_box.w <= static_cast<float>(in_width) + 1.0f && in_box.y + in_box.h <= static_cast<float>(in_height) + 1.0f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "drawn at " << in_box.x << "," << in_box.y << " " << in_box.w << "x" << in_box.h
                                       << " in a window of " << in_width << "x" << in_height;
}

}  // namespace window_test
