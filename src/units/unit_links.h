#pragma once
// What the units ask of the subsystems above them, filled in app/ when those
// are built. An empty entry answers "absent": the skill check finds nothing
// amiss, the ability passes and the equipment list add nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "abilities/unit_stat_data.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
class ability_stat_data;
}
namespace ns_equipment {
class equipment_info;
}

namespace ns_unit {

class unit_stat;
class unit;
class unit_revival_data;
class unit_make_data;
class unit_view;
class unit_attack_abstract;
class unit_skill_abstract;
class hurt_dps_data;
class unit_equipment_sub_list;

// What the skill tables say of one skill.
struct unit_skill_facts {
  bool is_active_but_passive = false;  // stage pass not counted
  bool is_stage_pass = false;          // active but passive only with the stage pass counted
  bool is_active = false;              // use type ACTIVE
  bool is_multi = false;
  bool is_use_one_time = false;
  bool is_direct_start = false;
  bool is_action_attack = false;  // the active data's action type is ATTACK
};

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
  // Combat: undoes one timed buff of the unit (the buff path's restore).
  std::function<void(unit& io_unit, int32_t in_buff_index, cooltime_enum::type in_type, int32_t in_cooltime_id)>
      status_restore;
  // Combat conversion tables: the buff of a timer type and the timer type of
  // a buff; -1 and NONE when unmapped.
  std::function<int32_t(cooltime_enum::type in_type)> buff_index_of_cooltime;
  std::function<cooltime_enum::type(int32_t in_buff_index)> cooltime_of_buff;

  // Views: the unit's model, model object and overlay; empty: no view.
  std::function<std::unique_ptr<unit_view>(unit& io_unit)> make_view;
  // Combat: the unit's normal-attack kind; empty: none.
  std::function<std::unique_ptr<unit_attack_abstract>(unit& io_unit)> make_unit_attack;
  // Combat: the unit's skill kind for its own skill; empty: none.
  std::function<std::unique_ptr<unit_skill_abstract>(unit& io_unit, bool in_need_delay)> make_unit_skill;
  // Combat: the skill table's answers for a skill; none without row.
  std::function<std::optional<unit_skill_facts>(int32_t in_skill_index)> skill_facts;
  // Combat: the timer type of an ability's cooldown; NONE for an unmapped ability.
  std::function<cooltime_enum::type(int32_t in_ability_index)> ability_cooltime_type;
  // Combat: makes the skill's effect data for the unit and uses the skill.
  std::function<bool(unit& io_unit)> use_skill;
  // Combat: whether the buff mapped to the timer type hurts over time.
  std::function<bool(cooltime_enum::type in_type)> is_dps_cooltime;
  // Combat: one damage-over-time hit of the entry on the unit.
  std::function<bool(unit& io_unit, const hurt_dps_data& in_entry)> hurt_dps;
  // Combat: ends the berserker look, restoring its stat changes when asked.
  std::function<void(unit& io_unit, int32_t in_cooltime_id, bool in_need_restore_detail)> berserker_end;
  // Combat: the BOMB1 explosion effect at the unit's centre, of its half size times the scale.
  std::function<void(unit& io_unit, float in_scale)> show_bomb_effect;
  // Combat: the skill symbol over the unit.
  std::function<void(unit& io_unit)> show_skill_symbol;
  // World map: the battle type of the last played stage (DEFENSE 0,
  // OFFENSE 1, VS 2); -1 without one.
  std::function<int()> last_played_stage_battle_type;
  // Heroes: the hero catalogue's revival event for that hero of that side.
  std::function<void(ns_team::team_enum::team_type in_team, int32_t in_hero_index)> dispatch_hero_revival;
  // Heroes: the hero store's skill-use event for the hero bar.
  std::function<void(unit& io_unit)> dispatch_hero_skill_use;
  // Combat: applies an ability entry to the target as a buff from the source (its chance and resistance).
  std::function<bool(unit& io_src, unit& io_target, const ns_ability::ability_stat_data& in_data)> use_ability_buff;
  // Heroes: the side's hero list's make data of that hero at that level, made by the summoning unit.
  std::function<std::unique_ptr<unit_make_data>(unit& in_maker, int32_t in_hero_index, int32_t in_lv)>
      make_hero_summon_data;

  // Sub-weapons: the unit's own sub-weapon list, made at its first init; empty: none carried.
  std::function<std::unique_ptr<unit_equipment_sub_list>(unit& io_unit)> make_equipment_sub_list;
  // Combat conversion table: the ability that carries a sub-weapon index; -1 when unmapped.
  std::function<int32_t(int32_t in_equipment_sub_index)> ability_of_equipment_sub;
  // Combat: the ability index of a skill's passive row; -1 without row or ability.
  std::function<int32_t(int32_t in_skill_index)> skill_ability_index;
  // Team-wide buffs: the store of side `in_side` copies into the unit's
  // container what it grants that unit in the scene, with the leader's index.
  std::function<bool(ns_team::team_enum::team_type in_side, int32_t in_scene_index,
                     ns_team::team_enum::team_type in_unit_team, int32_t in_unit_type, int32_t in_unit_index,
                     ns_ability::ability_container& io_abilities,
                     const std::vector<const unit*>* in_target_unit_list, int32_t in_leader_index)>
      global_buff_refresh_unit;
  // Team-wide buffs: adds a skill-carried team-wide ability of a maker to its side.
  std::function<bool(int32_t in_scene_index, int32_t in_container_type, ns_team::team_enum::team_type in_team,
                     const ns_ability::ability_stat_data& in_data, int32_t in_maker_unit_id,
                     int32_t in_maker_unit_type, int32_t in_maker_unit_index, int32_t in_maker_unit_inventory_index)>
      global_buff_add;
  // Items: the kind index of the hero that wears that owned soldier in the
  // scene, from the side's soldier-equip store; -1 without one.
  std::function<int32_t(int32_t in_scene_index, ns_team::team_enum::team_type in_team,
                        int32_t in_soldier_inventory_index)>
      soldier_wearer_hero_index;
  // Heroes: my heroes' and soldiers' stats are to be recomputed.
  std::function<void()> reset_did_refresh_stat;
  // Heroes: the hero catalogue's refresh event for every hero.
  std::function<void()> dispatch_refresh_stat;

  static unit_links& instance();
  void reset_to_defaults() { *this = unit_links{}; }
};

}  // namespace ns_unit
