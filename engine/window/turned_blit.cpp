#include "engine/window/turned_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::window {

namespace {

// Rows are worked out four at a time: the divisions and roundings of one
// row each, done for four in one SSE register (wider vectors without AVX
// fall apart into scalar code). Vectors go to and from the helpers by
// reference, which keeps them out of the calling convention.
constexpr int ROWS = 4;
using floats = float __attribute__((vector_size(ROWS * sizeof(float))));
using ints = int32_t __attribute__((vector_size(ROWS * sizeof(int32_t))));
// Rows told drawn at once: a long turned line is told by the boxes of its
// bands, not by its bounding box, which for a diagonal is most of the screen.
constexpr int BAND = 4 * ROWS;

// ceil(in_x) lane by lane, each held to [-1, in_width + 1] first: past
// those a span's end reads the same (before the row, or past its end), and
// the conversion stays defined (a NaN reads -1).
void ceiling(const floats& in_x, float in_width, ints& out_whole) {
  const floats low = floats{} - 1.0f, high = floats{} + (in_width + 1.0f);
  floats x = in_x > low ? in_x : low;
  x = x < high ? x : high;
  const ints whole = __builtin_convertvector(x, ints);  // toward zero
  out_whole = whole - (__builtin_convertvector(whole, floats) < x);  // a true lane is -1
}

// Narrows [io_first, io_last) of each lane to the x (pixel indices) where
// in_at + x * in_step lies in [0, 1).
void inside_unit(const floats& in_at, float in_step, float in_width, ints& io_first, ints& io_last) {
  if (in_step == 0.0f) {
    io_last = (in_at < 0.0f) | (in_at >= 1.0f) ? io_first : io_last;
    return;
  }
  floats lo = (0.0f - in_at) / in_step, hi = (1.0f - in_at) / in_step;
  if (in_step < 0.0f) std::swap(lo, hi);  // 0 - at <= 1 - at: only a step below 0 turns them round
  ints end;
  ceiling(lo, in_width, end);
  io_first = io_first > end ? io_first : end;
  ceiling(hi, in_width, end);
  io_last = io_last < end ? io_last : end;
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

// What every row of a quad shares: its corner o, its edges e1 (along s) and
// e2 (along t), their determinant, and the first column's centre from o.
struct quad_rows {
  SDL_FPoint o, e1, e2;
  float det, ds, dt, px;
  int width;  // the columns walked
};

// ROWS rows from in_row on: where each starts in the picture, and the
// span [first, last) of its columns that falls inside the quad.
struct row_block {
  float s_at[ROWS], t_at[ROWS];
  int32_t first[ROWS], last[ROWS];
};

void walk_rows(const quad_rows& in_q, int in_row, row_block& out_block) {
  ints rows;
  for (int k = 0; k < ROWS; ++k) rows[k] = in_row + k;
  const floats py = __builtin_convertvector(rows, floats) + 0.5f - in_q.o.y;
  const floats s_at = (in_q.px * in_q.e2.y - py * in_q.e2.x) / in_q.det;
  const floats t_at = (in_q.e1.x * py - in_q.e1.y * in_q.px) / in_q.det;
  const auto width = static_cast<float>(in_q.width);
  ints first{}, last = ints{} + in_q.width;
  inside_unit(s_at, in_q.ds, width, first, last);
  inside_unit(t_at, in_q.dt, width, first, last);
  std::memcpy(out_block.s_at, &s_at, sizeof s_at);
  std::memcpy(out_block.t_at, &t_at, sizeof t_at);
  std::memcpy(out_block.first, &first, sizeof first);
  std::memcpy(out_block.last, &last, sizeof last);
}

// A band of in_rows rows (at most BAND) from in_row on, walked into
// out_blocks; the columns their spans reach (x from the first column walked,
// and w), w 0 when no row has one.
SDL_Rect walk_band(const quad_rows& in_q, int in_row, int in_rows, row_block* out_blocks) {
  int lo = in_q.width, hi = 0;
  for (int b = 0; b * ROWS < in_rows; ++b) {
    walk_rows(in_q, in_row + b * ROWS, out_blocks[b]);
    for (int k = 0; k < ROWS && b * ROWS + k < in_rows; ++k)
      if (out_blocks[b].first[k] < out_blocks[b].last[k])
        lo = std::min(lo, out_blocks[b].first[k]), hi = std::max(hi, out_blocks[b].last[k]);
  }
  return {lo, 0, std::max(0, hi - lo), in_rows};
}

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
                 const SDL_Rect& in_clip, const std::function<void(const SDL_Rect&)>& in_drawing) {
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
  const quad_rows q{o, e1, e2, det, e2.y / det, -e1.y / det, static_cast<float>(col_first) + 0.5f - o.x,
                    col_last - col_first};
  row_block blocks[BAND / ROWS];
  for (int band = row_first; band < row_last; band += BAND) {
    const int rows = std::min(BAND, row_last - band);
    const SDL_Rect box = walk_band(q, band, rows, blocks);
    if (box.w <= 0) continue;
    if (in_drawing) in_drawing({col_first + box.x, band, box.w, rows});
    for (int i = 0; i < rows; ++i) {
      const row_block& block = blocks[i / ROWS];
      const int k = i % ROWS;
      if (block.first[k] >= block.last[k]) continue;
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(io_surface.pixels) +
                                              static_cast<ptrdiff_t>(band + i) * io_surface.pitch) +
                  col_first;
      if (pic.one_colour)
        paint_one_colour(row, block.first[k], block.last[k], pic, lay);
      else
        paint_texels(row, block.first[k], block.last[k], {block.s_at[k], block.t_at[k], q.ds, q.dt}, pic, lay);
    }
  }
  if (SDL_MUSTLOCK(&io_surface)) SDL_UnlockSurface(&io_surface);
  return true;
}

}  // namespace engine::window
