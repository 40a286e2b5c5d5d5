#pragma once
// The battlefield grid: square cells one world unit wide, numbered row by row
// from the top-left corner (index = col + row × columns), and big cells of
// two by two. Read from the battle scene's "field_root" collider and its
// "appear_rect" child; it holds geometry only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/vec.h"
#include "frame/rect.h"

namespace logic {

class world_rect_mgr {
 public:
  static constexpr float A_ROW_SIZE = 1.0f;
  static constexpr float A_COL_SIZE = 1.0f;
  static constexpr float A_ROW_BIG_SIZE = 2.0f;
  static constexpr float A_COL_BIG_SIZE = 2.0f;
  static constexpr float A_ROW_DIFF = 2.0f;
  static constexpr float A_COL_DIFF = 2.0f;

  static world_rect_mgr& instance();

  // False when already read or when the scene lacks a rectangle.
  bool init();
  // Reads the scene again; always true (did_init tells whether it worked).
  bool re_init();
  void reset() { did_init_ = false; }
  bool set_rect();
  bool did_init() const { return did_init_; }

  // Inline: the teammates' walks ask every teammate's cell each step. The
  // distances are never negative, so truncation is their floor without a
  // library call.
  int32_t get_row(float in_y) const {
    const float top = world_pos_top();
    const float y = std::clamp(in_y, world_rect_right_btm_pos_.y, top);
    return std::min(static_cast<int32_t>(std::fabs(y - top)), max_row_ - 1);
  }
  int32_t get_col(float in_x) const {
    const float left = world_pos_left();
    const float x = std::clamp(in_x, left, world_pos_right());
    return std::min(static_cast<int32_t>(std::fabs(x - left)), max_col_ - 1);
  }
  int32_t get_col(int32_t in_index) const;
  std::optional<ns_rect::rect_row_col> get_row_col(int32_t in_index) const;
  int32_t get_index(float in_x, float in_y) const;
  int32_t get_index(int32_t in_row, int32_t in_col) const;
  int32_t get_index_big_using_normal_rect(const ns_rect::rect_row_col* in_row_col) const;
  int32_t get_index_big(int32_t in_row_big, int32_t in_col_big) const;

  engine::vec2 world_left_top_pos() const { return world_rect_left_top_pos_; }
  engine::vec2 world_right_btm_pos() const { return world_rect_right_btm_pos_; }
  float world_pos_left() const { return world_rect_left_top_pos_.x; }
  float world_pos_right() const { return world_rect_right_btm_pos_.x; }
  float world_pos_top() const { return world_rect_left_top_pos_.y; }
  float world_pos_center_x() const { return (world_pos_left() + world_pos_right()) / 2.0f; }
  engine::vec2 unit_appear_rect_left_top_pos() const { return unit_appear_rect_left_top_pos_; }
  engine::vec2 unit_appear_rect_right_btm_pos() const { return unit_appear_rect_right_btm_pos_; }
  float unit_appear_rect_pos_left() const { return unit_appear_rect_left_top_pos_.x; }
  float unit_appear_rect_pos_right() const { return unit_appear_rect_right_btm_pos_.x; }
  float unit_appear_rect_pos_top() const { return unit_appear_rect_left_top_pos_.y; }
  float unit_appear_rect_pos_center_x() const {
    return (unit_appear_rect_pos_left() + unit_appear_rect_pos_right()) / 2.0f;
  }
  int32_t max_col() const { return max_col_; }
  int32_t max_row() const { return max_row_; }
  int32_t max_index() const { return max_index_; }
  int32_t max_col_big() const { return max_col_big_; }
  int32_t max_row_big() const { return max_row_big_; }
  int32_t max_index_big() const { return max_index_big_; }

  // Forgets everything read (tests).
  void reset_to_defaults() { *this = world_rect_mgr{}; }

 private:
  world_rect_mgr() = default;
  bool is_valid_index(int32_t in_index) const;

  bool did_init_ = false;
  engine::vec2 world_rect_left_top_pos_{};
  engine::vec2 world_rect_right_btm_pos_{};
  engine::vec2 unit_appear_rect_left_top_pos_{};
  engine::vec2 unit_appear_rect_right_btm_pos_{};
  int32_t max_col_ = -1;
  int32_t max_row_ = -1;
  int32_t max_index_ = -1;
  int32_t max_col_big_ = -1;
  int32_t max_row_big_ = -1;
  int32_t max_index_big_ = -1;
};

}  // namespace logic
