#pragma once
// The art set draws a side's colour in one reference range of magentas
// (engine/team_colours.h): each of those pixels becomes the side's shade of
// the same lightness, everything else stays. A picture row marked
// "recolour": "team" is drawn so, in the player's colours; a figure in its
// side's.
#include <SDL2/SDL.h>

#include "engine/team_colours.h"

namespace engine::window {

// The player's side.
inline constexpr team_colour PLAYER_SIDE = team_colour::blue;

// Recolours the surface (ARGB8888) in place; none leaves it.
void recolour_team(SDL_Surface& io_pixels, team_colour in_side);

}  // namespace engine::window
