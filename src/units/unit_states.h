/*
 * Turns a state type number into a newly allocated state object for the owner class O. A switch
 * picks the class. A number without a case goes on to unit_state_table, which decides between null
 * and a plain unit_state_base that only carries a timer step. The caller owns the result, and no
 * two results share fields, so the speed a rush keeps between enter and execute belongs to one
 * object.
 */
#pragma once
// The state object of each unit state type.

#include <memory>

#include "units/unit_state_attack.h"
#include "units/unit_state_base.h"
#include "units/unit_state_buff.h"
#include "units/unit_state_dead.h"
#include "units/unit_state_idle.h"
#include "units/unit_state_move.h"
#include "units/unit_state_move_defense.h"
#include "units/unit_state_ready.h"
#include "units/unit_state_ready_defense_monster.h"
#include "units/unit_state_skill_flat_move.h"
#include "units/unit_state_skill_rush.h"
#include "units/unit_state_skill_tornado.h"
#include "units/unit_state_table.h"
#include "units/unit_state_use_skill.h"

namespace ns_unit {

// None outside 0..24.
template <class O>
std::unique_ptr<state<O>> make_unit_state(int in_type) {
  using st = unit_enum::state_type;
  // A number that names no state, such as the -1 that stands for no current state, matches no case
  // and is left to the range check below the switch.
  switch (static_cast<st>(in_type)) {
    case st::IDLE: return std::make_unique<state_idle<O>>();
    case st::IDLE_COOLTIME: return std::make_unique<state_idle_cooltime<O>>();
    case st::APPEAR: return std::make_unique<state_appear<O>>();
    case st::MOVE: return std::make_unique<state_move<O>>();
    case st::MOVE_SQUAD: return std::make_unique<state_move_squad<O>>();
    case st::MOVE_FORMATION: return std::make_unique<state_move_formation<O>>();
    case st::MOVE_DEFENSE_LINE: return std::make_unique<state_move_defense_line<O>>();
    case st::MOVE_DEFENSE_CRYSTAL: return std::make_unique<state_move_defense_crystal<O>>();
    case st::READY: return std::make_unique<state_ready<O>>();
    case st::READY_DEFENSE: return std::make_unique<state_ready_defense<O>>();
    case st::READY_DEFENSE_LINE: return std::make_unique<state_ready_defense_line<O>>();
    case st::READY_DEFENSE_MONSTER: return std::make_unique<state_ready_defense_monster<O>>();
    case st::ATTACK: return std::make_unique<state_attack<O>>();
    case st::ATTACK_MAKE: return std::make_unique<state_attack_make<O>>();
    case st::DEFENSE: return std::make_unique<state_defense<O>>();
    case st::DEAD: return std::make_unique<state_dead<O>>();
    case st::DEAD_ANI: return std::make_unique<state_dead_ani<O>>();
    case st::USE_SKILL: return std::make_unique<state_use_skill<O>>();
    case st::HURT: return std::make_unique<state_hurt<O>>();
    case st::DAZZLE: return std::make_unique<state_dazzle<O>>();
    case st::STUN: return std::make_unique<state_stun<O>>();
    case st::FLAT: return std::make_unique<state_flat<O>>();
    case st::SKILL_TORNADO: return std::make_unique<state_skill_tornado<O>>();
    // The default constructor sets the number of turns, 3 for the rush against 2 for the tornado.
    case st::SKILL_RUSH: return std::make_unique<state_skill_rush<O>>();
    case st::SKILL_FLAT_MOVE: return std::make_unique<state_skill_flat_move<O>>();
    default: break;
  }
  if (!unit_state_table::is_valid(in_type)) return nullptr;
  // The base class has no timer step of its own choice, as state_use_skill has when it passes ALL,
  // so the step is read from the table.
  return std::make_unique<unit_state_base<O>>(unit_state_table::timer_step(in_type));
}

}  // namespace ns_unit
