/*
 * Decides overlap by elimination: a pair collides only when none of four comparisons finds it
 * apart, while containment requires all four bounds to hold.
 */
#include "frame/util_collision.h"

bool util_collision::is_collision_rect(const ns_rect::rect* in_src, const ns_rect::rect* in_dest) {
  if (!in_src || !in_dest) return false;
  // Equality counts as apart: left 2 against right 2 gives false.
  if (in_src->left() >= in_dest->right()) return false;
  if (in_src->right() <= in_dest->left()) return false;
  if (in_src->top() <= in_dest->bottom()) return false;
  if (in_src->bottom() >= in_dest->top()) return false;
  return true;
}

bool util_collision::is_inside(engine::vec3 in_src_pos, const ns_rect::rect* in_dest_rect) {
  if (!in_dest_rect) return false;
  return in_src_pos.x >= in_dest_rect->left() && in_src_pos.x <= in_dest_rect->right() &&
         in_src_pos.y >= in_dest_rect->bottom() && in_src_pos.y <= in_dest_rect->top();
}
