#pragma once
// Pictures scaled to the size they are drawn at, their tint's colour
// multiplied in, kept while they are drawn. The software renderer scales
// and tints a picture a pixel at a time on every copy (and a scaled copy
// that reaches past the screen's edge is first scaled whole into a scratch
// surface); a copy of the same size without a tint is a plain row copy, or
// one blend for a picture with transparent parts. Only the part on the
// screen is made. Textures not drawn in the previous frame are freed.
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace engine::window {

class sized_textures {
 public:
  explicit sized_textures(SDL_Renderer* in_renderer) : renderer_(in_renderer) {}
  ~sized_textures();
  sized_textures(const sized_textures&) = delete;
  sized_textures& operator=(const sized_textures&) = delete;

  // The part of the source (ARGB8888; in source pixels, fractions kept)
  // sampled to in_w x in_h pixels, with the tint's colour (not its alpha)
  // multiplied in; an opaque source gives a texture without an alpha
  // channel. Sampled by whole pixels (the nearest), or smoothly (a
  // painting): the mean of the pixels each one covers when made smaller,
  // blended between its four nearest when made larger. Null for an empty
  // size or when SDL cannot make it.
  SDL_Texture* get(const SDL_Surface& in_source, bool in_opaque, const SDL_FRect& in_part, int in_w, int in_h,
                   SDL_Color in_tint, bool in_smooth = false);
  // Frees the textures not used since the previous call (once a frame).
  void end_frame();

 private:
  using key = std::tuple<const SDL_Surface*, float, float, float, float, int, int, uint32_t, bool>;
  struct entry {
    SDL_Texture* texture = nullptr;
    uint64_t used = 0;
  };
  SDL_Texture* make(const SDL_Surface& in_source, bool in_opaque, const SDL_FRect& in_part, int in_w, int in_h,
                    SDL_Color in_tint, bool in_smooth);
  // The texture of the pixels, which are freed.
  SDL_Texture* finish(SDL_Surface* in_pixels);

  SDL_Renderer* renderer_;
  std::map<key, entry> textures_;
  uint64_t frame_ = 1;
};

}  // namespace engine::window
