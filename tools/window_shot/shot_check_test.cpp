/*
 * Paints small surfaces in memory and runs each check on them, so no window or X server is needed.
 * The table tests start every row from a fresh surface and print the row's name with the check's
 * detail on failure. The expected results depend on the thresholds in shot_check.h, so changing
 * those may mean changing the shapes here.
 */
#include "shot_check.h"

#include <gtest/gtest.h>

#include <memory>

namespace window_shot {
namespace {

using surface_ptr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

surface_ptr make_shot(int in_w, int in_h, Uint32 in_rgb) {
  surface_ptr shot(SDL_CreateRGBSurfaceWithFormat(0, in_w, in_h, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  SDL_FillRect(shot.get(), nullptr, SDL_MapRGB(shot->format, in_rgb >> 16, (in_rgb >> 8) & 0xff, in_rgb & 0xff));
  return shot;
}

void fill(SDL_Surface& io_shot, SDL_Rect in_area, Uint32 in_rgb) {
  SDL_FillRect(&io_shot, &in_area, SDL_MapRGB(io_shot.format, in_rgb >> 16, (in_rgb >> 8) & 0xff, in_rgb & 0xff));
}

TEST(shot_check, a_picture_is_more_than_one_colour_filling_the_window) {
  surface_ptr shot = make_shot(100, 100, 0xffffff);
  EXPECT_FALSE(check_picture(*shot).ok);
  fill(*shot, {10, 10, 5, 5}, 0x202020);  // a small square on white: still one colour in all but 0.25%
  EXPECT_FALSE(check_picture(*shot).ok);
  // The stripe also covers the small square, leaving two colours with white on 7000 of 10000
  // pixels, 70%.
  fill(*shot, {0, 0, 100, 30}, 0x204060);
  const check_result r = check_picture(*shot);
  EXPECT_TRUE(r.ok) << r.detail;
}

TEST(shot_check, a_label_is_text_pixels_on_the_box_fill) {
  constexpr Uint32 FILL = 0x3050a0;
  struct row {
    const char* what;
    SDL_Rect text;  // drawn in white; empty: none
    box where;
    bool ok;
  };
  // The margin leaves 54 by 14 pixels of the 60 by 20 box. In the fourth row that inner box spans
  // x 73 to 126, past the 100-pixel window; in the last its width is 4 - 6 = -2.
  const row rows[] = {
      {"a label in the box", {30, 45, 40, 10}, {20, 40, 60, 20}, true},
      {"an empty box", {0, 0, 0, 0}, {20, 40, 60, 20}, false},
      {"the label beside the box", {30, 5, 40, 10}, {20, 40, 60, 20}, false},
      {"a box past the window's edge", {30, 45, 40, 10}, {70, 40, 60, 20}, false},
      {"a box smaller than its margins", {30, 45, 40, 10}, {20, 40, 4, 4}, false},
  };
  for (const row& r : rows) {
    surface_ptr shot = make_shot(100, 100, 0x101010);
    fill(*shot, {20, 40, 60, 20}, FILL);
    if (r.text.w > 0) fill(*shot, r.text, 0xffffff);
    const check_result got = check_label(*shot, r.where);
    EXPECT_EQ(got.ok, r.ok) << r.what << ": " << got.detail;
  }
}

TEST(shot_check, an_outline_of_the_box_is_not_taken_for_its_label) {
  surface_ptr shot = make_shot(100, 100, 0x101010);
  fill(*shot, {20, 40, 60, 20}, 0xffffff);
  // Leaves a white outline 2 pixels wide, which the 3-pixel margin skips, so only the fill is
  // counted.
  fill(*shot, {22, 42, 56, 16}, 0x3050a0);
  EXPECT_FALSE(check_label(*shot, {20, 40, 60, 20}).ok);
}

TEST(shot_check, a_unit_is_drawn_when_its_box_holds_more_than_the_background_around_it) {
  constexpr Uint32 SKY = 0x6a94c6;
  struct row {
    const char* what;
    SDL_Rect body;  // drawn in a unit's colour; empty: none
    box where;
    bool ok;
  };
  // The body's colour is 352 from the sky. In the last row the window cuts the box to 12 by 34
  // pixels, 300 of them body, and the right-hand strip falls outside and is skipped.
  const row rows[] = {
      {"a body in its box", {40, 40, 20, 30}, {38, 38, 24, 34}, true},
      {"the sky only", {0, 0, 0, 0}, {38, 38, 24, 34}, false},
      {"the body elsewhere", {5, 5, 10, 10}, {38, 38, 24, 34}, false},
      {"a box at the window's edge", {90, 40, 10, 30}, {88, 38, 20, 34}, true},
  };
  for (const row& r : rows) {
    surface_ptr shot = make_shot(100, 100, SKY);
    if (r.body.w > 0) fill(*shot, r.body, 0xc03020);
    const check_result got = check_drawn(*shot, r.where);
    EXPECT_EQ(got.ok, r.ok) << r.what << ": " << got.detail;
  }
}

}  // namespace
}  // namespace window_shot
