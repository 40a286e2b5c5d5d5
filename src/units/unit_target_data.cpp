/*
 * Captures a unit's edges at construction and afterwards works on that copy, so a later move of
 * the unit does not shift the stored rectangle.
 */
#include "units/unit_target_data.h"

#include "units/unit.h"

namespace ns_unit {

unit_target_data::unit_target_data(unit* in_unit) : unit_(in_unit) {
  if (in_unit != nullptr) rect_ = ns_rect::rect(in_unit->left(), in_unit->right(), in_unit->top(), in_unit->bottom());
}

// The cast holds because the constructor stores nothing but a unit pointer here.
unit* unit_target_data::target() const { return static_cast<unit*>(unit_.get()); }

engine::vec2 unit_target_data::center() const {
  return rect_ ? engine::vec2{rect_->center_x(), rect_->center_y()} : engine::vec2{};
}

// Without a rectangle the value is dropped, and left() goes on reading 0.
void unit_target_data::set_left(float in_value) {
  if (rect_) rect_->set_left(in_value);
}
void unit_target_data::set_right(float in_value) {
  if (rect_) rect_->set_right(in_value);
}
void unit_target_data::set_top(float in_value) {
  if (rect_) rect_->set_top(in_value);
}
void unit_target_data::set_bottom(float in_value) {
  if (rect_) rect_->set_bottom(in_value);
}

}  // namespace ns_unit
