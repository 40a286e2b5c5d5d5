#pragma once
// A chosen target with the rectangle it occupied when it was chosen. Attacks,
// skills, bullets and sub-weapons carry their targets in this form; the unit
// is held weakly, so a target that left the battle reads as missing.
#include <optional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/vec.h"
#include "frame/rect.h"

namespace ns_unit {

class unit;

class unit_target_data {
 public:
  // An empty rectangle and no unit.
  unit_target_data() : rect_(ns_rect::rect()) {}
  // The unit's rectangle now; a null unit leaves no rectangle.
  explicit unit_target_data(unit* in_unit);

  bool is_valid() const { return unit_.get() != nullptr; }
  // Null once the unit is gone.
  unit* target() const;
  engine::vec2 center() const;
  float left() const { return rect_ ? rect_->left() : 0.0f; }
  float right() const { return rect_ ? rect_->right() : 0.0f; }
  float top() const { return rect_ ? rect_->top() : 0.0f; }
  float bottom() const { return rect_ ? rect_->bottom() : 0.0f; }
  float width() const { return rect_ ? rect_->width() : 0.0f; }
  float height() const { return rect_ ? rect_->height() : 0.0f; }
  void set_left(float in_value);
  void set_right(float in_value);
  void set_top(float in_value);
  void set_bottom(float in_value);

 private:
  engine::ref<engine::component> unit_;
  std::optional<ns_rect::rect> rect_;
};

}  // namespace ns_unit
