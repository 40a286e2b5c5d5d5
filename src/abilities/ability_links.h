#pragma once
// What the abilities ask of the subsystems above them, in one registration
// those subsystems fill when they are built (app/ connects them). An empty
// entry answers "absent": -1, no row, false, "".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/shared_enums.h"

namespace ns_unit {
class unit;
}

namespace ns_ability {

class ability_stat_data;
class ability_stat_minmax_default_data;

// What the ability rules read of a skill row.
struct skill_row_view {
  ns_team::team_enum::team_type target_team = ns_team::team_enum::NONE;
  int32_t buff_index = -1;   // -1: the skill applies no buff
  int32_t action_type = -1;  // ns_skill::skill_enum::action_type
};

// What a summoning ability makes, and the summoned unit's share of its
// summoner's stats.
struct summon_view {
  int32_t unit_type = -1;
  int32_t unit_index = -1;
};
struct summon_ratio_view {
  float attack_ratio = 0.0f;
  float defense_ratio = 0.0f;
  float skill_attack_ratio = 0.0f;
  float skill_defense_ratio = 0.0f;
  float hp_ratio = 0.0f;
};

struct ability_links {
  // Combat and skills: the conversion tables (ability to skill, buff, sub-weapon).
  std::function<int32_t(int32_t in_ability_index)> skill_index_of;
  std::function<int32_t(int32_t in_ability_index)> buff_index_of;
  std::function<int32_t(int32_t in_ability_index)> equipment_sub_index_of;
  // Combat and skills: skill rows and the skill text builders.
  std::function<std::optional<skill_row_view>(int32_t in_skill_index)> skill_row;
  std::function<std::string(int32_t in_skill_index)> skill_name;
  std::function<std::string(float in_prob)> str_prob;
  std::function<std::string(float in_range)> str_range;
  std::function<std::string(int32_t in_target_type, float in_range_circle)> str_range_circle;
  std::function<std::string(int32_t in_target_type, int32_t in_team)> str_target_type;
  std::function<bool(float in_range, float in_range_circle, std::string& io_str)> check_add_range_type2;
  // Sub-weapons: whether a sub-weapon is of the attack kind.
  std::function<bool(int32_t in_equipment_sub_index)> is_attack_sub_weapon;
  // Units: summon data, the summoned unit's row, stat names.
  std::function<std::optional<summon_view>(int32_t in_ability_index)> make_summon_data;
  std::function<std::optional<summon_ratio_view>(int32_t in_unit_type, int32_t in_unit_index)> summon_ratio;
  std::function<std::string(int32_t in_stat_index)> stat_name;
  // Battle units: side, battle id and whether the unit still exists.
  ns_team::team_enum::team_type (*unit_team)(const ns_unit::unit* in_unit) = nullptr;
  int32_t (*unit_id)(const ns_unit::unit* in_unit) = nullptr;
  bool (*unit_exists)(const ns_unit::unit* in_unit) = nullptr;
  // Cards: a new roll of numbers from a range row.
  std::function<std::optional<ability_stat_data>(const ability_stat_minmax_default_data& in_row)> roll_ability;
  // Equipment: the notice a lock change shows (true: now locked).
  std::function<void(bool in_is_lock)> show_lock_notice;

  static ability_links& instance();
  // Empties every entry (tests).
  void reset_to_defaults() { *this = ability_links{}; }
};

}  // namespace ns_ability
