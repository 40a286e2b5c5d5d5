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
  // The texels tinted once, in the surface's layout, with their alpha apart:
  // an opaque texel is then a plain store. The shifts are read into locals
  // first: the byte stores below may alias the format, which made the loop
  // load them again for every texel. The buffers outlive the call, so a frame
  // of many turned pictures allocates nothing.
  const int r_shift = f.Rshift, g_shift = f.Gshift, b_shift = f.Bshift;
  const uint32_t a_mask = f.Amask;
  const uint32_t tr = in_tint.r, tg = in_tint.g, tb = in_tint.b, ta = in_tint.a;
  const size_t texels = static_cast<size_t>(in_picture.w) * static_cast<size_t>(in_picture.h);
  thread_local std::vector<uint32_t> colour;
  thread_local std::vector<uint8_t> alpha;
  if (colour.size() < texels) colour.resize(texels), alpha.resize(texels);
  for (int v = 0; v < in_picture.h; ++v) {
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in_picture.pixels) +
                                                         static_cast<ptrdiff_t>(v) * in_picture.pitch);
    uint32_t* colour_row = colour.data() + static_cast<size_t>(v) * static_cast<size_t>(in_picture.w);
    uint8_t* alpha_row = alpha.data() + static_cast<size_t>(v) * static_cast<size_t>(in_picture.w);
    for (int u = 0; u < in_picture.w; ++u) {
      const uint32_t texel = from[u];
      colour_row[u] = (channel(texel, 16) * tr / 255u) << r_shift | (channel(texel, 8) * tg / 255u) << g_shift |
                      (channel(texel, 0) * tb / 255u) << b_shift | a_mask;
      alpha_row[u] = static_cast<uint8_t>(channel(texel, 24) * ta / 255u);
    }
  }
  // s and t of a pixel centre, and how they change a pixel to the right.
  const float ds = e2.y / det, dt = -e1.y / det;
  const bool has_alpha = a_mask != 0;
  const int a_shift = f.Ashift;
  const float pw = static_cast<float>(in_picture.w), ph = static_cast<float>(in_picture.h);
  for (int y = row_first; y < row_last; ++y) {
    const float py = static_cast<float>(y) + 0.5f - o.y;
    const float px = static_cast<float>(col_first) + 0.5f - o.x;
    const float s_at = (px * e2.y - py * e2.x) / det;
    const float t_at = (e1.x * py - e1.y * px) / det;
    int first = 0, last = col_last - col_first;
    inside_unit(s_at, ds, first, last);
    inside_unit(t_at, dt, first, last);
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(io_surface.pixels) + static_cast<ptrdiff_t>(y) * io_surface.pitch) +
                col_first;
    for (int x = first; x < last; ++x) {
      const float s = s_at + static_cast<float>(x) * ds, t = t_at + static_cast<float>(x) * dt;
      const int u = std::clamp(static_cast<int>(s * pw), 0, in_picture.w - 1);
      const int v = std::clamp(static_cast<int>((1.0f - t) * ph), 0, in_picture.h - 1);
      const size_t i = static_cast<size_t>(v) * static_cast<size_t>(in_picture.w) + static_cast<size_t>(u);
      const uint32_t a = alpha[i];
      if (a == 255) {
        row[x] = colour[i];
        continue;
      }
      if (a == 0) continue;
      const uint32_t c = colour[i], d = row[x];
      auto mix = [a](uint32_t in_src, uint32_t in_dst) { return (in_src * a + in_dst * (255u - a) + 127u) / 255u; };
      uint32_t out = mix(channel(c, r_shift), channel(d, r_shift)) << r_shift |
                     mix(channel(c, g_shift), channel(d, g_shift)) << g_shift |
                     mix(channel(c, b_shift), channel(d, b_shift)) << b_shift;
      if (has_alpha) out |= (a + channel(d, a_shift) * (255u - a) / 255u) << a_shift;
      row[x] = out;
    }
  }
  if (SDL_MUSTLOCK(&io_surface)) SDL_UnlockSurface(&io_surface);
  return true;
}

}  // namespace engine::window
