#pragma once
// The textures images show. A sprite's picture is resolved through the art
// set (engine/art_set.h) by its name "<sheet>/<name>" (the sheet is the path
// its sprites were loaded from, e.g. atlas/general/common/common): its row's
// package file, decoded once and cut to the row's part; else the PNG
// content/<sheet>/<name>.png when the content pack has one. Otherwise, or
// when the file is missing or cannot be decoded (one diagnostics line naming
// it), a placeholder: a flat colour derived from the sprite name with the
// name's initials, so every screen is readable without art. World objects without
// a sprite, and a graphic given neither a sprite nor a colour, use the
// placeholder of their object's name. A placeholder drawn into a long box is
// made in that box's shape, so its initials keep theirs.
#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/art_set.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "engine/window/art_pictures.h"

namespace engine::window {

class font_cache;

// The placeholder colour of a name: the same for the same name in every run.
SDL_Color placeholder_color(std::string_view in_name);
// Up to three capitals: the first letter of each part of the name, parts
// split at '-', '_', '.', '/' and spaces.
std::string initials(std::string_view in_name);

class sprite_textures {
 public:
  sprite_textures(SDL_Renderer* in_renderer, font_cache& in_fonts, const art_set& in_art = art_set::current());
  ~sprite_textures();
  sprite_textures(const sprite_textures&) = delete;
  sprite_textures& operator=(const sprite_textures&) = delete;

  // A texture's pixels (4 bytes each), kept for drawing it at other sizes.
  struct source {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    // Made from a name, not from art.
    bool stand_in = false;
    // The name a stand-in was made from.
    std::string name;
    // Art scaled smoothly (a painting) or by whole pixels (pixel art).
    bool smooth = false;
    // A frame's nine-slice borders in source pixels; all 0 for none.
    art_edges slice;
    // Art's mean colour, what a frame drawn in it reads as behind a text.
    SDL_Color mean{255, 255, 255, 255};
  };

  SDL_Texture* get(const sprite& in_sprite);
  SDL_Texture* placeholder(std::string_view in_name);
  // The art set's picture of the full name ("interface/frame/panel"); null
  // when the set has none to draw (no stand-in is made).
  SDL_Texture* art(std::string_view in_name);
  // The texture to draw into a box of that size: for a stand-in, one of the
  // box's shape (to half an octave of its aspect), so that its initials,
  // stretched, are neither blocks nor slivers; any other texture itself.
  SDL_Texture* shaped(SDL_Texture* in_texture, float in_width, float in_height);
  // A one-pixel white texture, for images without a sprite.
  SDL_Texture* white();
  // The texture of a shape (shape_pixels.h), made once; null for none.
  SDL_Texture* shape(image_shape in_shape);
  // A grey copy of a texture made here (each pixel its lightness, its alpha
  // kept), made once; the texture itself for another's and for white.
  SDL_Texture* grey(SDL_Texture* in_texture);
  // The pixels of a texture made here; null for another's.
  const source* source_of(SDL_Texture* in_texture) const;

 private:
  SDL_Surface* load_png(const std::string& in_path);
  SDL_Surface* make_placeholder(std::string_view in_name, int in_width, int in_height);
  // The texture of the surface, which is kept (as its source) when the
  // texture is made; a stand-in's with the name it shows.
  SDL_Texture* keep(const std::string& in_key, SDL_Surface* in_surface, std::string_view in_stand_in = {});
  // The art set's picture of the name, kept; null when it has none to draw.
  SDL_Texture* art_picture(const std::string& in_key);

  SDL_Renderer* renderer_;
  font_cache& fonts_;
  const art_set& art_;
  art_pictures pictures_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
  std::map<SDL_Texture*, source> sources_;
  std::map<SDL_Texture*, SDL_Texture*> greys_;
  SDL_Texture* white_ = nullptr;
};

}  // namespace engine::window
