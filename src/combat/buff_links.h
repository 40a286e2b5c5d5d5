#pragma once
// What buff application and restore ask of the battle unit beyond its
// current interface: the overlay (icons, gauges), the model (cloak,
// animation speed), its birth position type, moves and reactions, the
// monster table and the berserk rule of the ability engine. Filled in app/.
// An empty entry does nothing and answers "absent": position type NONE, the
// x unchanged, no berserk, no status cleared.
#include <cstdint>
#include <functional>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit;

struct buff_links {
  // Units (overlay): the buff icon of a kind with its ratio; the hp gauge's poison and side looks;
  // the curse gauge.
  std::function<void(unit& io_unit, ns_buff::buff_enum::index in_buff_index, float in_ratio)> buff_show;
  std::function<void(unit& io_unit)> set_hp_gauge_poison;
  std::function<void(unit& io_unit)> set_hp_gauge_normal;
  std::function<void(unit& io_unit)> show_curse_gauge;
  // Units (model): cloak on and off; the animation speed after a speed change.
  std::function<void(unit& io_unit)> clocking;
  std::function<void(unit& io_unit)> unclocking;
  std::function<void(unit& io_unit)> refresh_model_speed;
  // Units: the position type the unit was made with.
  std::function<unit_enum::pos_type(const unit& in_unit)> pos_type_origin;
  // Units: to the ground or the sky height of that type.
  std::function<void(unit& io_unit, unit_enum::pos_type in_pos_type)> pos_y_change;
  // Units: the new x held inside the battlefield for that side.
  std::function<float(float in_old_x, float in_new_x, float in_width_half, ns_team::team_enum::team_type in_team)>
      check_pos_x_exception;
  // Units: the hurt state, forced.
  std::function<void(unit& io_unit)> set_state_hurt;
  // Units: drops the target and picks a new one (the side it counts for may have changed).
  std::function<void(unit& io_unit)> reset_target;
  // Units: ends every running timer of a kind and undoes each.
  std::function<bool(unit& io_unit, ns_buff::buff_enum::index in_buff_index)> recover_status;
  // Units (monster table): whether a monster may be pushed back (empty: it may).
  std::function<bool(const unit& in_unit)> is_knock_back_enable;
  // Combat (ability engine): the berserk start and end of a timer.
  std::function<bool(unit& io_unit, float in_prob, float in_duration, bool in_is_check_state)> berserker_start;
  std::function<bool(unit& io_unit, int32_t in_cooltime_id, bool in_is_detail_restore)> berserker_end;

  // `reset_target`, or without it the plain drop of the unit's target.
  void drop_target(unit& io_unit) const;

  static buff_links& instance();
  void reset_to_defaults() { *this = buff_links{}; }
};

}  // namespace ns_unit
