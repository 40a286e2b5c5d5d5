#pragma once
// A picture drawn over a turned (or sheared) parallelogram straight into a
// 32-bit surface, nearest texel, tinted and blended: the software
// renderer's triangles are drawn through a scratch surface the size of
// their bounding box, which for a diagonal line is most of the screen.
#include <SDL2/SDL.h>

#include <functional>

#include "engine/window/quad_geometry.h"

namespace engine::window {

// Covers in_quad (window pixels) with the whole of in_picture (ARGB8888, its
// bottom row at the quad's bottom edge), each texel's colour and alpha
// multiplied by the tint's. Pixels outside in_clip are left alone. False,
// with nothing drawn, for a surface that is not 4 bytes a pixel or cannot
// be locked, or a quad without area. in_drawing, when given, is told a
// rectangle around each band of rows before its pixels are written (the
// window's dirty tiles), so a long diagonal line claims the tiles it
// crosses, not its whole bounding box.
bool turned_blit(SDL_Surface& io_surface, const screen_quad& in_quad, const SDL_Surface& in_picture, SDL_Color in_tint,
                 const SDL_Rect& in_clip, const std::function<void(const SDL_Rect&)>& in_drawing = {});

}  // namespace engine::window
