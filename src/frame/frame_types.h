#pragma once
// The value types the frame's events and helpers carry are the engine's own:
// a 2D vector and an RGBA colour with channels from 0 to 1.
#include "engine/color.h"
#include "engine/vec.h"

namespace ns_frame {

using vec2 = engine::vec2;
using color = engine::color;

}  // namespace ns_frame
