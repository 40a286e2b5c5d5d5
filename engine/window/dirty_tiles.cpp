#include "engine/window/dirty_tiles.h"

#include <algorithm>
#include <cmath>

#include "engine/window/blend_fill.h"

namespace engine::window {

namespace {

// What a tile written whole with the opaque colour is known to hold.
uint32_t colour_key(SDL_Color in_color) {
  return static_cast<uint32_t>(in_color.r) << 16 | static_cast<uint32_t>(in_color.g) << 8 | in_color.b;
}

}  // namespace

void dirty_tiles::begin(SDL_Surface& io_surface, SDL_Color in_background, bool in_covered) {
  in_background.a = 255;
  const bool known = surface_ == &io_surface && width_ == io_surface.w && height_ == io_surface.h &&
                     background_.r == in_background.r && background_.g == in_background.g &&
                     background_.b == in_background.b;
  surface_ = &io_surface;
  background_ = in_background;
  if (!known) {
    width_ = io_surface.w;
    height_ = io_surface.h;
    columns_ = (width_ + TILE - 1) / TILE;
    rows_ = (height_ + TILE - 1) / TILE;
    const size_t count = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    held_.assign(count, colour_key(background_));
    const bool filled = !in_covered && blend_fill(io_surface, {0, 0, width_, height_}, background_);
    tiles_.assign(count, filled ? keeping_known(tile::known, tile::clean) : tile::clean);
    return;
  }
  for (tile& t : tiles_) t = keeping_known(t, state(t) == tile::drawn && !in_covered ? tile::stale : tile::clean);
}

dirty_tiles::tile& dirty_tiles::at(int in_column, int in_row) {
  return tiles_[static_cast<size_t>(in_row) * static_cast<size_t>(columns_) + static_cast<size_t>(in_column)];
}

uint32_t& dirty_tiles::held(int in_column, int in_row) {
  return held_[static_cast<size_t>(in_row) * static_cast<size_t>(columns_) + static_cast<size_t>(in_column)];
}

// Gives the stale tiles of [in_column, in_end) of the row the background, a run at a time.
void dirty_tiles::restore(int in_row, int in_column, int in_end) {
  for (int c = in_column; c < in_end;) {
    if (state(at(c, in_row)) != tile::stale) {
      ++c;
      continue;
    }
    int end = c;
    for (; end < in_end && state(at(end, in_row)) == tile::stale; ++end)
      at(end, in_row) = keeping_known(at(end, in_row), tile::clean);
    write_whole(in_row, c, end, background_);
    c = end;
  }
}

bool dirty_tiles::write_whole(int in_row, int in_column, int in_end, SDL_Color in_color) {
  const uint32_t key = colour_key(in_color);
  tile* tiles_row = &at(0, in_row);
  uint32_t* held_row = &held(0, in_row);
  auto holds = [&](int in_c) { return is_known(tiles_row[in_c]) && held_row[in_c] == key; };
  bool ok = true;
  for (int c = in_column; c < in_end;) {
    if (holds(c)) {
      ++c;
      continue;
    }
    int end = c + 1;
    while (end < in_end && !holds(end)) ++end;
    const bool written = blend_fill(*surface_, {c * TILE, in_row * TILE, (end - c) * TILE, TILE}, in_color);
    for (int t = c; t < end; ++t) {
      held_row[t] = key;
      tiles_row[t] = written ? keeping_known(tile::known, state(tiles_row[t])) : state(tiles_row[t]);
    }
    ok = ok && written;
    c = end;
  }
  return ok;
}

void dirty_tiles::mark(const SDL_FRect& in_rect) {
  if (!surface_ || !(in_rect.w > 0.0f) || !(in_rect.h > 0.0f)) return;
  // A pixel of margin: the renderer rounds, and a run's shadow reaches one further.
  const float x0 = std::floor(in_rect.x) - 1.0f, y0 = std::floor(in_rect.y) - 1.0f;
  const float x1 = std::ceil(in_rect.x + in_rect.w) + 1.0f, y1 = std::ceil(in_rect.y + in_rect.h) + 1.0f;
  if (!(x1 > 0.0f && y1 > 0.0f && x0 < static_cast<float>(width_) && y0 < static_cast<float>(height_))) return;
  auto tile_of = [](float in_at, int in_size) {
    return static_cast<int>(std::clamp(in_at, 0.0f, static_cast<float>(in_size - 1))) / TILE;
  };
  const int c0 = tile_of(x0, width_), c1 = tile_of(x1, width_), r0 = tile_of(y0, height_), r1 = tile_of(y1, height_);
  for (int r = r0; r <= r1; ++r) {
    restore(r, c0, c1 + 1);
    std::fill(&at(c0, r), &at(c1, r) + 1, tile::drawn);
  }
}

dirty_tiles::whole_tiles dirty_tiles::covered_by(const SDL_Rect& in_rect) const {
  const SDL_Rect& r = in_rect;
  // A tile at the surface's right or bottom edge is whole when the rectangle reaches that edge.
  const int x1 = r.x + r.w == width_ ? columns_ : (r.x + r.w) / TILE, y1 = r.y + r.h == height_ ? rows_ : (r.y + r.h) / TILE;
  return {(r.x + TILE - 1) / TILE, x1, (r.y + TILE - 1) / TILE, y1};
}

bool dirty_tiles::fill(const SDL_Rect& in_rect, SDL_Color in_color) {
  if (!surface_ || surface_->format->BytesPerPixel != 4) return false;
  // Cut to the surface here: most fills are a few pixels (edges, bones), and the library's cut is a call.
  const int x0 = std::max(in_rect.x, 0), y0 = std::max(in_rect.y, 0);
  const int x1 = std::min(in_rect.x + in_rect.w, width_), y1 = std::min(in_rect.y + in_rect.h, height_);
  if (x1 <= x0 || y1 <= y0) return true;
  const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  // Narrower or lower than a tile (a frame's edge, a bone's box) it covers none whole.
  const whole_tiles w = r.w >= TILE && r.h >= TILE ? covered_by(r) : whole_tiles{0, 0, 0, 0};
  const bool some_whole = w.x0 < w.x1 && w.y0 < w.y1;
  if (some_whole && in_color.a == 255) return fill_opaque(r, w, in_color);
  // Within a tile or two, or over tiles mostly drawn: as any drawing.
  if (!some_whole || !mostly_fresh(w.x0, w.x1, w.y0, w.y1)) {
    mark({static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
    return blend_fill(*surface_, r, in_color);
  }
  const SDL_Color over = blend_over(background_, in_color);
  auto band = [&](int in_y0, int in_y1) {
    if (in_y1 <= in_y0) return true;
    const SDL_FRect part{static_cast<float>(r.x), static_cast<float>(in_y0), static_cast<float>(r.w),
                         static_cast<float>(in_y1 - in_y0)};
    mark(part);
    return blend_fill(*surface_, {r.x, in_y0, r.w, in_y1 - in_y0}, in_color);
  };
  bool ok = band(r.y, w.y0 * TILE);
  for (int row = w.y0; row < w.y1 && ok; ++row) ok = fill_run(row, w.x0, w.x1, r, in_color, over);
  return ok && band(std::min(w.y1 * TILE, height_), r.y + r.h);
}

// The rectangle (inside the surface) in one colour: its whole tiles a run
// at a time, skipping those that hold it already, and no background first,
// as nothing of them shows after; the parts of tiles around them as marked
// drawings, first, since a mark reaches a pixel into its neighbours.
bool dirty_tiles::fill_opaque(const SDL_Rect& in_rect, const whole_tiles& in_whole, SDL_Color in_color) {
  const SDL_Rect& r = in_rect;
  const whole_tiles& w = in_whole;
  auto part = [&](int in_x0, int in_y0, int in_x1, int in_y1) {
    if (in_x1 <= in_x0 || in_y1 <= in_y0) return true;
    mark({static_cast<float>(in_x0), static_cast<float>(in_y0), static_cast<float>(in_x1 - in_x0),
          static_cast<float>(in_y1 - in_y0)});
    return blend_fill(*surface_, {in_x0, in_y0, in_x1 - in_x0, in_y1 - in_y0}, in_color);
  };
  const int left = w.x0 * TILE, right = std::min(w.x1 * TILE, width_);
  const int top = w.y0 * TILE, bottom = std::min(w.y1 * TILE, height_);
  bool ok = part(r.x, r.y, r.x + r.w, top) && part(r.x, bottom, r.x + r.w, r.y + r.h) && part(r.x, top, left, bottom) &&
            part(right, top, r.x + r.w, bottom);
  const uint32_t key = colour_key(in_color);
  bool any_held = false;
  for (int row = w.y0; row < w.y1; ++row)
    for (int c = w.x0; c < w.x1; ++c) any_held = any_held || (is_known(at(c, row)) && held(c, row) == key);
  if (any_held) {
    for (int row = w.y0; row < w.y1 && ok; ++row) {
      ok = write_whole(row, w.x0, w.x1, in_color);
      for (int c = w.x0; c < w.x1; ++c) at(c, row) = keeping_known(at(c, row), tile::drawn);
    }
    return ok;
  }
  // None holds it yet (a ground under figures that move): one fill, not one a row.
  const bool written = ok && blend_fill(*surface_, {left, top, right - left, bottom - top}, in_color);
  for (int row = w.y0; row < w.y1; ++row)
    for (int c = w.x0; c < w.x1; ++c) {
      held(c, row) = key;
      at(c, row) = written ? keeping_known(tile::known, tile::drawn) : tile::drawn;
    }
  return written;
}

// Whether the tiles are worth a fill tile by tile: most of them not drawn
// this frame, and enough of them to pay for the pieces it is cut into.
bool dirty_tiles::mostly_fresh(int in_column, int in_end, int in_row, int in_rows) {
  constexpr int ENOUGH = 64;
  int fresh = 0, all = 0;
  for (int row = in_row; row < in_rows; ++row)
    for (int c = in_column; c < in_end; ++c, ++all) fresh += state(at(c, row)) != tile::drawn ? 1 : 0;
  return fresh >= ENOUGH && 2 * fresh >= all;
}

// One row of whole tiles of a translucent fill, with the rectangle's partial
// tiles left and right of it: tiles nothing drew this frame take the blended
// colour outright; drawn ones blend.
bool dirty_tiles::fill_run(int in_row, int in_column, int in_end, const SDL_Rect& in_rect, SDL_Color in_color,
                           SDL_Color in_over) {
  const int y = in_row * TILE, h = std::min(TILE, height_ - y);
  const int left = in_column * TILE, right = std::min(in_end * TILE, width_);
  bool ok = true;
  auto blend = [&](int in_x0, int in_x1) {
    if (in_x1 <= in_x0) return;
    mark({static_cast<float>(in_x0), static_cast<float>(y), static_cast<float>(in_x1 - in_x0), static_cast<float>(h)});
    ok = blend_fill(*surface_, {in_x0, y, in_x1 - in_x0, h}, in_color) && ok;
  };
  blend(in_rect.x, left);
  for (int c = in_column; c < in_end;) {
    const bool fresh = state(at(c, in_row)) != tile::drawn;
    int end = c;
    while (end < in_end && (state(at(end, in_row)) != tile::drawn) == fresh) ++end;
    if (fresh) {
      // Blended over the background they hold, or would: the one colour over it, unless they hold it already.
      ok = write_whole(in_row, c, end, in_over) && ok;
      for (int t = c; t < end; ++t) at(t, in_row) = keeping_known(at(t, in_row), tile::drawn);
    } else {
      std::fill(&at(c, in_row), &at(end - 1, in_row) + 1, tile::drawn);
      const int x0 = c * TILE, x1 = std::min(end * TILE, width_);
      ok = blend_fill(*surface_, {x0, y, x1 - x0, h}, in_color) && ok;
    }
    c = end;
  }
  blend(right, in_rect.x + in_rect.w);
  return ok;
}

void dirty_tiles::end() {
  if (!surface_) return;
  for (int row = 0; row < rows_; ++row) restore(row, 0, columns_);
}

}  // namespace engine::window
