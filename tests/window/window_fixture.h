#pragma once
// A window on SDL's dummy driver with the software renderer, so the
// window tests run on any machine, with or without a display; events are
// pushed into SDL's own queue as a player's would arrive.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/ui_rect_transform.h"
#include "engine/vec.h"
#include "engine/window/sdl_window.h"

namespace window_test {

inline std::unique_ptr<engine::window::sdl_window> open_test_window(int in_width, int in_height) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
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

// Whether the pixel shows the colour (0..1 channels), within one step of rounding.
inline ::testing::AssertionResult shows(SDL_Color in_pixel, float in_r, float in_g, float in_b) {
  auto near = [](Uint8 in_value, float in_want) { return std::abs(in_value - std::lround(in_want * 255.0f)) <= 2; };
  if (near(in_pixel.r, in_r) && near(in_pixel.g, in_g) && near(in_pixel.b, in_b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel is " << int(in_pixel.r) << "," << int(in_pixel.g) << ","
                                       << int(in_pixel.b);
}

}  // namespace window_test
