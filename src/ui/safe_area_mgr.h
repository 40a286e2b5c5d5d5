#pragma once
// lib_safe_area::safe_area_mgr: the device's left safe-area inset, read once
// (at first use) and used for both landscape orientations, and the `refresh`
// event that tells the position resizers a new orientation. Single instance
// for the whole run. Main thread only.
#include "engine/app_services.h"
#include "frame/multicast_event.h"

namespace lib_safe_area {

class safe_area_mgr {
 public:
  using delegate_refresh = void(engine::screen_orientation);

  static safe_area_mgr& instance();
  safe_area_mgr(const safe_area_mgr&) = delete;
  safe_area_mgr& operator=(const safe_area_mgr&) = delete;

  multicast_event<delegate_refresh> event_refresh;

  // offset_x = the x of the device's safe area now (its left inset, pixels); true.
  bool reset();
  // Raises refresh; false without subscribers.
  bool dispatch_refresh(engine::screen_orientation in_orientation) { return event_refresh.dispatch(in_orientation); }

  float offset_x() const noexcept { return offset_x_; }

 private:
  safe_area_mgr() { reset(); }

  float offset_x_ = 0.0f;
};

}  // namespace lib_safe_area
