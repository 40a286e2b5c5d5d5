/*
 * Judges a screenshot by counting colours: each check tallies the pixels of one or more
 * rectangles, settles on a reference colour, and decides by how many pixels match it or stand
 * apart from it. check_label takes its reference from inside the box, check_drawn from a band
 * outside it. Rectangles are tested against the surface or cut to it before counting, because the
 * pixel reader does no bounds checking. A failed check comes back as a result with its reason in
 * detail.
 */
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
  // Copies just the pixel's own bytes: a 3-byte pixel may be unaligned, and a 4-byte read would
  // take in part of the next one.
  SDL_memcpy(&pixel, row + static_cast<size_t>(in_x) * in_shot.format->BytesPerPixel, in_shot.format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, in_shot.format, &r, &g, &b);
  return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

// Ranges from 0 to 765; white against 0x3050a0 gives 207 + 175 + 95 = 477.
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

// The area must lie wholly inside the surface. On a tie the colour that reached the top count
// first stays commonest, as only a higher count replaces it.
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

// The box's ground: each channel's median over the box, so that a textured
// face (a framed button) has a ground as a flat fill does.
static uint32_t median_colour(const counts& in_counts) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    int histogram[256] = {};
    for (const auto& [colour, n] : in_counts.by_colour) histogram[(colour >> shift) & 0xff] += n;
    // Walks up the values until at least half the pixels are covered: with 60 of 100 pixels at 48
    // and 40 at 255, it stops at 48.
    int seen = 0, value = 0;
    while (value < 255 && (seen += histogram[value]) * 2 < in_counts.total) ++value;
    out |= static_cast<uint32_t>(value) << shift;
  }
  return out;
}

check_result check_label(SDL_Surface& in_shot, const box& in_box) {
  SDL_Rect inner{in_box.x + BOX_MARGIN, in_box.y + BOX_MARGIN, in_box.w - 2 * BOX_MARGIN, in_box.h - 2 * BOX_MARGIN};
  const SDL_Rect whole{0, 0, in_shot.w, in_shot.h};
  SDL_Rect seen{};
  // The cut must equal the inner box, so one partly outside the window is refused. Past this point
  // the pixel total is above zero, which the percentage below divides by.
  if (inner.w <= 0 || inner.h <= 0 || !SDL_IntersectRect(&inner, &whole, &seen) || seen.w != inner.w || seen.h != inner.h)
    return {false, "the box is not inside the window"};
  const counts c = count_colours(in_shot, inner);
  const uint32_t ground = median_colour(c);
  int text = 0;
  for (const auto& [colour, n] : c.by_colour)
    if (distance(colour, ground) >= TEXT_DISTANCE) text += n;
  check_result r;
  // With 756 pixels counted, at most 567 may stand apart from the ground.
  r.ok = text >= MIN_TEXT_PIXELS && (c.total - text) * 4 >= c.total;
  r.detail = "ground " + hex(ground) + " on " + std::to_string((c.total - text) * 100 / c.total) + "%, " +
             std::to_string(text) + " label pixels";
  return r;
}

check_result check_drawn(SDL_Surface& in_shot, const box& in_box) {
  const SDL_Rect whole{0, 0, in_shot.w, in_shot.h};
  const SDL_Rect inner{in_box.x, in_box.y, in_box.w, in_box.h};
  SDL_Rect seen{};
  if (in_box.w <= 0 || in_box.h <= 0 || !SDL_IntersectRect(&inner, &whole, &seen)) return {false, "the box is not in the window"};
  // The band around the box: the four strips beside it, each cut to the window.
  counts ring;
  // The top and bottom strips take the corners, so no pixel is counted twice; a 24 by 34 box has a
  // band of 840 pixels.
  const SDL_Rect strips[] = {{inner.x - RING, inner.y - RING, inner.w + 2 * RING, RING},
                             {inner.x - RING, inner.y + inner.h, inner.w + 2 * RING, RING},
                             {inner.x - RING, inner.y, RING, inner.h},
                             {inner.x + inner.w, inner.y, RING, inner.h}};
  for (const SDL_Rect& strip : strips) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&strip, &whole, &part)) continue;
    for (const auto& [colour, n] : count_colours(in_shot, part).by_colour) {
      // The commonest colour is judged on the sum over the strips so far, not on one strip's own
      // winner.
      const int total = ring.by_colour[colour] += n;
      ring.total += n;
      if (total > ring.commonest_count) ring.commonest_count = total, ring.commonest = colour;
    }
  }
  if (ring.total == 0) return {false, "no background around the box"};
  const counts c = count_colours(in_shot, seen);
  int drawn = 0;
  for (const auto& [colour, n] : c.by_colour)
    if (distance(colour, ring.commonest) >= DRAWN_DISTANCE) drawn += n;
  check_result r;
  r.ok = drawn >= MIN_DRAWN_PIXELS;
  r.detail = "background " + hex(ring.commonest) + ", " + std::to_string(drawn) + " of " + std::to_string(c.total) +
             " pixels drawn over it";
  return r;
}

}  // namespace window_shot
