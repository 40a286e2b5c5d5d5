#include "engine/window/turned_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::window {

namespace {

// The range of x (pixel indices) where in_at + x * in_step lies in [0, 1), given as [first, last).
void inside_unit(float in_at, float in_step, int& io_first, int& io_last) {
  if (in_step == 0.0f) {
    if (in_at < 0.0f || in_at >= 1.0f) io_last = io_first;
    return;
  }
  float lo = (0.0f - in_at) / in_step, hi = (1.0f - in_at) / in_step;
  if (lo > hi) std::swap(lo, hi);
  io_first = std::max(io_first, static_cast<int>(std::ceil(lo)));
  io_last = std::min(io_last, static_cast<int>(std::ceil(hi)));
}

uint32_t channel(uint32_t in_pixel, int in_shift) { return (in_pixel >> in_shift) & 0xFFu; }

// The surface's layout, read into locals once: the pixel stores may alias
// the format, which made a loop load the shifts again for every pixel.
struct layout {
  int r_shift, g_shift, b_shift, a_shift;
  uint32_t a_mask;
};

// A tinted texel (in_colour, its alpha apart) over the surface's pixel in_below.
uint32_t blend(uint32_t in_colour, uint32_t in_alpha, uint32_t in_below, const layout& in_f) {
  const uint32_t a = in_alpha;
  auto mix = [a](uint32_t in_src, uint32_t in_dst) { return (in_src * a + in_dst * (255u - a) + 127u) / 255u; };
  uint32_t out = mix(channel(in_colour, in_f.r_shift), channel(in_below, in_f.r_shift)) << in_f.r_shift |
                 mix(channel(in_colour, in_f.g_shift), channel(in_below, in_f.g_shift)) << in_f.g_shift |
                 mix(channel(in_colour, in_f.b_shift), channel(in_below, in_f.b_shift)) << in_f.b_shift;
  if (in_f.a_mask != 0) out |= (a + channel(in_below, in_f.a_shift) * (255u - a) / 255u) << in_f.a_shift;
  return out;
}

// The picture's texels tinted once, in the surface's layout, with their
// alpha apart: an opaque texel is then a plain store. The buffers outlive
// the call, so a frame of many turned pictures allocates nothing.
struct texels {
  const uint32_t* colour;
  const uint8_t* alpha;
  int w, h;
  bool one_colour;  // every texel tinted alike: a map line's one-pixel picture
};

texels tinted(const SDL_Surface& in_picture, SDL_Color in_tint, const layout& in_f) {
  const uint32_t tr = in_tint.r, tg = in_tint.g, tb = in_tint.b, ta = in_tint.a;
  const size_t count = static_cast<size_t>(in_picture.w) * static_cast<size_t>(in_picture.h);
  thread_local std::vector<uint32_t> colour;
  thread_local std::vector<uint8_t> alpha;
  if (colour.size() < count) colour.resize(count), alpha.resize(count);
  for (int v = 0; v < in_picture.h; ++v) {
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in_picture.pixels) +
                                                         static_cast<ptrdiff_t>(v) * in_picture.pitch);
    uint32_t* colour_row = colour.data() + static_cast<size_t>(v) * static_cast<size_t>(in_picture.w);
    uint8_t* alpha_row = alpha.data() + static_cast<size_t>(v) * static_cast<size_t>(in_picture.w);
    for (int u = 0; u < in_picture.w; ++u) {
      const uint32_t texel = from[u];
      colour_row[u] = (channel(texel, 16) * tr / 255u) << in_f.r_shift | (channel(texel, 8) * tg / 255u) << in_f.g_shift |
                      (channel(texel, 0) * tb / 255u) << in_f.b_shift | in_f.a_mask;
      alpha_row[u] = static_cast<uint8_t>(channel(texel, 24) * ta / 255u);
    }
  }
  bool one = true;
  for (size_t i = 1; i < count && one; ++i) one = colour[i] == colour[0] && alpha[i] == alpha[0];
  return {colour.data(), alpha.data(), in_picture.w, in_picture.h, one};
}

// Where a row's pixel centres fall in the picture: s along the bottom edge,
// t up the left edge, each 0..1 over the quad, and their change a pixel to
// the right.
struct row_walk {
  float s_at, t_at, ds, dt;
};

// The row's span [in_first, in_last) in the picture's one colour: every
// pixel there reads the same texel, so the per-pixel look-up is left out.
void paint_one_colour(uint32_t* io_row, int in_first, int in_last, const texels& in_pic, const layout& in_f) {
  const uint32_t c = in_pic.colour[0], a = in_pic.alpha[0];
  if (a == 255) {
    std::fill(io_row + in_first, io_row + in_last, c);
    return;
  }
  if (a == 0) return;
  for (int x = in_first; x < in_last; ++x) io_row[x] = blend(c, a, io_row[x], in_f);
}

// The row's span [in_first, in_last), each pixel the texel under its centre.
void paint_texels(uint32_t* io_row, int in_first, int in_last, const row_walk& in_walk, const texels& in_pic,
                  const layout& in_f) {
  const float pw = static_cast<float>(in_pic.w), ph = static_cast<float>(in_pic.h);
  const int w = in_pic.w, h = in_pic.h;
  const uint32_t* colour = in_pic.colour;
  const uint8_t* alpha = in_pic.alpha;
  for (int x = in_first; x < in_last; ++x) {
    const float s = in_walk.s_at + static_cast<float>(x) * in_walk.ds, t = in_walk.t_at + static_cast<float>(x) * in_walk.dt;
    const int u = std::clamp(static_cast<int>(s * pw), 0, w - 1);
    const int v = std::clamp(static_cast<int>((1.0f - t) * ph), 0, h - 1);
    const size_t i = static_cast<size_t>(v) * static_cast<size_t>(w) + static_cast<size_t>(u);
    const uint32_t a = alpha[i];
    if (a == 255)
      io_row[x] = colour[i];
    else if (a != 0)
      io_row[x] = blend(colour[i], a, io_row[x], in_f);
  }
}

}  // namespace

bool turned_blit(SDL_Surface& io_surface, const screen_quad& in_quad, const SDL_Surface& in_picture, SDL_Color in_tint,
                 const SDL_Rect& in_clip) {
  const SDL_PixelFormat& f = *io_surface.format;
  if (f.BytesPerPixel != 4 || in_picture.w < 1 || in_picture.h < 1) return false;
  const SDL_FPoint o = in_quad[0];
  const SDL_FPoint e1{in_quad[3].x - o.x, in_quad[3].y - o.y};  // along s (bottom edge)
  const SDL_FPoint e2{in_quad[1].x - o.x, in_quad[1].y - o.y};  // along t (left edge)
  const float det = e1.x * e2.y - e1.y * e2.x;
  if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return false;
  float x0 = o.x, x1 = o.x, y0 = o.y, y1 = o.y;
  for (const SDL_FPoint& p : in_quad) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  SDL_Rect area{0, 0, io_surface.w, io_surface.h};
  if (!SDL_IntersectRect(&area, &in_clip, &area)) return true;
  const int row_first = std::max(area.y, static_cast<int>(std::floor(y0)));
  const int row_last = std::min(area.y + area.h, static_cast<int>(std::ceil(y1)));
  const int col_first = std::max(area.x, static_cast<int>(std::floor(x0)));
  const int col_last = std::min(area.x + area.w, static_cast<int>(std::ceil(x1)));
  if (row_first >= row_last || col_first >= col_last) return true;
  if (SDL_MUSTLOCK(&io_surface) && SDL_LockSurface(&io_surface) != 0) return false;
  const layout lay{f.Rshift, f.Gshift, f.Bshift, f.Ashift, f.Amask};
  const texels pic = tinted(in_picture, in_tint, lay);
  const float ds = e2.y / det, dt = -e1.y / det;
  for (int y = row_first; y < row_last; ++y) {
    const float py = static_cast<float>(y) + 0.5f - o.y;
    const float px = static_cast<float>(col_first) + 0.5f - o.x;
    const row_walk walk{(px * e2.y - py * e2.x) / det, (e1.x * py - e1.y * px) / det, ds, dt};
    int first = 0, last = col_last - col_first;
    inside_unit(walk.s_at, ds, first, last);
    inside_unit(walk.t_at, dt, first, last);
    if (first >= last) continue;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(io_surface.pixels) + static_cast<ptrdiff_t>(y) * io_surface.pitch) +
                col_first;
    if (pic.one_colour)
      paint_one_colour(row, first, last, pic, lay);
    else
      paint_texels(row, first, last, walk, pic, lay);
  }
  if (SDL_MUSTLOCK(&io_surface)) SDL_UnlockSurface(&io_surface);
  return true;
}

}  // namespace engine::window
