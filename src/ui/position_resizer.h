#pragma once
// lib_safe_area::position_resizer: keeps an interface element tied to the
// left or right screen edge clear of the safe-area inset: in landscape left
// a left-tied element moves right by the inset, in landscape right a
// right-tied element moves left by it; otherwise it stands at the x it had
// at creation. Other orientations change nothing. On the safe-area
// manager's `refresh` it first stops the element's own move tween.
#include "engine/app_services.h"
#include "frame/component_custom_callback.h"

namespace lib_safe_area {

class position_resizer : public ns_custom::callback::ComponentCustomCallback {
 public:
  enum dir { LEFT = 0, RIGHT = 1 };

  explicit position_resizer(dir in_dir = LEFT) : dir_(in_dir) {}

  bool add_event() override;
  // Re-applies the shift for the current screen orientation.
  bool refresh();
  // Anchored x = default x + shift, y kept; false without a rectangle.
  bool set_pos(float in_shift);
  void onRefresh(engine::screen_orientation in_orientation);

  dir direction() const noexcept { return dir_; }
  float default_x() const noexcept { return default_x_; }

 protected:
  void awake() override;

 private:
  // The shift for the orientation; false for an orientation that changes nothing.
  bool find_shift(engine::screen_orientation in_orientation, float& out_shift) const;
  bool apply(engine::screen_orientation in_orientation);

  dir dir_;
  float default_x_ = 0.0f;
};

}  // namespace lib_safe_area
