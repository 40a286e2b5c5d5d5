#pragma once
// The composed client's hero screens in a window on SDL's dummy driver, read
// from what the window drew (the painter's record of a frame).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "e2e/hero_screens_fixture.h"
#include "engine/game_object.h"
#include "engine/window/frame_record.h"
#include "window_fixture.h"

namespace window_test {

class drawn_hero_screens : public e2e_support::hero_screens_test {
 protected:
  static constexpr int WIDTH = 1360;
  static constexpr int HEIGHT = 768;

  void SetUp() override {
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    hero_screens_test::SetUp();
  }
  const engine::window::frame_record& painted() {
    window_->paint(app_);
    return window_->record();
  }
  // The object's rectangle in the window (pixels, origin top left).
  static SDL_FRect box_of(const engine::game_object& in_obj) {
    test_support::screen_box box;
    EXPECT_TRUE(test_support::screen_box_of(in_obj, box)) << test_support::path_of(&in_obj);
    return {box.left, static_cast<float>(HEIGHT) - box.top, box.right - box.left, box.top - box.bottom};
  }
  // Whether two window boxes overlap by more than a pixel.
  static bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w - 1.0f && b.x < a.x + a.w - 1.0f && a.y < b.y + b.h - 1.0f && b.y < a.y + a.h - 1.0f;
  }

  std::unique_ptr<engine::window::sdl_window> window_;
};

}  // namespace window_test
