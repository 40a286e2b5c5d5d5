#pragma once
// The parts of a surface drawn over, in tiles of TILE pixels: a frame gives
// back the background only to what the previous frame drew, instead of
// filling the whole screen (a fill as costly as the rest of a frame), and
// only as it draws there. A translucent fill over tiles nothing drew yet this
// frame (a popup's dimmer) is then one colour written once, not a clear and
// a blend. A tile known to hold one colour whole (the ground, the
// background, a dimmer's colour) is not written with that colour again: a
// frame that fills the screen with its ground writes only the tiles the
// last frame drew something else on.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine::window {

class dirty_tiles {
 public:
  static constexpr int TILE = 16;

  // Starts a frame on the surface. The tiles the last frame drew keep its
  // pixels until they are drawn over or the frame ends; a new or resized
  // surface is filled with the background first. `in_covered`: the frame
  // draws over the whole surface first, so nothing needs the background.
  void begin(SDL_Surface& io_surface, SDL_Color in_background, bool in_covered);
  // The rectangle (window pixels) is about to be drawn over: its tiles that
  // still hold the last frame's pixels take the background first.
  void mark(const SDL_FRect& in_rect);
  // Blends the colour over the rectangle, as blend_fill does; false, with
  // nothing changed, where blend_fill cannot write the surface.
  bool fill(const SDL_Rect& in_rect, SDL_Color in_color);
  // Ends the frame: the tiles it did not draw over take the background.
  void end();
  // Nothing is known: the next frame fills the whole surface.
  void forget() { surface_ = nullptr; }

 private:
  // stale: the last frame's pixels. A state may carry `known`: the whole
  // tile holds the one opaque colour held() names. Any drawing sets a plain
  // state, which drops what was known in the same store.
  enum class tile : unsigned char { clean, stale, drawn, known = 4 };
  tile& at(int in_column, int in_row);
  static tile state(tile in_tile) { return static_cast<tile>(static_cast<unsigned>(in_tile) & 3u); }
  static bool is_known(tile in_tile) { return (static_cast<unsigned>(in_tile) & 4u) != 0; }
  // The state changed, what is known of the tile's colour kept.
  static tile keeping_known(tile in_tile, tile in_state) {
    return static_cast<tile>((static_cast<unsigned>(in_tile) & 4u) | static_cast<unsigned>(in_state));
  }
  // The colour (its key) a known tile holds.
  uint32_t& held(int in_column, int in_row);
  void restore(int in_row, int in_column, int in_end);
  // Writes in_color (opaque) over the whole tiles [in_column, in_end) of
  // the row, except those that hold it already; they hold it after.
  bool write_whole(int in_row, int in_column, int in_end, SDL_Color in_color);
  // The tiles a rectangle covers whole, [x0, x1) by [y0, y1); empty when it covers none.
  struct whole_tiles {
    int x0, x1, y0, y1;
  };
  whole_tiles covered_by(const SDL_Rect& in_rect) const;
  bool fill_opaque(const SDL_Rect& in_rect, const whole_tiles& in_whole, SDL_Color in_color);
  bool mostly_fresh(int in_column, int in_end, int in_row, int in_rows);
  bool fill_run(int in_row, int in_column, int in_end, const SDL_Rect& in_rect, SDL_Color in_color, SDL_Color in_over);

  SDL_Surface* surface_ = nullptr;
  SDL_Color background_{0, 0, 0, 255};
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<tile> tiles_;
  std::vector<uint32_t> held_;
};

}  // namespace engine::window
