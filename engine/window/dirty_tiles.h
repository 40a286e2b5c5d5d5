#pragma once
// The parts of a surface drawn over, in tiles of TILE pixels: a frame gives
// back the background only to what the previous frame drew, instead of
// filling the whole screen (a fill as costly as the rest of a frame), and
// only as it draws there. A translucent fill over tiles nothing drew yet this
// frame (a popup's dimmer) is then one colour written once, not a clear and
// a blend.
#include <SDL2/SDL.h>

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
  enum class tile : unsigned char { clean, stale, drawn };  // stale: the last frame's pixels
  tile& at(int in_column, int in_row);
  void restore(int in_row, int in_column, int in_end);
  bool mostly_fresh(int in_column, int in_end, int in_row, int in_rows);
  bool fill_run(int in_row, int in_column, int in_end, const SDL_Rect& in_rect, SDL_Color in_color, SDL_Color in_over);

  SDL_Surface* surface_ = nullptr;
  SDL_Color background_{0, 0, 0, 255};
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<tile> tiles_;
};

}  // namespace engine::window
