#pragma once
// Staggered work of the ability users: delay 0 runs within the call, a later
// one on the frame timer (dropped when no timer runs).
#include <cstdint>
#include <functional>

#include "frame/timer.h"

namespace ns_unit {

inline void schedule_ability_work(ns_timer::timer_enum::type in_type, int32_t in_delay, std::function<void()> in_fn) {
  if (in_delay < 1) {
    in_fn();
    return;
  }
  if (ns_timer::timer* timer = ns_timer::timer::instance())
    timer->start(in_type, in_delay, [fn = std::move(in_fn)](const ns_timer::timer_obj_list&) { fn(); }, {}, false);
}

}  // namespace ns_unit
