#include "engine/window/dirty_tiles.h"

#include <algorithm>
#include <cmath>

#include "engine/window/blend_fill.h"

namespace engine::window {

void dirty_tiles::clear(SDL_Surface& io_surface, SDL_Color in_color) {
  in_color.a = 255;
  if (surface_ != &io_surface || width_ != io_surface.w || height_ != io_surface.h) {
    surface_ = &io_surface;
    width_ = io_surface.w;
    height_ = io_surface.h;
    columns_ = (width_ + TILE - 1) / TILE;
    rows_ = (height_ + TILE - 1) / TILE;
    drawn_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), false);
    blend_fill(io_surface, {0, 0, width_, height_}, in_color);
    return;
  }
  for (int row = 0; row < rows_; ++row) {
    // Runs of drawn tiles along the row, one fill each.
    for (int column = 0; column < columns_;) {
      const size_t at = static_cast<size_t>(row) * static_cast<size_t>(columns_);
      if (!drawn_[at + static_cast<size_t>(column)]) {
        ++column;
        continue;
      }
      int end = column;
      while (end < columns_ && drawn_[at + static_cast<size_t>(end)]) drawn_[at + static_cast<size_t>(end++)] = false;
      blend_fill(io_surface, {column * TILE, row * TILE, (end - column) * TILE, TILE}, in_color);
      column = end;
    }
  }
}

void dirty_tiles::mark(const SDL_FRect& in_rect) {
  if (!surface_ || !(in_rect.w > 0.0f) || !(in_rect.h > 0.0f)) return;
  // A pixel of margin: the renderer rounds, and a run's shadow reaches one further.
  const float x0 = std::floor(in_rect.x) - 1.0f, y0 = std::floor(in_rect.y) - 1.0f;
  const float x1 = std::ceil(in_rect.x + in_rect.w) + 1.0f, y1 = std::ceil(in_rect.y + in_rect.h) + 1.0f;
  if (!(x1 > 0.0f && y1 > 0.0f && x0 < static_cast<float>(width_) && y0 < static_cast<float>(height_))) return;
  auto tile = [](float in_at, int in_size) {
    return static_cast<int>(std::clamp(in_at, 0.0f, static_cast<float>(in_size - 1))) / TILE;
  };
  const int c0 = tile(x0, width_), c1 = tile(x1, width_), r0 = tile(y0, height_), r1 = tile(y1, height_);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) drawn_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)] = true;
}

}  // namespace engine::window
