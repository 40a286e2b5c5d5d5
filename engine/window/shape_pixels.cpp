#include "engine/window/shape_pixels.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine::window {

namespace {

constexpr int SIZE = 64;
// An arrow pointing right in a square of SIZE: its stem along the middle,
// its head a triangle whose tip touches the right edge.
constexpr float STEM_FROM = 6.0f, STEM_TO = 34.0f, STEM_HALF = 7.0f;
constexpr float HEAD_FROM = 30.0f, HEAD_TIP = 60.0f, HEAD_HALF = 26.0f;

bool in_right_arrow(float in_u, float in_v) {
  const float off = std::fabs(in_v - SIZE / 2.0f);
  if (in_u >= STEM_FROM && in_u <= STEM_TO && off <= STEM_HALF) return true;
  return in_u >= HEAD_FROM && in_u <= HEAD_TIP && off <= (HEAD_TIP - in_u) * HEAD_HALF / (HEAD_TIP - HEAD_FROM);
}

// The point of the square as the right-pointing arrow's square sees it.
bool in_arrow(image_shape in_shape, float in_x, float in_y) {
  switch (in_shape) {
    case image_shape::arrow_right: return in_right_arrow(in_x, in_y);
    case image_shape::arrow_left: return in_right_arrow(SIZE - in_x, in_y);
    case image_shape::arrow_down: return in_right_arrow(in_y, in_x);
    case image_shape::arrow_up: return in_right_arrow(SIZE - in_y, in_x);
    case image_shape::none: break;
  }
  return false;
}

}  // namespace

SDL_Surface* make_shape_surface(image_shape in_shape) {
  if (in_shape == image_shape::none) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < SIZE; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < SIZE; ++x) {
      const bool inside = in_arrow(in_shape, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      row[x] = inside ? 0xFFFFFFFFu : 0x00FFFFFFu;
    }
  }
  return s;
}

}  // namespace engine::window
