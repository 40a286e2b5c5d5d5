#pragma once
// What the units ask of the subsystems above them, filled in app/ when those
// are built. An empty entry answers "absent": the skill check finds nothing
// amiss, the ability passes and the equipment list add nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "abilities/unit_stat_data.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
}
namespace ns_equipment {
class equipment_info;
}

namespace ns_unit {

class unit_stat;
class unit;
class unit_revival_data;

struct unit_links {
  // Combat and skills: true when a unit row's skill values do not fit the skill tables.
  std::function<bool(int32_t in_skill_index, float in_ratio, float in_probability, float in_cooltime,
                     int32_t in_target_type, float in_range_circle)>
      check_skill_exception;
  // Combat: the bullet indices of a bullet-unit row, in order; none for a missing row.
  std::function<std::vector<int32_t>(int32_t in_bullet_unit_type)> bullet_indices_of;
  // Combat: the ability ratio pass, then the value pass, onto the stats.
  std::function<void(unit_stat& io_stat, const ns_ability::ability_container& in_abilities, int32_t in_scene_index,
                     ns_team::team_enum::team_type in_team, int32_t in_unit_type, int32_t in_unit_index)>
      buff_using_ability;
  // Equipment: an item's stats including reinforcement, for that hero.
  std::function<std::optional<std::vector<stat_data>>(const ns_equipment::equipment_info& in_equipment,
                                                      int32_t in_hero_index)>
      equipment_stats;

  // Combat: the unit's before-dead abilities (they may bring hp back).
  std::function<void(unit& io_unit)> do_before_dead;
  // Combat: the after-revival abilities with the invincible time.
  std::function<void(unit& io_unit, float in_invincible_time)> do_after_revival;

  // Combat: lets the abilities react to an ended timer; true when one did.
  std::function<bool(unit& io_unit, cooltime_enum::type in_type, int32_t in_cooltime_id)>
      use_ability_when_cooltime_end;
  // Combat: ends the buff of an ended buff timer.
  std::function<void(unit& io_unit, cooltime_enum::type in_type, int32_t in_cooltime_id)> buff_end;

  static unit_links& instance();
  void reset_to_defaults() { *this = unit_links{}; }
};

}  // namespace ns_unit
