#pragma once
// The unit brain's state table: for each state type, how its per-frame step
// advances the timers, and the brain's state groups (action possible, moving,
// skill running).

#include "frame/battle_enums.h"
#include "units/unit_state_base.h"

namespace ns_unit {

struct unit_state_table {
  using st = unit_enum::state_type;

  static constexpr int END = static_cast<int>(st::END);

  // NONE for a type outside 0 .. END-1.
  static state_timer_step timer_step(int in_type) {
    switch (static_cast<st>(in_type)) {
      case st::IDLE: case st::DEAD: case st::DEAD_ANI: case st::SKILL_TORNADO: case st::SKILL_RUSH:
      case st::SKILL_FLAT_MOVE: case st::APPEAR:
        return state_timer_step::NONE;
      case st::DAZZLE: case st::STUN: case st::FLAT:
        return state_timer_step::BUFF_ONLY;
      default:
        return is_valid(in_type) ? state_timer_step::ALL : state_timer_step::NONE;
    }
  }

  static bool is_valid(int in_type) { return in_type >= 0 && in_type < END; }

  // No current state (-1) counts as one in which nothing is possible.
  static bool is_action_enable(int in_type) {
    switch (static_cast<st>(in_type)) {
      case st::HURT: case st::DAZZLE: case st::STUN: case st::FLAT: case st::DEAD: case st::DEAD_ANI:
      case st::APPEAR:
        return false;
      default:
        return is_valid(in_type);
    }
  }

  static bool is_moving(int in_type) {
    return in_type >= static_cast<int>(st::MOVE) && in_type <= static_cast<int>(st::MOVE_DEFENSE_CRYSTAL);
  }

  static bool is_skill_ing(int in_type) {
    return in_type == static_cast<int>(st::USE_SKILL) ||
           (in_type >= static_cast<int>(st::SKILL_TORNADO) && in_type <= static_cast<int>(st::SKILL_FLAT_MOVE));
  }
};

}  // namespace ns_unit
