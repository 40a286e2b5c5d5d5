#pragma once
// Where a UI rectangle lies on the screen: the bounds of its world corners
// mapped through its root canvas, in pixels with the origin bottom left
// (the raycast's and the pointer's coordinates).
#include "engine/vec.h"

namespace engine {

class game_object;
class rect_transform;
class canvas;

struct screen_rect {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;

  float width() const noexcept { return right - left; }
  float height() const noexcept { return top - bottom; }
  vec2 centre() const noexcept { return {(left + right) / 2.0f, (bottom + top) / 2.0f}; }
};

// The rectangle's bounds on the screen through that root canvas.
screen_rect screen_bounds(const rect_transform& in_rect, const canvas& in_root);
// The object's bounds through the root canvas above it; false without a
// rect transform or a canvas above it.
bool screen_bounds_of(const game_object& in_obj, screen_rect& out);

}  // namespace engine
