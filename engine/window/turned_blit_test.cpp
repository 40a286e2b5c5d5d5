// The turned blit against the plain way of drawing a turned picture: every
// pixel of the quad's box mapped back into the picture on its own, its
// texel looked up and blended. The blit's shortcuts (a picture of one
// colour written as spans, the rows' spans worked out together) must leave
// every pixel as that does, at awkward angles, across the surface's edges,
// under clips, and for opaque, translucent and clear texels and tints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/window/turned_blit.h"

namespace engine::window {
namespace {

// [first, last) of x where in_at + x * in_step lies in [0, 1).
void reference_inside_unit(float in_at, float in_step, int& io_first, int& io_last) {
  // A step of exactly 0 means every column reads the same in_at, so the span is either kept whole
  // or emptied. Dividing by it below would give infinities, or a NaN when in_at is 0 too.
  if (in_step == 0.0f) {
    if (in_at < 0.0f || in_at >= 1.0f) io_last = io_first;
    return;
  }
  float lo = (0.0f - in_at) / in_step, hi = (1.0f - in_at) / in_step;
  // A negative step walks down through [0, 1), so it meets 1 first. With in_at 0.25 and step -0.1
  // the quotients are 2.5 and -7.5; swapped and rounded up they leave columns 0 to 2, which read
  // 0.25, 0.15 and 0.05.
  if (lo > hi) std::swap(lo, hi);
  // Rounding both ends up gives a half-open span: in_at -0.25 with step 0.1 gives 2.5 and 12.5, so
  // columns 3 to 12 stay, reading 0.05 to 0.95. The max and min only ever narrow what the caller
  // passed in.
  io_first = std::max(io_first, static_cast<int>(std::ceil(lo)));
  io_last = std::min(io_last, static_cast<int>(std::ceil(hi)));
}

uint32_t byte_at(uint32_t in_pixel, int in_shift) { return (in_pixel >> in_shift) & 0xFFu; }

// Each pixel on its own: its centre mapped into the picture, its texel tinted and blended.
bool reference_blit(SDL_Surface& io_surface, const screen_quad& in_quad, const SDL_Surface& in_picture, SDL_Color in_tint,
                    const SDL_Rect& in_clip) {
  const SDL_PixelFormat& f = *io_surface.format;
  // The refusals match the blit's, because expect_same compares the two return values as well as
  // the pixels.
  if (f.BytesPerPixel != 4 || in_picture.w < 1 || in_picture.h < 1) return false;
  const SDL_FPoint o = in_quad[0];
  // Corner 0 is the origin, corner 3 ends the bottom edge and corner 1 the left edge. Corner 2
  // counts only for the bounding box, so the mapping holds for parallelograms and not for other
  // four-sided shapes.
  const SDL_FPoint e1{in_quad[3].x - o.x, in_quad[3].y - o.y};
  const SDL_FPoint e2{in_quad[1].x - o.x, in_quad[1].y - o.y};
  const float det = e1.x * e2.y - e1.y * e2.x;
  // The determinant is the signed area. A mirrored quad only flips its sign, hence the fabs; a
  // quad squeezed flat gives 0 and is refused before the divisions by det.
  if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return false;
  float x0 = o.x, x1 = o.x, y0 = o.y, y1 = o.y;
  for (const SDL_FPoint& p : in_quad) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  SDL_Rect area{0, 0, io_surface.w, io_surface.h};
  // Nothing left to draw counts as success, unlike a quad without area.
  if (!SDL_IntersectRect(&area, &in_clip, &area)) return true;
  // Floor and ceil widen the box to whole pixels and the clip then cuts it. A quad wholly off the
  // area leaves first at or past last, and the loops below draw nothing.
  const int row_first = std::max(area.y, static_cast<int>(std::floor(y0)));
  const int row_last = std::min(area.y + area.h, static_cast<int>(std::ceil(y1)));
  const int col_first = std::max(area.x, static_cast<int>(std::floor(x0)));
  const int col_last = std::min(area.x + area.w, static_cast<int>(std::ceil(x1)));
  const float ds = e2.y / det, dt = -e1.y / det;
  const float pw = static_cast<float>(in_picture.w), ph = static_cast<float>(in_picture.h);
  for (int y = row_first; y < row_last; ++y) {
    // The half moves from the pixel's corner to its centre. The terms stand in the same order as
    // in the blit, since another order could round differently and shift a pixel at an edge.
    const float py = static_cast<float>(y) + 0.5f - o.y;
    const float px = static_cast<float>(col_first) + 0.5f - o.x;
    const float s_at = (px * e2.y - py * e2.x) / det;
    const float t_at = (e1.x * py - e1.y * px) / det;
    // Columns count from col_first, which is also where s_at and t_at are taken and where the row
    // pointer starts; the three must move together.
    int first = 0, last = col_last - col_first;
    // Both calls narrow the same span, so what remains is where s and t are inside together.
    reference_inside_unit(s_at, ds, first, last);
    reference_inside_unit(t_at, dt, first, last);
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(io_surface.pixels) + y * io_surface.pitch) + col_first;
    for (int x = first; x < last; ++x) {
      // Worked out afresh from the row's start, not by adding ds again and again, so rounding
      // errors do not pile up along a long row.
      const float s = s_at + static_cast<float>(x) * ds, t = t_at + static_cast<float>(x) * dt;
      // s times the width can round to the width itself at the span's end, and the clamp keeps
      // that in the last texel.
      const int u = std::clamp(static_cast<int>(s * pw), 0, in_picture.w - 1);
      // t grows upwards while the picture's rows run down from the top: in a picture 3 high, t 0.9
      // gives row 0 and t 0.1 gives row 2.
      const int v = std::clamp(static_cast<int>((1.0f - t) * ph), 0, in_picture.h - 1);
      const uint32_t texel =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in_picture.pixels) + v * in_picture.pitch)[u];
      // The product is cut, not rounded: texel alpha 200 under tint alpha 128 gives 25600 / 255,
      // so 100. Under tint alpha 1 it gives 0, and the texel counts as clear.
      const uint32_t a = byte_at(texel, 24) * in_tint.a / 255u;
      const uint32_t c = (byte_at(texel, 16) * in_tint.r / 255u) << f.Rshift |
                         (byte_at(texel, 8) * in_tint.g / 255u) << f.Gshift |
                         (byte_at(texel, 0) * in_tint.b / 255u) << f.Bshift | f.Amask;
      if (a == 255) {
        row[x] = c;
        continue;
      }
      if (a == 0) continue;
      const uint32_t d = row[x];
      // The 127 rounds to nearest: source 1 over 0 at alpha 128 gives 255 / 255 = 1, where plain
      // division would give 0.
      auto mix = [a](uint32_t in_src, uint32_t in_dst) { return (in_src * a + in_dst * (255u - a) + 127u) / 255u; };
      uint32_t out = mix(byte_at(c, f.Rshift), byte_at(d, f.Rshift)) << f.Rshift |
                     mix(byte_at(c, f.Gshift), byte_at(d, f.Gshift)) << f.Gshift |
                     mix(byte_at(c, f.Bshift), byte_at(d, f.Bshift)) << f.Bshift;
      // Alpha gathers and cannot pass 255: 100 over an opaque 255 gives 100 + 155. A format
      // without an alpha mask keeps those bits 0.
      if (f.Amask) out |= (a + byte_at(d, f.Ashift) * (255u - a) / 255u) << f.Ashift;
      row[x] = out;
    }
  }
  return true;
}

// A picture (ARGB8888) of the texels given row by row from the top.
SDL_Surface* picture(int in_w, int in_h, const std::vector<uint32_t>& in_texels) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, in_w, in_h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The texel list repeats when it is shorter than the picture: with 8 texels in a 5 by 3 picture,
  // column 3 of row 1 is index 8 and reads the first again. The list must not be empty.
  for (int v = 0; s && v < in_h; ++v)
    for (int u = 0; u < in_w; ++u)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + v * s->pitch)[u] =
          in_texels[static_cast<size_t>(v * in_w + u) % in_texels.size()];
  return s;
}

// A rectangle of the given size turned about its centre (degrees), as the painter gives its corners.
screen_quad turned(float in_cx, float in_cy, float in_w, float in_h, float in_degrees) {
  // With y growing downwards, positive degrees turn clockwise on the screen. The rounded pi leaves
  // the cosine of 90 degrees a hair off 0.
  const float a = in_degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  auto at = [&](float in_x, float in_y) { return SDL_FPoint{in_cx + in_x * c - in_y * s, in_cy + in_x * s + in_y * c}; };
  // Bottom left, top left, top right, bottom right: the order from which the blit takes its edges.
  return {at(-in_w / 2, in_h / 2), at(-in_w / 2, -in_h / 2), at(in_w / 2, -in_h / 2), at(in_w / 2, in_h / 2)};
}

struct quad_case {
  const char* name;
  screen_quad quad;
};

// Runs once for each surface format. The blit draws into made_ and the reference into expected_,
// both in that format, so their pixels can be compared as raw values.
class turned_blit_test : public ::testing::TestWithParam<Uint32> {
 protected:
  static constexpr int W = 61, H = 47;  // neither a whole number of any block of rows nor of columns
  void SetUp() override {
    made_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, GetParam());
    expected_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, GetParam());
    ASSERT_TRUE(made_ && expected_);
    // Pictures of one colour, the 4 by 4 one included, take the blit's span path; the two with
    // differing texels take its per-pixel path.
    pictures_ = {
        {"one opaque texel", picture(1, 1, {0xFFFFFFFFu})},
        {"one translucent texel", picture(1, 1, {0x80FF8040u})},
        {"one clear texel", picture(1, 1, {0x00FFFFFFu})},
        {"white and clear", picture(2, 1, {0xFFFFFFFFu, 0x00FFFFFFu})},
        {"one colour in many texels", picture(4, 4, {0xC8102030u})},
        {"texels of every kind", picture(5, 3, {0xFFFF0000u, 0x00000000u, 0x2540C0FFu, 0xFF00FF00u, 0xC8FFFFFFu, 0x010A0B0Cu,
                                                0xFE808080u, 0xFFFFFFFFu})},
    };
    for (const auto& p : pictures_) ASSERT_NE(p.second, nullptr);
  }
  void TearDown() override {
    // Runs even when an assertion in SetUp failed; SDL_FreeSurface accepts null.
    for (const auto& p : pictures_) SDL_FreeSurface(p.second);
    SDL_FreeSurface(made_);
    SDL_FreeSurface(expected_);
  }
  // A ground that differs from pixel to pixel, so every blend shows.
  void ground() {
    // Both surfaces are rewritten whole, so nothing drawn in an earlier round can hide or cause a
    // difference. The casts wrap values past 255.
    for (SDL_Surface* s : {made_, expected_})
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
              SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7 + y), static_cast<Uint8>(y * 11), static_cast<Uint8>(x * y),
                          static_cast<Uint8>(255 - x - y));
  }
  // The first pixel where the two differ, or empty.
  std::string first_difference() const {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const uint32_t m = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(made_->pixels) + y * made_->pitch)[x];
        const uint32_t e =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(expected_->pixels) + y * expected_->pitch)[x];
        if (m != e) return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    return {};
  }
  // Both ways over the same ground: the same answer and the same pixels, for every picture and tint.
  void expect_same(const screen_quad& in_quad, const SDL_Rect& in_clip) {
    // Alphas 1 and 254 sit next to the clear and opaque shortcuts: an opaque texel must be blended
    // under both, and under 0 nothing may change.
    const SDL_Color tints[] = {{255, 255, 255, 255}, {90, 200, 30, 255}, {255, 128, 0, 128},
                               {10, 20, 30, 1},      {255, 255, 255, 254}, {255, 255, 255, 0}};
    for (const auto& [name, pic] : pictures_)
      for (const SDL_Color tint : tints) {
        SCOPED_TRACE(std::string(name) + ", tint alpha " + std::to_string(tint.a));
        ground();
        const bool expected = reference_blit(*expected_, in_quad, *pic, tint, in_clip);
        EXPECT_EQ(turned_blit(*made_, in_quad, *pic, tint, in_clip), expected);
        const std::string differs = first_difference();
        EXPECT_TRUE(differs.empty()) << "first different pixel " << differs;
        // One difference ends this quad and clip, so a broken blit does not flood the log.
        if (!differs.empty()) return;
      }
  }
  SDL_Surface* made_ = nullptr;
  SDL_Surface* expected_ = nullptr;
  std::vector<std::pair<const char*, SDL_Surface*>> pictures_;
};

TEST_P(turned_blit_test, paints_every_pixel_as_each_pixel_mapped_on_its_own_does) {
  // The quad that is on its side to the bit has a step of exactly 0 for s, which the turned 90
  // degrees misses. Corners on pixel centres test which edges count as inside, the mirrored quad
  // has the opposite sign of determinant, and the flat one must be refused by both.
  const quad_case quads[] = {
      {"upright", turned(30, 23, 20, 10, 0)},
      {"a hair off upright", turned(30.25f, 23.75f, 40, 12, 0.3f)},
      {"a shallow line", turned(30, 23, 70, 2.5f, 7)},
      {"a third of a right angle", turned(29.5f, 22.5f, 35, 9, 33.3f)},
      {"a diagonal", turned(30, 23, 50, 4, 45)},
      {"nearly upright on its side", turned(30.5f, 23.5f, 30, 6, 89.9f)},
      {"on its side", turned(30, 23, 30, 6, 90)},
      {"on its side to the bit", {SDL_FPoint{20, 10}, SDL_FPoint{40, 10}, SDL_FPoint{40, 30.5f}, SDL_FPoint{20, 30.5f}}},
      {"a steep line a pixel thin", turned(31, 20, 90, 1.2f, 97)},
      {"upside down and turned", turned(30, 23, 26, 18, 202)},
      {"turned back", turned(30, 23, 40, 7, -61)},
      {"past the top left corner", turned(3, 2, 30, 20, 25)},
      {"past the bottom right corner", turned(58, 45, 30, 20, 150)},
      {"longer than the surface both ways", turned(30, 23, 400, 3, 12)},
      {"all over the surface", turned(30, 23, 200, 200, 40)},
      {"corners on pixel centres", {SDL_FPoint{10.5f, 30.5f}, SDL_FPoint{20.5f, 10.5f}, SDL_FPoint{40.5f, 20.5f},
                                    SDL_FPoint{30.5f, 40.5f}}},
      {"sheared", {SDL_FPoint{5, 40}, SDL_FPoint{20, 5}, SDL_FPoint{55, 8}, SDL_FPoint{40, 43}}},
      {"mirrored", {SDL_FPoint{40, 43}, SDL_FPoint{55, 8}, SDL_FPoint{20, 5}, SDL_FPoint{5, 40}}},
      {"flat", {SDL_FPoint{0, 0}, SDL_FPoint{0, 0}, SDL_FPoint{10, 0}, SDL_FPoint{10, 0}}},
  };
  // The last two clips, one without width and one off the surface, leave nothing to draw.
  const SDL_Rect clips[] = {{0, 0, W, H}, {13, 9, 25, 21}, {-10, -10, W + 20, H + 20}, {20, 0, 0, H}, {70, 50, 10, 10}};
  for (const quad_case& q : quads)
    for (const SDL_Rect& clip : clips) {
      SCOPED_TRACE(std::string(q.name) + ", clip " + std::to_string(clip.x) + " " + std::to_string(clip.y) + " " +
                   std::to_string(clip.w) + " " + std::to_string(clip.h));
      expect_same(q.quad, clip);
    }
}

// Parallelograms of any size, place and turn, some far off the surface.
TEST_P(turned_blit_test, paints_random_parallelograms_as_each_pixel_mapped_on_its_own_does) {
  // A fixed seed repeats the same shapes on each run, so a failing index can be run again. The
  // braces below draw x before y, an order that function arguments would not promise.
  std::mt19937 pick(11);
  auto number = [&](float in_low, float in_high) { return std::uniform_real_distribution<float>(in_low, in_high)(pick); };
  for (int i = 0; i < 60; ++i) {
    const SDL_FPoint o{number(-30, 90), number(-30, 80)};
    const SDL_FPoint e1{number(-80, 80), number(-80, 80)}, e2{number(-40, 40), number(-40, 40)};
    const screen_quad q{o, SDL_FPoint{o.x + e2.x, o.y + e2.y}, SDL_FPoint{o.x + e1.x + e2.x, o.y + e1.y + e2.y},
                        SDL_FPoint{o.x + e1.x, o.y + e1.y}};
    SCOPED_TRACE(i);
    expect_same(q, {0, 0, W, H});
  }
}

// The window's tiles are told what a blit is about to draw: each band of
// rows before its pixels change, every pixel it changes inside a band told,
// and a long diagonal line claims far less than its bounding box.
TEST_P(turned_blit_test, tells_each_band_of_rows_before_drawing_it) {
  // Long enough that its bounding box covers the whole surface, so claiming that box would fail
  // the area check at the end.
  const screen_quad line = turned(30, 23, 90, 2, 35);
  for (const auto& [name, pic] : pictures_) {
    SCOPED_TRACE(name);
    // Only the blit draws in this test, so expected_ stays as the picture of the ground before it.
    ground();
    std::vector<SDL_Rect> told;
    auto unchanged = [&](const SDL_Rect& in_band) {
      // Whole rows are compared, not just the told columns; that works because bands do not share
      // rows.
      for (int y = std::max(0, in_band.y); y < std::min(H, in_band.y + in_band.h); ++y)
        if (std::memcmp(static_cast<const uint8_t*>(made_->pixels) + y * made_->pitch,
                        static_cast<const uint8_t*>(expected_->pixels) + y * expected_->pitch, W * 4))
          return false;
      return true;
    };
    ASSERT_TRUE(turned_blit(*made_, line, *pic, {255, 255, 255, 255}, {0, 0, W, H}, [&](const SDL_Rect& in_band) {
      EXPECT_TRUE(unchanged(in_band)) << "band at row " << in_band.y << " drawn before it was told";
      told.push_back(in_band);
    }));
    int claimed = 0;
    // With no rows shared between bands, the sum is the true area claimed.
    for (const SDL_Rect& band : told) claimed += band.w * band.h;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const SDL_Point p{x, y};
        const bool changed = std::memcmp(static_cast<const uint8_t*>(made_->pixels) + y * made_->pitch + x * 4,
                                         static_cast<const uint8_t*>(expected_->pixels) + y * expected_->pitch + x * 4, 4);
        const bool inside = std::any_of(told.begin(), told.end(), [&](const SDL_Rect& in_band) { return SDL_PointInRect(&p, &in_band); });
        // Checked one way only: a told pixel may stay unchanged, as under a clear texel.
        EXPECT_TRUE(!changed || inside) << "(" << x << ", " << y << ") drawn outside the bands told";
      }
    EXPECT_LT(claimed, W * H / 2);
  }
}

// One layout with an alpha channel and one without, so both outcomes of the alpha mask test are
// run.
INSTANTIATE_TEST_SUITE_P(layouts, turned_blit_test, ::testing::Values(SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888));

}  // namespace
}  // namespace engine::window
