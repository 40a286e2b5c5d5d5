/*
 * Boxes a rectangle's four world corners after mapping each to the screen, so a rotated rectangle
 * gets its upright bounds.
 */
#include "engine/ui_screen_bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"

namespace engine {

screen_rect screen_bounds(const rect_transform& in_rect, const canvas& in_root) {
  // Starts inside out so that the first corner sets all four sides; zeros would stretch the box to
  // the screen's origin.
  screen_rect box{INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (const vec3& corner : in_rect.world_corners()) {
    const vec2 at = in_root.world_to_screen({corner.x, corner.y});
    box.left = std::min(box.left, at.x);
    box.right = std::max(box.right, at.x);
    box.bottom = std::min(box.bottom, at.y);
    box.top = std::max(box.top, at.y);
  }
  return box;
}

bool screen_bounds_of(const game_object& in_obj, screen_rect& out) {
  const auto* rect = in_obj.get_component<rect_transform>();
  const canvas* on = in_obj.get_component_in_parent<canvas>();
  if (rect == nullptr || on == nullptr) return false;
  // The canvas found may be nested, so its root does the mapping.
  out = screen_bounds(*rect, *on->root_canvas());
  return true;
}

}  // namespace engine
