#pragma once
// Triangles for one image: a parallelogram on the screen (from its rect
// transform's corners) covered simply, as nine slices, or only as far as its
// fill amount reaches. Positions are window pixels (origin top left), texture
// coordinates span the whole texture (top left 0, 0).
#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "engine/ui_graphic.h"

namespace engine::window {

// Bottom left, top left, top right, bottom right, in window pixels.
using screen_quad = std::array<SDL_FPoint, 4>;

struct quad_style {
  image_type type = image_type::simple;
  fill_method method = fill_method::horizontal;
  float fill = 1.0f;
  // Nine-slice border as shares of the rectangle and of the texture (each
  // side at most half).
  slice_border rect_border{};
  slice_border texture_border{};
  SDL_Color tint{255, 255, 255, 255};
};

// Appends the triangles (three vertices each) to out_vertices.
void build_quad(const screen_quad& in_quad, const quad_style& in_style, std::vector<SDL_Vertex>& out_vertices);

// The common case as one rectangle: an upright quad covered simply or filled
// left to right or bottom to top. out_destination is in window pixels,
// out_source the part of the texture as shares of its size (origin top
// left). False when the quad is turned or mirrored, or the style needs
// triangles; nothing is written then.
bool upright_cover(const screen_quad& in_quad, const quad_style& in_style, SDL_FRect& out_destination,
                   SDL_FRect& out_source);

// The same parallelogram with its texture scrolled by in_offset (texture
// sizes; the texture wraps), as up to four pieces.
void build_wrapped_quad(const screen_quad& in_quad, SDL_FPoint in_offset, SDL_Color in_tint,
                        std::vector<SDL_Vertex>& out_vertices);

}  // namespace engine::window
