#pragma once
// Undoes one application of a buff (the one booked under a timer id) when
// its timer ends or its status is cleared early. One kind may run several
// times at once, so a state ends only when no timer of its type still runs.
#include <cstdint>

#include "frame/battle_enums.h"

namespace ns_unit {

class unit;

class util_buff_restore {
 public:
  static constexpr const char* TAG = "ns_unit.util_buff_restore";
  static util_buff_restore& instance();

  // True when something was undone (for stat kinds: the stat's own answer).
  bool status_restore(unit* in_target, int32_t in_buff_index, cooltime_enum::type in_cooltime_type,
                      int32_t in_cooltime_id) const;
  // The end of a buff timer: its kind undone for that timer id; false for a timer of no kind.
  bool buff_end(unit& io_target, cooltime_enum::type in_cooltime_type, int32_t in_cooltime_id) const;

 private:
  util_buff_restore() = default;
  static bool end_state(unit& io_target, bool in_is_reset_target);
  static bool end_poison(unit& io_target, int32_t in_buff_index, bool in_is_timer_running, int32_t in_cooltime_id);
  static bool end_speed(unit& io_target, bool in_is_slow, int32_t in_cooltime_id);
};

}  // namespace ns_unit
