#pragma once
// The art set draws a side's colour in one reference range of magentas:
// each of those pixels becomes the side's colour at the same lightness
// (darker ones a darker shade, lighter ones a paler one), everything else
// stays. A picture row marked "recolour": "team" is drawn so, in the
// player's colour.
#include <SDL2/SDL.h>

namespace engine::window {

// The player's side.
inline constexpr SDL_Color PLAYER_SIDE_COLOR{46, 86, 196, 255};

// Recolours the surface (ARGB8888) in place.
void recolour_team(SDL_Surface& io_pixels, SDL_Color in_side);

}  // namespace engine::window
