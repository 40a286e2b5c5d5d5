#pragma once
// What the unit skill kinds ask of the parts built beside and above them:
// the model's skill projectile positions, the infinity tower's floors, the
// team-wide ability ratios, the sides' unit lists and the monster, object
// and hero catalogues' summon makers and picks. Filled in app/. An empty
// entry answers "absent": no positions, no floor, ratio 0, no list, no make
// data, no pick (-1 or an empty list).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/logic_enums.h"
#include "frame/shared_enums.h"
#include "units/unit_make_data.h"

namespace ns_unit {

class unit;
class unit_list_abstract;

// The infinity tower floor being played against the best one reached.
struct tower_floor_info {
  int32_t current_lv = -1;
  int32_t best_lv = -1;
  bool is_boss_floor = false;  // a big-boss or normal-boss floor
};

// One summon as the monster and object makers take it (ratios 0 unless set).
struct summon_make_args {
  int32_t index = -1;
  unit* maker = nullptr;
  unit_list_abstract* list = nullptr;
  float atk_ratio = 0.0f;
  float skill_atk_ratio = 0.0f;
  float def_ratio = 0.0f;
  float skill_def_ratio = 0.0f;
  float hp_ratio = 0.0f;
  float live_duration = -1.0f;
  bool use_maker_stat = true;
  logic::enums::obj_list additional_info;
  unit_enum::make_type make_type = unit_enum::make_type::SUMMON_USING_SKILL;
};

// The extra record a summoned ghost carries: whose look it takes and its attack share.
struct ghost_summon_info {
  unit_enum::unit_type unit_type = unit_enum::NONE;
  int32_t unit_index = -1;
  float atk_ratio = 0.0f;
};

struct unit_skill_links {
  using team_type = ns_team::team_enum::team_type;
  using make_data_ptr = std::unique_ptr<unit_make_data>;

  // Unit views: the skill projectile positions of the unit's model.
  std::function<std::vector<engine::vec2>(unit& in_unit)> skill_bullet_pos_list;
  // Infinity tower: the floor being played; none outside the tower.
  std::function<std::optional<tower_floor_info>()> infinity_tower_floor;
  // Team-wide buffs: the ratio of a team-wide ability for that scene, side and unit type.
  std::function<float(int32_t in_scene_index, team_type in_team, int32_t in_unit_type, int32_t in_ability_index)>
      team_ability_ratio;
  // Battle sides: the side's unit list of that type (monsters, battlefield objects, heroes).
  std::function<unit_list_abstract*(team_type in_team, unit_enum::unit_type in_type)> unit_list;
  // Monsters and battlefield objects: the make data of one summon.
  std::function<make_data_ptr(const summon_make_args& in_args)> make_monster_summon;
  std::function<make_data_ptr(const summon_make_args& in_args)> make_game_obj_summon;
  // Monsters: a random boss index (passive bosses when allowed), -1 for none; the
  // table's slimes that are not bosses, in table order.
  std::function<int32_t(bool in_is_enable_passive_boss)> random_boss_index;
  std::function<std::vector<int32_t>()> slime_indices;
  // Heroes: the heroes a random pick may take, in table order.
  std::function<std::vector<int32_t>()> pickable_hero_indices;
  // Arena: the player's last played level of the dungeon of that battle scene; -1 for none.
  std::function<int32_t(int32_t in_scene_index)> dungeon_last_played_lv;

  static unit_skill_links& instance();
  void reset_to_defaults() { *this = unit_skill_links{}; }
};

}  // namespace ns_unit
