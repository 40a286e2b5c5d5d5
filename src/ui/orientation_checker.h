#pragma once
// lib_safe_area::orientation_checker: a persistent component that reads the
// screen orientation once per second of real time and, when it turned from
// one landscape orientation to the other, records it and raises the
// safe-area manager's `refresh` and the hub's `tween_default_pos_refresh`.
// Other orientations are ignored and not recorded. From its start it
// survives scene loads.
#include "engine/app_services.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace lib_safe_area {

class orientation_checker : public engine::component {
 public:
  static constexpr float CHECK_SECONDS = 1.0f;

  // Landscape left and landscape right only.
  static bool is_proper_orientation(engine::screen_orientation in_orientation);

  engine::screen_orientation current_orientation() const noexcept { return current_orientation_; }

 protected:
  void start() override;

 private:
  engine::routine watch();
  void check();

  engine::screen_orientation current_orientation_ = engine::screen_orientation::landscape_left;
};

}  // namespace lib_safe_area
