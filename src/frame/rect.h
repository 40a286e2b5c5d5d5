#pragma once
// ns_rect: small value rectangles of the program's geometry (world units,
// y pointing up; screen pixels where a user says so).
//   rect          by its four edges; no order of the edges is enforced, width
//                 and height are absolute, so top below bottom still gives a
//                 positive height
//   rect_center   by its centre and size, with the halves kept in step
//   rect_xy       by a corner and size, with the halves kept in step
//   rect_row_col  a row and column pair, -1 and -1 when empty
// Used by the camera rectangle, the scroll bounds, the collision utilities
// and the battlefield and hit-area geometry.
#include <cmath>
#include <cstdint>

namespace ns_rect {

class rect {
 public:
  rect() = default;
  rect(float in_left, float in_right, float in_top, float in_bottom)
      : left_(in_left), right_(in_right), top_(in_top), bottom_(in_bottom) {}

  float left() const noexcept { return left_; }
  void set_left(float in_value) noexcept { left_ = in_value; }
  float right() const noexcept { return right_; }
  void set_right(float in_value) noexcept { right_ = in_value; }
  float top() const noexcept { return top_; }
  void set_top(float in_value) noexcept { top_ = in_value; }
  float bottom() const noexcept { return bottom_; }
  void set_bottom(float in_value) noexcept { bottom_ = in_value; }

  float width() const noexcept { return std::fabs(right_ - left_); }
  float height() const noexcept { return std::fabs(top_ - bottom_); }
  float center_x() const noexcept { return (left_ + right_) * 0.5f; }
  float center_y() const noexcept { return (top_ + bottom_) * 0.5f; }

  friend bool operator==(const rect&, const rect&) = default;

 private:
  float left_ = 0.0f;
  float right_ = 0.0f;
  float top_ = 0.0f;
  float bottom_ = 0.0f;
};

// A width and height with their halves kept in step; the sized rectangles
// below add their position to it.
class rect_size {
 public:
  float width() const noexcept { return width_; }
  void set_width(float in_value) noexcept {
    width_ = in_value;
    width_half_ = in_value * 0.5f;
  }
  float height() const noexcept { return height_; }
  void set_height(float in_value) noexcept {
    height_ = in_value;
    height_half_ = in_value * 0.5f;
  }
  float width_half() const noexcept { return width_half_; }
  float height_half() const noexcept { return height_half_; }

 protected:
  rect_size() = default;
  rect_size(float in_width, float in_height) {
    set_width(in_width);
    set_height(in_height);
  }

 private:
  float width_ = 0.0f;
  float height_ = 0.0f;
  float width_half_ = 0.0f;
  float height_half_ = 0.0f;
};

class rect_center : public rect_size {
 public:
  rect_center() = default;
  rect_center(float in_center_x, float in_center_y, float in_width, float in_height)
      : rect_size(in_width, in_height), center_x_(in_center_x), center_y_(in_center_y) {}

  float center_x() const noexcept { return center_x_; }
  void set_center_x(float in_value) noexcept { center_x_ = in_value; }
  float center_y() const noexcept { return center_y_; }
  void set_center_y(float in_value) noexcept { center_y_ = in_value; }
  float top() const noexcept { return center_y_ + height_half(); }

 private:
  float center_x_ = 0.0f;
  float center_y_ = 0.0f;
};

class rect_xy : public rect_size {
 public:
  rect_xy() = default;
  rect_xy(float in_x, float in_y, float in_width, float in_height)
      : rect_size(in_width, in_height), x_(in_x), y_(in_y) {}

  float x() const noexcept { return x_; }
  void set_x(float in_value) noexcept { x_ = in_value; }
  float y() const noexcept { return y_; }
  void set_y(float in_value) noexcept { y_ = in_value; }

 private:
  float x_ = 0.0f;
  float y_ = 0.0f;
};

class rect_row_col {
 public:
  rect_row_col() = default;
  rect_row_col(int32_t in_row, int32_t in_col) : row_(in_row), col_(in_col) {}

  int32_t row() const noexcept { return row_; }
  void set_row(int32_t in_value) noexcept { row_ = in_value; }
  int32_t col() const noexcept { return col_; }
  void set_col(int32_t in_value) noexcept { col_ = in_value; }

  friend bool operator==(const rect_row_col&, const rect_row_col&) = default;

 private:
  int32_t row_ = -1;
  int32_t col_ = -1;
};

}  // namespace ns_rect
