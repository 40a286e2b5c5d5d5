#pragma once
// The composed client in a window whose frames the tests read from the
// painter's record: what a person sees, where it is drawn.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/hero_screens_fixture.h"
#include "engine/game_object.h"
#include "engine/window/frame_record.h"
#include "window_fixture.h"

namespace window_test {

inline constexpr int DRAWN_WIDTH = 1360;
inline constexpr int DRAWN_HEIGHT = 768;

// Whether two window boxes share more than a pixel's edge.
inline bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w - 1.0f && b.x < a.x + a.w - 1.0f && a.y < b.y + b.h - 1.0f && b.y < a.y + a.h - 1.0f;
}

class drawn_screen_test : public e2e_support::hero_screens_test {
 protected:
  void SetUp() override {
    window_ = open_test_window(DRAWN_WIDTH, DRAWN_HEIGHT);
    ASSERT_NE(window_, nullptr);
    hero_screens_test::SetUp();
  }
  // The frame as the window paints it; with a name, also saved as a PNG among the window artefacts.
  const engine::window::frame_record& painted(const std::string& in_png = {}) {
    window_->paint(app_);
    if (!in_png.empty()) {
      EXPECT_EQ(window_->save_png(std::string(WINDOW_ARTEFACT_DIR) + "/" + in_png + ".png"), 1);
    }
    return window_->record();
  }
  // The object's rectangle in the window (pixels, origin top left).
  static SDL_FRect box_of(const engine::game_object& in_obj) {
    test_support::screen_box box;
    EXPECT_TRUE(test_support::screen_box_of(in_obj, box)) << test_support::path_of(&in_obj);
    return {box.left, static_cast<float>(DRAWN_HEIGHT) - box.top, box.right - box.left, box.top - box.bottom};
  }
  // The texts drawn inside the box, read in drawing order.
  static std::string read_in(const engine::window::frame_record& in_frame, const SDL_FRect& in_box) {
    std::string out;
    for (const engine::window::drawn* d : in_frame.inside(in_box))
      if (d->what == engine::window::drawn::kind::text) out += d->content;
    return out;
  }

  std::unique_ptr<engine::window::sdl_window> window_;
};

}  // namespace window_test
