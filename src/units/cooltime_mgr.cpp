/*
 * Answers from a fixed switch, with no state of its own, so one shared instance serves every
 * caller.
 */
#include "units/cooltime_mgr.h"

namespace ns_unit {

cooltime_mgr& cooltime_mgr::instance() {
  static cooltime_mgr mgr;
  return mgr;
}

// Types outside the switch, BUFF_POISON for one, may have several timers at once.
bool cooltime_mgr::is_cooltime_unique_type(cooltime_enum::type in_type) const {
  switch (in_type) {
    case cooltime_enum::BUFF_SHIELD:
    case cooltime_enum::BUFF_DAZZLE:
    case cooltime_enum::BUFF_CLOCKING:
    case cooltime_enum::BUFF_BERSERKER:
    case cooltime_enum::BUFF_SLOW:
    case cooltime_enum::BUFF_TIME_STOP:
      return true;
    default:
      return false;
  }
}

}  // namespace ns_unit
