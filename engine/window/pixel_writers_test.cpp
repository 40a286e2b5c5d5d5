// The fills and the turned copy that write straight into a surface: their
// blend against the renderer's formula, their edges and clipping, and both
// pixel layouts the window meets (RGBA in tests, XRGB on screen).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/window/blend_fill.h"
#include "engine/window/turned_blit.h"

namespace engine::window {
namespace {

class surface_test : public ::testing::TestWithParam<Uint32> {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, GetParam());
    ASSERT_NE(surface_, nullptr);
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 200, 100, 0, 255));
  }
  void TearDown() override { SDL_FreeSurface(surface_); }
  SDL_Color at(int in_x, int in_y) const {
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + in_y * surface_->pitch;
    SDL_Color c;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[in_x], surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  static bool near(SDL_Color in_pixel, int in_r, int in_g, int in_b) {
    return std::abs(in_pixel.r - in_r) <= 1 && std::abs(in_pixel.g - in_g) <= 1 && std::abs(in_pixel.b - in_b) <= 1;
  }
  SDL_Surface* surface_ = nullptr;
};

TEST_P(surface_test, fills_blend_like_the_renderer_inside_their_clipped_rectangle) {
  struct fill_case {
    SDL_Rect rect;
    SDL_Color color;
    int x, y;        // a pixel inside
    int r, g, b;     // what it becomes: colour * a + ground * (1 - a)
  };
  const fill_case cases[] = {
      {{0, 0, 10, 10}, {0, 0, 255, 255}, 5, 5, 0, 0, 255},          // opaque: the colour
      {{10, 0, 7, 3}, {0, 0, 255, 0}, 12, 1, 200, 100, 0},           // clear: the ground
      {{20, 0, 5, 5}, {0, 200, 255, 128}, 22, 2, 100, 150, 128},     // half: the mean
      {{-5, 20, 8, 50}, {255, 255, 255, 64}, 0, 29, 214, 138, 64},   // past two edges: clipped
  };
  for (const fill_case& c : cases) ASSERT_TRUE(blend_fill(*surface_, c.rect, c.color));
  for (const fill_case& c : cases) EXPECT_TRUE(near(at(c.x, c.y), c.r, c.g, c.b)) << c.x << "," << c.y;
  // Odd widths reach their last pixel and no further; the rest keeps its ground.
  EXPECT_TRUE(near(at(16, 2), 200, 100, 0));
  EXPECT_TRUE(near(at(17, 2), 200, 100, 0));
  EXPECT_TRUE(near(at(24, 4), 100, 150, 128));
  EXPECT_TRUE(near(at(25, 4), 200, 100, 0));
  EXPECT_TRUE(near(at(3, 19), 200, 100, 0));
  EXPECT_TRUE(near(at(2, 29), 214, 138, 64));
  EXPECT_TRUE(near(at(3, 29), 200, 100, 0));
  if (surface_->format->Amask) {
    EXPECT_EQ(at(22, 2).a, 255);
  }
}

// The painter writes a fill over the plain background as one colour: it
// must be the very pixel the blend makes.
TEST_P(surface_test, a_blend_over_one_colour_is_the_pixel_the_fill_makes) {
  const SDL_Color below{24, 26, 32, 255};
  for (const SDL_Color over : {SDL_Color{0, 0, 0, 136}, SDL_Color{255, 255, 255, 1}, SDL_Color{33, 38, 51, 218},
                               SDL_Color{250, 3, 128, 254}}) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, below.r, below.g, below.b, 255));
    ASSERT_TRUE(blend_fill(*surface_, {0, 0, 40, 30}, over));
    const SDL_Color made = at(7, 7), one = blend_over(below, over);
    EXPECT_EQ((std::array<int, 3>{made.r, made.g, made.b}), (std::array<int, 3>{one.r, one.g, one.b})) << int(over.a);
  }
}

TEST_P(surface_test, a_turned_picture_covers_its_parallelogram_tinted_and_stays_in_the_clip) {
  // A 2 x 1 picture: a white left texel and a transparent right one.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(picture, nullptr);
  static_cast<uint32_t*>(picture->pixels)[0] = 0xFFFFFFFFu;
  static_cast<uint32_t*>(picture->pixels)[1] = 0x00FFFFFFu;
  // A diamond around (20, 15): bottom left (10, 15), top left (20, 5), top right (30, 15), bottom right (20, 25).
  const screen_quad diamond{SDL_FPoint{10, 15}, SDL_FPoint{20, 5}, SDL_FPoint{30, 15}, SDL_FPoint{20, 25}};
  ASSERT_TRUE(turned_blit(*surface_, diamond, *picture, {0, 255, 0, 255}, {0, 0, 40, 30}));
  EXPECT_TRUE(near(at(14, 12), 0, 255, 0));   // the left texel's half, tinted green
  EXPECT_TRUE(near(at(25, 18), 200, 100, 0)); // the transparent half leaves the ground
  EXPECT_TRUE(near(at(11, 6), 200, 100, 0));  // outside the diamond, inside its box
  // Half alpha blends; a clip keeps the left of x = 15 untouched.
  SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 200, 100, 0, 255));
  ASSERT_TRUE(turned_blit(*surface_, diamond, *picture, {0, 255, 0, 128}, {15, 0, 25, 30}));
  EXPECT_TRUE(near(at(16, 14), 100, 178, 0));
  EXPECT_TRUE(near(at(14, 14), 200, 100, 0));
  // A flat quad has no area: refused, nothing drawn.
  const screen_quad flat{SDL_FPoint{0, 0}, SDL_FPoint{0, 0}, SDL_FPoint{10, 0}, SDL_FPoint{10, 0}};
  EXPECT_FALSE(turned_blit(*surface_, flat, *picture, {255, 255, 255, 255}, {0, 0, 40, 30}));
  SDL_FreeSurface(picture);
}

INSTANTIATE_TEST_SUITE_P(layouts, surface_test, ::testing::Values(SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888));

}  // namespace
}  // namespace engine::window
