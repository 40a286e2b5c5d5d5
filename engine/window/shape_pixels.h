#pragma once
// The pixels of the shapes an image draws instead of a sprite
// (engine/ui_graphic.h image_shape): white where the shape is, clear around
// it, so the image's colour tints it.
#include <SDL2/SDL.h>

#include "engine/ui_graphic.h"

namespace engine::window {

// A square surface of the shape (ARGB8888, owned by the caller); null for none.
SDL_Surface* make_shape_surface(image_shape in_shape);

}  // namespace engine::window
