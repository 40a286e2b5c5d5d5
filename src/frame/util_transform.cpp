/*
 * Finds the named point of a rectangle by table lookup and converts viewport points to world
 * points. calc_anchor negates what calc_pos returns, and calc_pos turns centre and half sizes into
 * edges for calc_pos_internal, where the preset is checked and the table read.
 */
#include "frame/util_transform.h"

#include <iterator>

#include "engine/ui_camera.h"
#include "engine/ui_screen.h"

namespace {

// Column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2 bottom) of
// each preset, in preset order.
struct anchor_cell {
  int col;
  int row;
};
// Indexed directly by the preset's value, so the rows must stay in the order of the enum. Index 7,
// {2, 1}, picks the right edge and the middle height.
constexpr anchor_cell k_cells[] = {
    {0, 0}, {0, 1}, {0, 2},  // LEFT_TOP, LEFT_MIDDLE, LEFT_BOTTOM
    {1, 0}, {1, 1}, {1, 2},  // CENTER_*
    {2, 0}, {2, 1}, {2, 2},  // RIGHT_*
};

// The upper bound follows the table's length; refusing negative values here keeps the later cast
// to size_t within the table.
bool is_known(int32_t in_anchor) { return in_anchor >= 0 && in_anchor < static_cast<int32_t>(std::size(k_cells)); }

}  // namespace

util_transform& util_transform::instance() {
  static util_transform transform;
  return transform;
}

engine::vec2 util_transform::calc_pos(anchor in_anchor, float in_center_x, float in_center_y, float in_width_half,
                                      float in_height_half) const {
  // With y up, the top edge is the centre plus the half height.
  return calc_pos_internal(in_anchor, in_center_x, in_center_y, in_center_x - in_width_half,
                           in_center_x + in_width_half, in_center_y + in_height_half, in_center_y - in_height_half);
}

engine::vec2 util_transform::calc_anchor(anchor in_anchor, float in_center_x, float in_center_y,
                                         float in_width_half, float in_height_half) const {
  const engine::vec2 pos = calc_pos(in_anchor, in_center_x, in_center_y, in_width_half, in_height_half);
  return {-pos.x, -pos.y};
}

engine::vec2 util_transform::calc_pos_internal(anchor in_anchor, float in_center_x, float in_center_y,
                                               float in_left, float in_right, float in_top, float in_btm) const {
  if (!is_known(in_anchor)) return {};
  const anchor_cell cell = k_cells[static_cast<size_t>(in_anchor)];
  const float xs[] = {in_left, in_center_x, in_right};
  const float ys[] = {in_top, in_center_y, in_btm};
  return {xs[cell.col], ys[cell.row]};
}

engine::vec2 util_transform::find_world_pos(float in_viewport_x, float in_viewport_y) const {
  const engine::camera* cam = engine::camera::main();
  if (!cam) return {};
  const engine::vec2 screen = engine::screen_size();
  // The camera takes pixels: (1, 1) on a 1600 by 1000 screen becomes (1600, 1000).
  return cam->screen_to_world({in_viewport_x * screen.x, in_viewport_y * screen.y});
}
