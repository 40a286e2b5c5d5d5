#pragma once
// What the battle abilities ask of the parts built beside and above them:
// the by-type use of an entry and its skill records (skill kinds and skill
// objects), a sub-weapon's skill (sub-weapons), a side's party heroes and a
// hero's worn items and complete sets (parties, heroes, equipment), the
// side's summon lists (battle sides) and the camera's centre. Filled in
// app/. An empty entry answers "absent": no use, no record, no hero, no
// item, no list.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "abilities/ability_stat_data.h"
#include "combat/skill_effect_data.h"
#include "frame/battle_enums.h"
#include "frame/rect.h"
#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit;
class unit_stat;
class unit_make_data;
class unit_revival_data;

// One party hero as the battle abilities see it: its table facts, levels
// and its stats refreshed for the scene.
struct ability_hero_facts {
  int32_t hero_index = -1;
  int32_t hero_type = -1;  // hero_enum::type
  unit_enum::range_type range_type = unit_enum::range_type::NONE;
  const unit_stat* stat = nullptr;
  int32_t lv = 1;
  int32_t awakening = 0;
  int32_t transcedence = 0;
  int32_t star = 1;
};

// One worn piece: its base index (for sets) and its abilities at its level.
struct ability_worn_item {
  int32_t base_index = -1;
  std::vector<ns_ability::ability_stat_data> abilities;
};

// The maker facts a summon is made from.
struct summon_maker_facts {
  const unit_stat* stat = nullptr;
  const ns_ability::ability_container* ability_data = nullptr;
  int32_t squad_id = -1;
  int32_t maker_id = -1;
  ns_team::team_enum::team_type team = ns_team::team_enum::NONE;
  unit_enum::pos_type pos_type = unit_enum::pos_type::GROUND;
  float right = 0.0f;
  float left = 0.0f;
  float y = 0.0f;
  int32_t lv = 1;
  int32_t awakening = 0;
  int32_t transcedence = 0;
  int32_t star = 1;
};

// What a summon's make record is built from (monster or battlefield object).
struct summon_record_args {
  unit_enum::unit_type unit_type = unit_enum::NONE;
  int32_t unit_index = -1;
  const summon_maker_facts* maker = nullptr;
  float attack_add_ratio = 0.0f;
  float life_time = 0.0f;
  std::vector<int32_t> additional_info;
};

struct ability_engine_links {
  using team_type = ns_team::team_enum::team_type;
  using record_ptr = std::shared_ptr<ns_skill::skill_effect_data>;

  // Skill kinds: fires one entry by its ability type.
  std::function<bool(unit& io_unit, const ns_ability::ability_stat_data& in_entry)> use_ability;
  // Sub-weapons: the unit readies the sub-weapon's skill.
  std::function<bool(unit& io_unit, int32_t in_equipment_sub_index)> ready_skill_equipment_sub;
  // Skill objects: the buff record of an entry (unit form: source present; card form: none).
  std::function<record_ptr(unit* in_src, const ns_ability::ability_stat_data& in_entry, const unit_stat* in_stat,
                           const ns_ability::ability_container* in_abilities, int32_t in_unit_type,
                           int32_t in_unit_index)>
      make_buff_record;
  // Skill objects: the skill record of an entry (card form: no unit, the hero's type, index and stats).
  std::function<record_ptr(unit* in_src, const ns_ability::ability_stat_data& in_entry, const unit_stat* in_stat,
                           int32_t in_unit_type, int32_t in_unit_index)>
      make_skill_record;

  // Parties and heroes: the side's party heroes for the scene in slot order, stats refreshed.
  std::function<std::vector<ability_hero_facts>(team_type in_team, int32_t in_scene)> party_heroes;
  // Equipment: the hero's worn WEAPON, SHIELD, RING and NECKLACE of that side in the scene
  // (base -1: empty place); none without a wear record.
  std::function<std::optional<std::array<ability_worn_item, 4>>(team_type in_team, int32_t in_scene,
                                                                int32_t in_hero_index)>
      worn_items;
  // Equipment: the abilities of the complete sets the four bases fulfil, every piece count
  // from two up to the worn one, in set order; none when a set has no row.
  std::function<std::optional<std::vector<ns_ability::ability_stat_data>>(const std::array<int32_t, 4>& in_bases)>
      set_abilities;

  // Battle sides: the maker's living summons of a kind made by abilities, their removal,
  // the make record of a summon and the made unit.
  std::function<int32_t(team_type in_team, unit_enum::unit_type in_type, int32_t in_index, int32_t in_maker_id)>
      count_summons;
  std::function<void(team_type in_team, unit_enum::unit_type in_type, int32_t in_index, int32_t in_maker_id)>
      remove_summons;
  std::function<std::shared_ptr<unit_make_data>(const summon_record_args& in_args)> make_summon_record;
  std::function<unit*(team_type in_team, const std::shared_ptr<unit_make_data>& in_record, float in_x, float in_y)>
      make_summon_unit;
  // Battle sides: the side's unit list of the record's unit type revives the unit.
  std::function<bool(const unit_revival_data& in_revival_data)> revive;
  // Battlefield objects: the durian ball a bullet's hit makes at the hit rectangle, its start and dust.
  std::function<bool(unit& io_from, const ns_rect::rect_center& in_hit_rect)> make_obj_from_bullet;
  // Camera: the centre x of the battle view; none without a view.
  std::function<std::optional<float>()> camera_center_x;

  static ability_engine_links& instance();
  void reset_to_defaults() { *this = ability_engine_links{}; }
};

}  // namespace ns_unit
