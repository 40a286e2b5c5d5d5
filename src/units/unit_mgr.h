#pragma once
// unit_mgr: the single instance through which the battle asks about units
// and unit kinds: static data by kind (from the catalogue each unit type
// registers), boss, bomb and drooby tests, movement and attack abilities,
// layer reach, the maker and the tactics of a unit, summon placement, object
// template paths, the skill cooldown formula, and the start of a unit in a
// battle. Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "units/util_basic_state.h"

namespace engine {
class game_object;
}
namespace ns_ability {
class ability_container;
}
namespace ns_tactics {
class tactics_info;
}

namespace ns_unit {

class unit;
class unit_catalogue;
class unit_local_data;

class unit_mgr {
 public:
  static constexpr float SKILL_COOLTIME_REDUCE_MAX = 0.5f;
  static constexpr float SKILL_COOLTIME_MIN = 1.0f;
  static constexpr float ATTACK_INTERVAL_MAX = 100.0f;
  static constexpr float SUMMON_SKY_Y = 2.15f;
  static constexpr float SUMMON_GROUND_Y = -0.7f;
  static constexpr float SUMMON_Y_STEP = 0.2f;
  static constexpr float PLACE_GAP = 0.2f;
  static constexpr int STAGE_BATTLE_TYPE_DEFENSE = 0;

  static unit_mgr& instance();
  unit_mgr(const unit_mgr&) = delete;
  unit_mgr& operator=(const unit_mgr&) = delete;

  // --- kinds -------------------------------------------------------------------------
  // The catalogue of HERO, SOLDIER, GAME_OBJ or MONSTER; null clears it.
  bool set_catalogue(unit_enum::unit_type in_type, const unit_catalogue* in_catalogue);
  const unit_local_data* get_unit_local_data(unit_enum::unit_type in_type, int32_t in_index) const;
  float get_origin_move_vel(unit_enum::unit_type in_type, int32_t in_index) const;
  bool is_enable_move(unit_enum::unit_type in_type, int32_t in_index) const;
  bool is_enable_move(const unit* in_unit) const;
  // The kind's attack interval is at least 0 and below 100.
  bool is_enable_attack(const unit* in_unit) const;
  bool is_boss(unit_enum::unit_type in_type, int32_t in_index) const;
  bool is_boss(const unit* in_unit) const;
  bool is_drooby(const unit* in_unit) const;
  bool is_bomb_type(const unit* in_unit) const;
  bool is_dwarf(const unit* in_unit) const;
  bool is_tanker(unit_enum::unit_type in_type, int32_t in_index) const;
  // The kind's type column (hero type, soldier sub type, monster type); -1 without one.
  int32_t get_kind_sub_type(unit_enum::unit_type in_type, int32_t in_index) const;
  // The kind's display name; empty for type -1, an index below 0 or no static data.
  std::string str_unit_name(int32_t in_type, int32_t in_index) const;

  // --- layers and sides ------------------------------------------------------------------
  // DISABLE when the attacker's layers exclude the target's layer, else HIGH.
  static int calc_range_type_priority(unit_enum::attack_pos_type in_src_attack_pos_type,
                                      unit_enum::pos_type in_dest_pos_type);
  static int calc_range_type_priority(const unit* in_src, const unit* in_dest);
  static ns_team::team_enum::team_type get_opponent_team(ns_team::team_enum::team_type in_team);
  static bool is_enable_attack_sky(unit_enum::attack_pos_type in_type);
  static bool is_sky_type(unit_enum::pos_type in_type) { return in_type == unit_enum::pos_type::SKY; }
  static bool is_ground_type(unit_enum::pos_type in_type);
  // Either is GROUND_AND_SKY, or both are equal.
  static bool is_same_pos_type(unit_enum::pos_type in_src, unit_enum::pos_type in_dest);
  // A short-range source against a target that is not short-range.
  static bool is_near_range(unit_enum::range_type in_src, unit_enum::range_type in_dest);
  static bool is_same_squad(const unit* in_src, const unit* in_dest);
  // Long-range, or neither GROUND nor GROUND_AND_SKY.
  static bool is_enable_attack_tower_unit(const unit* in_src);
  static bool is_bomb_attack(unit_enum::attack_type in_type) { return in_type == unit_enum::BOMB; }
  static bool is_bomb_attack(unit_enum::damage_type in_type);
  // SKILL, SKILL_UNABLE_DODGE and SKILL_DIRECT; SKILL_DPS only when asked.
  static bool is_skill_attack(unit_enum::attack_type in_type, bool in_is_dps_include);
  static bool is_monster_big_kind(unit_enum::unit_type in_type) {
    return in_type == unit_enum::MONSTER_BIG || in_type == unit_enum::MONSTER_BIG_OBJ;
  }
  // Whenever the unit exists; the side is not examined.
  static bool is_in_side(const unit* in_unit, ns_team::team_enum::team_type) { return in_unit != nullptr; }

  // --- templates --------------------------------------------------------------------------
  // "unit/{type}/{variant}/{file}"; empty for another type or an empty part.
  static std::string get_file_path_internal(unit_enum::unit_type in_type, const std::string& in_variant,
                                            const std::string& in_filename);
  std::string get_file_path(unit_enum::unit_type in_type, int32_t in_index) const;
  engine::game_object* parent_transform() const { return parent_transform_; }
  void set_parent_transform(engine::game_object* in_parent) { parent_transform_ = in_parent; }

  // --- battle start, placement, tactics -------------------------------------------------
  bool battle_start(unit* in_unit, bool in_is_exist_defense_line) const;
  bool reset_basic_state(unit* in_unit, bool in_is_change_force, bool in_is_exist_defense_line) const {
    return util_basic_state_.reset_basic_state(in_unit, in_is_change_force, in_is_exist_defense_line);
  }
  // Beside a unit: my side's forward is to the right.
  static float new_pos_x_from_unit_forward(const unit* in_unit);
  static float new_pos_x_from_unit_back(const unit* in_unit);
  static float new_pos_x_from_unit_forward(ns_team::team_enum::team_type in_team, float in_right, float in_left);
  static float new_pos_x_from_unit_back(ns_team::team_enum::team_type in_team, float in_right, float in_left);
  // A hero made by no unit leads itself; otherwise the first such hero of the
  // unit's squad; -1 without one.
  int32_t get_leader_index(const unit* in_unit) const;
  // The unit's grid cell from its position; the side's cell table follows.
  bool refresh_pos_rect(unit* in_unit) const;
  // Keeps a unit's top under the battlefield's top and its y at -2 or above;
  // refused for the upper part of a tower, which its bottom places.
  bool check_exception_pos_y(unit* in_unit) const;
  // The unit that takes the hits of this one: a defence cube above the bottom
  // of its tower stands for the bottom cube (the side's unit with the tower id).
  unit* get_main_unit(unit* in_unit) const;
  // Counts 1, 2, 3, 4 give base − 0.2, + 0.4, + 0, + 0.6.
  static float new_pos_y_when_summon(float in_default_pos_y, int32_t in_count, unit_enum::pos_type in_summoner_pos_type,
                                     unit_enum::pos_type in_pos_type);
  // The unit of the same side whose id is the unit's maker id.
  unit* get_maker(const unit* in_unit) const;
  // The deciding hero's tactics (the maker's for a made unit); the enemy's only in PvP.
  ns_tactics::tactics_info* get_tactics_info(const unit* in_unit, int in_action) const;
  // NONE (0) without tactics info.
  int get_tactics_type(const unit* in_unit, int in_action, int in_order) const;

  // The origin time less the usable cooldown reduction (at most half), and
  // not below 1 s; unchanged without abilities.
  float get_skill_cooltime(float in_origin_time, const ns_ability::ability_container* in_ability_data) const;

  // Once per battle reset, after my side's first attack in a stage battle:
  // the skill tutorial, or in a defence stage the team-wide move tutorial.
  bool check_tuto_after_attack(const unit* in_unit);
  bool need_check_tuto_after_attack() const { return need_check_tuto_after_attack_; }
  void set_need_check_tuto_after_attack(bool in_value) { need_check_tuto_after_attack_ = in_value; }

 private:
  unit_mgr() = default;
  const unit_catalogue* catalogue(unit_enum::unit_type in_type) const;
  const unit_local_data* local_data_of(const unit* in_unit) const;

  std::array<const unit_catalogue*, 4> catalogues_{};
  util_basic_state util_basic_state_;
  engine::game_object* parent_transform_ = nullptr;
  bool need_check_tuto_after_attack_ = false;
};

}  // namespace ns_unit
