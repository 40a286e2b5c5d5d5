/*
 * Measures the battlefield from two box colliders in the scene and converts between positions,
 * rows, columns and cell indices. set_rect fills the rectangles and cell counts; the lookups only
 * read them. Before a successful read the counts are -1, which makes the bounds checks answer -1
 * or none.
 */
#include "units/world_rect_mgr.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics.h"

namespace logic {

namespace {

struct field_rect {
  engine::vec2 left_top;
  engine::vec2 right_btm;
};

// The rectangle of the object's box collider in world x and y; none without one.
std::optional<field_rect> read_rect(const engine::game_object* in_obj) {
  if (in_obj == nullptr) return std::nullopt;
  const auto* collider = in_obj->get_component<engine::box_collider>();
  if (collider == nullptr) return std::nullopt;
  // World y grows upwards, so the top is centre plus half the height: a box 6 high centred on 0
  // runs from 3 down to -3.
  const engine::bounds b = collider->bounds();
  const float half_w = b.size.x / 2.0f;
  const float half_h = b.size.y / 2.0f;
  return field_rect{{b.center.x - half_w, b.center.y + half_h}, {b.center.x + half_w, b.center.y - half_h}};
}

// Rounds up so that a partial cell at the edge still counts: a length of 20.5 gives 21 cells of
// size 1 and 11 of size 2.
int32_t cells(float in_length, float in_cell_size) {
  return static_cast<int32_t>(std::ceil(std::fabs(in_length) / in_cell_size));
}

}  // namespace

world_rect_mgr& world_rect_mgr::instance() {
  static world_rect_mgr mgr;
  return mgr;
}

bool world_rect_mgr::init() {
  if (did_init_ || !set_rect()) return false;
  did_init_ = true;
  return true;
}

// The flag is dropped and then takes set_rect's result. After a failed read the earlier rectangles
// and counts stay in place, so ask did_init and not the return value.
bool world_rect_mgr::re_init() {
  did_init_ = false;
  did_init_ = set_rect();
  return true;
}

bool world_rect_mgr::set_rect() {
  const engine::game_object* root = engine::find_with_tag("field_root");
  const auto field = read_rect(root);
  if (!field) return false;
  const auto appear = read_rect(root->find_child("appear_rect"));
  if (!appear) return false;
  // Nothing is stored until both rectangles have been read, so a failure never leaves a
  // half-updated grid.
  world_rect_left_top_pos_ = field->left_top;
  world_rect_right_btm_pos_ = field->right_btm;
  unit_appear_rect_left_top_pos_ = appear->left_top;
  unit_appear_rect_right_btm_pos_ = appear->right_btm;
  const float height = world_pos_top() - world_rect_right_btm_pos_.y;
  const float width = world_pos_right() - world_pos_left();
  max_row_ = cells(height, A_ROW_SIZE);
  max_col_ = cells(width, A_COL_SIZE);
  max_index_ = max_col_ * max_row_;
  max_row_big_ = cells(height, A_ROW_BIG_SIZE);
  max_col_big_ = cells(width, A_COL_BIG_SIZE);
  max_index_big_ = max_col_big_ * max_row_big_;
  return true;
}

bool world_rect_mgr::is_valid_index(int32_t in_index) const {
  // The column test comes first because the callers divide by max_col_ once an index passes.
  return max_col_ >= 1 && in_index >= 0 && in_index < max_index_;
}

int32_t world_rect_mgr::get_col(int32_t in_index) const { return is_valid_index(in_index) ? in_index % max_col_ : -1; }

std::optional<ns_rect::rect_row_col> world_rect_mgr::get_row_col(int32_t in_index) const {
  if (!is_valid_index(in_index)) return std::nullopt;
  return ns_rect::rect_row_col(in_index / max_col_, in_index % max_col_);
}

// get_row and get_col clamp to the field, so a position outside it yields the nearest edge cell.
// They go negative only while the counts are -1, and that becomes -1 here.
int32_t world_rect_mgr::get_index(float in_x, float in_y) const {
  const int32_t row = get_row(in_y);
  const int32_t col = get_col(in_x);
  if (row < 0 || col < 0) return -1;
  return col + row * max_col_;
}

int32_t world_rect_mgr::get_index(int32_t in_row, int32_t in_col) const {
  // The column limit matters: with 20 columns, row 0 and column 20 would otherwise give 20, the
  // first cell of row 1.
  if (in_row < 0 || in_col < 0 || in_row >= max_row_ || in_col >= max_col_) return -1;
  return in_col + in_row * max_col_;
}

int32_t world_rect_mgr::get_index_big_using_normal_rect(const ns_rect::rect_row_col* in_row_col) const {
  if (in_row_col == nullptr) return -1;
  // Halving maps two normal cells each way onto one big cell: row 3, column 5 becomes big row 1,
  // column 2, which is index 12 with 10 big columns.
  const auto row_big = static_cast<int32_t>(std::floor(static_cast<float>(in_row_col->row()) * 0.5f));
  const auto col_big = static_cast<int32_t>(std::floor(static_cast<float>(in_row_col->col()) * 0.5f));
  const int32_t index = col_big + row_big * max_col_big_;
  return index < 0 ? -1 : index;
}

int32_t world_rect_mgr::get_index_big(int32_t in_row_big, int32_t in_col_big) const {
  if (in_row_big < 0 || in_col_big < 0) return -1;
  return in_col_big + in_row_big * max_col_big_;
}

}  // namespace logic
