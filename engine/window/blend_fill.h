#pragma once
// A rectangle filled straight into a 32-bit surface: the software
// renderer's own blended fill works a pixel at a time and was the largest
// cost of a frame with popups' dimmers and the units' bodies, and its
// opaque fill writes past the cache, so what is drawn over it reads the
// memory again. The result is the renderer's: colour * alpha + destination
// * (1 - alpha), and an alpha channel, when the surface has one, composed
// the same way.
#include <SDL2/SDL.h>

namespace engine::window {

// Blends in_color over in_rect (clipped to the surface). False, with nothing
// changed, for a surface that is not 4 bytes a pixel or cannot be locked.
bool blend_fill(SDL_Surface& io_surface, const SDL_Rect& in_rect, SDL_Color in_color);

// What blend_fill makes of in_color over an opaque pixel of in_below, to the bit.
SDL_Color blend_over(SDL_Color in_below, SDL_Color in_color);

}  // namespace engine::window
