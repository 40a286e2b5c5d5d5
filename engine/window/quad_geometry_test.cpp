#include "engine/window/quad_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine::window {
namespace {

// A 100 x 50 upright quad with its bottom-left corner at window (10, 60).
const screen_quad QUAD{SDL_FPoint{10, 60}, SDL_FPoint{10, 10}, SDL_FPoint{110, 10}, SDL_FPoint{110, 60}};

TEST(quad_geometry, nine_slices_keep_their_borders_and_stretch_the_middle) {
  quad_style style;
  style.type = image_type::sliced;
  style.rect_border = {0.1f, 0.2f, 0.1f, 0.2f};
  style.texture_border = {0.25f, 0.25f, 0.25f, 0.25f};
  std::vector<SDL_Vertex> v;
  build_quad(QUAD, style, v);
  ASSERT_EQ(v.size(), 9u * 6u);
  // The bottom-left cell: 10 px wide, 10 px high, showing the texture's bottom-left quarter.
  EXPECT_FLOAT_EQ(v[2].position.x, 20.0f);
  EXPECT_FLOAT_EQ(v[2].position.y, 50.0f);
  EXPECT_FLOAT_EQ(v[2].tex_coord.x, 0.25f);
  EXPECT_FLOAT_EQ(v[2].tex_coord.y, 0.75f);
}

TEST(quad_geometry, upright_covers_take_the_fill_and_refuse_what_needs_triangles) {
  struct fill_case {
    image_type type;
    fill_method method;
    float fill;
    bool ok;
    SDL_FRect dst, src;
  };
  const fill_case cases[] = {
      {image_type::simple, fill_method::horizontal, 0.3f, true, {10, 10, 100, 50}, {0, 0, 1, 1}},
      {image_type::filled, fill_method::horizontal, 0.3f, true, {10, 10, 30, 50}, {0, 0, 0.3f, 1}},
      {image_type::filled, fill_method::vertical, 0.4f, true, {10, 40, 100, 20}, {0, 0.6f, 1, 0.4f}},
      {image_type::filled, fill_method::radial, 0.5f, false, {}, {}},
      {image_type::sliced, fill_method::horizontal, 1.0f, false, {}, {}},
  };
  for (const fill_case& c : cases) {
    quad_style style;
    style.type = c.type;
    style.method = c.method;
    style.fill = c.fill;
    SDL_FRect dst{}, src{};
    ASSERT_EQ(upright_cover(QUAD, style, dst, src), c.ok);
    if (!c.ok) continue;
    EXPECT_FLOAT_EQ(dst.x, c.dst.x);
    EXPECT_FLOAT_EQ(dst.y, c.dst.y);
    EXPECT_FLOAT_EQ(dst.w, c.dst.w);
    EXPECT_FLOAT_EQ(dst.h, c.dst.h);
    EXPECT_FLOAT_EQ(src.y, c.src.y);
    EXPECT_FLOAT_EQ(src.w, c.src.w);
    EXPECT_FLOAT_EQ(src.h, c.src.h);
  }
  // A turned quad always goes through triangles.
  const screen_quad turned{SDL_FPoint{10, 60}, SDL_FPoint{20, 10}, SDL_FPoint{120, 10}, SDL_FPoint{110, 60}};
  SDL_FRect dst{}, src{};
  EXPECT_FALSE(upright_cover(turned, {}, dst, src));
}

TEST(quad_geometry, a_scrolled_texture_wraps_in_up_to_four_pieces) {
  std::vector<SDL_Vertex> v;
  build_wrapped_quad(QUAD, {1.25f, 0.0f}, {255, 255, 255, 255}, v);
  ASSERT_EQ(v.size(), 2u * 6u);  // no vertical offset: two pieces
  // The first piece spans three quarters of the width from u = 0.25.
  EXPECT_FLOAT_EQ(v[0].tex_coord.x, 0.25f);
  EXPECT_FLOAT_EQ(v[2].position.x, 85.0f);
  v.clear();
  build_wrapped_quad(QUAD, {0.5f, 0.5f}, {255, 255, 255, 255}, v);
  EXPECT_EQ(v.size(), 4u * 6u);
}

TEST(quad_geometry, a_turned_long_quad_comes_in_short_pieces_covering_it_whole) {
  // A 200 x 10 bar turned by 30 degrees about its bottom-left corner.
  const float c = std::cos(0.5236f), s = std::sin(0.5236f);
  const SDL_FPoint bl{100, 300};
  auto at = [&](float in_x, float in_y) { return SDL_FPoint{bl.x + in_x * c + in_y * s, bl.y - in_x * s + in_y * c}; };
  const screen_quad bar{at(0, 0), at(0, -10), at(200, -10), at(200, 0)};
  std::vector<SDL_Vertex> v;
  build_quad(bar, {}, v);
  ASSERT_EQ(v.size() % 6, 0u);
  EXPECT_GE(v.size() / 6, 10u);
  // The triangles' areas add up to the bar's, and the texture runs along it once.
  float area = 0.0f, u_max = 0.0f;
  for (size_t i = 0; i < v.size(); i += 3) {
    const SDL_FPoint a = v[i].position, b = v[i + 1].position, d = v[i + 2].position;
    area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2.0f;
    u_max = std::max({u_max, v[i].tex_coord.x, v[i + 1].tex_coord.x, v[i + 2].tex_coord.x});
  }
  EXPECT_NEAR(area, 2000.0f, 1.0f);
  EXPECT_FLOAT_EQ(u_max, 1.0f);
  // Upright, the same bar stays one cell.
  v.clear();
  build_quad(QUAD, {}, v);
  EXPECT_EQ(v.size(), 6u);
}

}  // namespace
}  // namespace engine::window
