#include "shot_check.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace window_shot {

namespace {

// The colour at a pixel as 0xRRGGBB.
uint32_t rgb_at(const SDL_Surface& in_shot, int in_x, int in_y) {
  const auto* row = static_cast<const uint8_t*>(in_shot.pixels) + static_cast<size_t>(in_y) * in_shot.pitch;
  uint32_t pixel = 0;
  SDL_memcpy(&pixel, row + static_cast<size_t>(in_x) * in_shot.format->BytesPerPixel, in_shot.format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, in_shot.format, &r, &g, &b);
  return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

int distance(uint32_t in_a, uint32_t in_b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) sum += std::abs(static_cast<int>((in_a >> shift) & 0xff) - static_cast<int>((in_b >> shift) & 0xff));
  return sum;
}

struct counts {
  std::unordered_map<uint32_t, int> by_colour;
  int total = 0;
  uint32_t commonest = 0;
  int commonest_count = 0;
};

counts count_colours(SDL_Surface& in_shot, const SDL_Rect& in_area) {
  counts c;
  SDL_LockSurface(&in_shot);
  for (int y = in_area.y; y < in_area.y + in_area.h; ++y)
    for (int x = in_area.x; x < in_area.x + in_area.w; ++x) {
      const int n = ++c.by_colour[rgb_at(in_shot, x, y)];
      ++c.total;
      if (n > c.commonest_count) {
        c.commonest_count = n;
        c.commonest = rgb_at(in_shot, x, y);
      }
    }
  SDL_UnlockSurface(&in_shot);
  return c;
}

std::string hex(uint32_t in_rgb) {
  char text[8];
  SDL_snprintf(text, sizeof text, "#%06x", in_rgb);
  return text;
}

}  // namespace

check_result check_picture(SDL_Surface& in_shot) {
  const counts c = count_colours(in_shot, {0, 0, in_shot.w, in_shot.h});
  const double share = c.total > 0 ? static_cast<double>(c.commonest_count) / c.total : 1.0;
  check_result r;
  r.ok = c.by_colour.size() >= 2 && share < MAX_ONE_COLOUR;
  r.detail = std::to_string(c.by_colour.size()) + " colours, " + hex(c.commonest) + " covers " +
             std::to_string(static_cast<int>(share * 100.0)) + "%";
  return r;
}

check_result check_label(SDL_Surface& in_shot, const box& in_box) {
  SDL_Rect inner{in_box.x + BOX_MARGIN, in_box.y + BOX_MARGIN, in_box.w - 2 * BOX_MARGIN, in_box.h - 2 * BOX_MARGIN};
  const SDL_Rect whole{0, 0, in_shot.w, in_shot.h};
  SDL_Rect seen{};
  if (inner.w <= 0 || inner.h <= 0 || !SDL_IntersectRect(&inner, &whole, &seen) || seen.w != inner.w || seen.h != inner.h)
    return {false, "the box is not inside the window"};
  const counts c = count_colours(in_shot, inner);
  int text = 0;
  for (const auto& [colour, n] : c.by_colour)
    if (distance(colour, c.commonest) >= TEXT_DISTANCE) text += n;
  check_result r;
  r.ok = text >= MIN_TEXT_PIXELS && c.commonest_count * 4 >= c.total;
  r.detail = "fill " + hex(c.commonest) + " on " + std::to_string(c.commonest_count * 100 / c.total) + "%, " +
             std::to_string(text) + " label pixels";
  return r;
}

}  // namespace window_shot
