#pragma once
// engine::plain_white: the white of a UI graphic on the same object is its
// own look (a flash), though it reads as a fresh graphic's opaque white,
// which the window's painter draws, without a sprite, as its object's
// stand-in. Nothing else is drawn.
#include "engine/component.h"

namespace engine {

class plain_white : public component {};

}  // namespace engine
