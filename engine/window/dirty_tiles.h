#pragma once
// The parts of a surface drawn over since it was last cleared, in tiles of
// TILE pixels: a frame then clears only what the previous frame drew,
// instead of the whole screen (a fill as costly as the rest of a frame).
#include <SDL2/SDL.h>

#include <vector>

namespace engine::window {

class dirty_tiles {
 public:
  static constexpr int TILE = 16;

  // Fills the tiles drawn since the last clear with the colour (the whole
  // surface the first time and after it changed or resized), then starts
  // over with nothing drawn.
  void clear(SDL_Surface& io_surface, SDL_Color in_color);
  // The rectangle (window pixels) is drawn over.
  void mark(const SDL_FRect& in_rect);
  // Nothing is known: the next clear fills the whole surface.
  void forget() { surface_ = nullptr; }

 private:
  const SDL_Surface* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<bool> drawn_;
};

}  // namespace engine::window
