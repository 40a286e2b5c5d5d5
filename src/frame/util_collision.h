#pragma once
// util_collision: overlap tests of axis-aligned rectangles and spans (world
// units, y up). Two spans overlap when each begins before the other ends, so
// spans or rectangles that only touch do not collide; a point on an edge is
// inside. A missing rectangle never collides and contains nothing.
#include "engine/vec.h"
#include "frame/rect.h"

class util_collision {
 public:
  static bool is_collision_rect(const ns_rect::rect* in_src, const ns_rect::rect* in_dest);
  // Open spans: in_src_left < in_dest_right and in_src_right > in_dest_left.
  // Inline, like the vertical test: the units' range tests ask millions of times a fight.
  static bool is_collision_horizontal(float in_src_left, float in_src_right, float in_dest_left,
                                      float in_dest_right) {
    return in_src_left < in_dest_right && in_src_right > in_dest_left;
  }
  // Open spans: in_src_top > in_dest_bottom and in_src_bottom < in_dest_top.
  static bool is_collision_vertical(float in_src_top, float in_src_bottom, float in_dest_top,
                                    float in_dest_bottom) {
    return in_src_top > in_dest_bottom && in_src_bottom < in_dest_top;
  }
  // left <= x <= right and bottom <= y <= top; z is ignored.
  static bool is_inside(engine::vec3 in_src_pos, const ns_rect::rect* in_dest_rect);
};
