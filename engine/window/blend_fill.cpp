#include "engine/window/blend_fill.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine::window {

namespace {

// Four pixels at once: their sixteen bytes widened to 16-bit lanes, which
// hold a byte times 255 without overflow.
using bytes = uint8_t __attribute__((vector_size(16)));
using lanes = uint16_t __attribute__((vector_size(32)));

}  // namespace

// A popup's dimmer blends every pixel of the screen, most of a frame's cost:
// where the processor has AVX2 the sixteen lanes are one register.
__attribute__((target_clones("avx2", "default")))
bool blend_fill(SDL_Surface& io_surface, const SDL_Rect& in_rect, SDL_Color in_color) {
  if (io_surface.format->BytesPerPixel != 4) return false;
  const SDL_Rect whole{0, 0, io_surface.w, io_surface.h};
  SDL_Rect r;
  if (!SDL_IntersectRect(&whole, &in_rect, &r)) return true;
  if (SDL_MUSTLOCK(&io_surface) && SDL_LockSurface(&io_surface) != 0) return false;
  auto* row = static_cast<uint8_t*>(io_surface.pixels) + static_cast<ptrdiff_t>(r.y) * io_surface.pitch + r.x * 4;
  if (in_color.a == 255) {
    // Plain stores, so the pixels stay in the cache for what is drawn over them.
    const uint32_t pixel = SDL_MapRGBA(io_surface.format, in_color.r, in_color.g, in_color.b, 255);
    for (int y = 0; y < r.h; ++y, row += io_surface.pitch) std::fill_n(reinterpret_cast<uint32_t*>(row), r.w, pixel);
    if (SDL_MUSTLOCK(&io_surface)) SDL_UnlockSurface(&io_surface);
    return true;
  }
  // The source with a full alpha byte: every byte then blends alike, and the
  // alpha channel comes out as alpha + destination alpha * (1 - alpha).
  const uint32_t source = SDL_MapRGBA(io_surface.format, in_color.r, in_color.g, in_color.b, 255);
  const uint16_t a = in_color.a, keep = static_cast<uint16_t>(255 - a);
  bytes four;
  for (int i = 0; i < 4; ++i) std::memcpy(reinterpret_cast<uint8_t*>(&four) + 4 * i, &source, 4);
  const lanes added = __builtin_convertvector(four, lanes) * a;
  auto blend = [&](uint8_t* io_pixels, size_t in_count) {
    bytes d{};
    std::memcpy(&d, io_pixels, in_count * 4);
    const lanes sum = __builtin_convertvector(d, lanes) * keep + added;
    // Each lane divided by 255, exact for lane values up to 255 * 255.
    d = __builtin_convertvector((sum + 1 + (sum >> 8)) >> 8, bytes);
    std::memcpy(io_pixels, &d, in_count * 4);
  };
  for (int y = 0; y < r.h; ++y, row += io_surface.pitch) {
    uint8_t* p = row;
    int x = 0;
    for (; x + 4 <= r.w; x += 4, p += 16) blend(p, 4);
    if (x < r.w) blend(p, static_cast<size_t>(r.w - x));
  }
  if (SDL_MUSTLOCK(&io_surface)) SDL_UnlockSurface(&io_surface);
  return true;
}

SDL_Color blend_over(SDL_Color in_below, SDL_Color in_color) {
  const unsigned a = in_color.a, keep = 255u - a;
  auto channel = [&](Uint8 in_d, Uint8 in_s) {
    const unsigned sum = in_d * keep + in_s * a;
    return static_cast<Uint8>((sum + 1 + (sum >> 8)) >> 8);
  };
  return {channel(in_below.r, in_color.r), channel(in_below.g, in_color.g), channel(in_below.b, in_color.b), 255};
}

}  // namespace engine::window
