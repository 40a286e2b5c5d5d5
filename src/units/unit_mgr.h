#pragma once
// unit_mgr: the single instance through which the battle asks about units
// and unit kinds: static data by kind (from the catalogue each unit type
// registers), boss, bomb and drooby tests, movement and attack abilities,
// layer reach, the maker and the tactics of a unit, summon placement, object
// template paths, the skill cooldown formula, and the start of a unit in a
// battle. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/vec.h"

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "frame/multicast_event.h"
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
class unit_base_stat;
class unit_stat;
class unit_ui;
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
  // The same row for a holder that keeps it (the menu figures).
  std::shared_ptr<const unit_local_data> get_unit_local_data_ptr(int32_t in_type, int32_t in_index) const;
  float get_origin_move_vel(unit_enum::unit_type in_type, int32_t in_index) const;
  bool is_enable_move(unit_enum::unit_type in_type, int32_t in_index) const;
  bool is_enable_move(const unit* in_unit) const;
  // The kind's attack interval is at least 0 and below 100.
  bool is_enable_attack(const unit* in_unit) const;
  bool is_boss(unit_enum::unit_type in_type, int32_t in_index) const;
  bool is_boss(const unit* in_unit) const;
  bool is_drooby(const unit* in_unit) const;
  bool is_drooby(int32_t in_type, int32_t in_index) const;
  bool is_bomb_type(const unit* in_unit) const;
  bool is_dwarf(const unit* in_unit) const;
  bool is_tanker(unit_enum::unit_type in_type, int32_t in_index) const;
  // The kind's type column (hero type, soldier sub type, monster type); -1 without one.
  int32_t get_kind_sub_type(unit_enum::unit_type in_type, int32_t in_index) const;
  // The kind's display name; empty for type -1, an index below 0 or no static data.
  std::string str_unit_name(int32_t in_type, int32_t in_index) const;
  // The kind's position type; -1 without static data. The unit form reads
  // the record first.
  int get_unit_pos_type(int32_t in_type, int32_t in_index) const;
  int get_unit_pos_type(const unit* in_unit) const;
  // The type column of a hero or soldier row; -1 otherwise.
  int32_t get_unit_sub_type(int32_t in_type, int32_t in_index) const;
  int32_t get_unit_sub_type(const unit* in_unit) const;
  static int32_t get_material_index(int32_t, int32_t) { return -1; }
  // A soldier of kind MOMO (43).
  static bool is_momo(const unit* in_unit);
  // The portrait of a hero, soldier or monster kind; a hero's large one from
  // the hero catalogue. Null for other types.
  engine::sprite_ptr get_pic(int32_t in_type, int32_t in_index) const;
  engine::sprite_ptr get_pic_big(int32_t in_type, int32_t in_index) const;

  // --- texts: localised, "{0}" the number where there is one ------------------------------
  static std::string str_unit_type(int32_t in_unit_type);
  static std::string str_pos_type(int32_t in_pos_type);
  static std::string str_range_type(int32_t in_range_type);
  // Empty for a level below 0.
  static std::string str_lv(int32_t in_lv);
  static std::string str_lv2(int32_t in_lv);
  static std::string str_max_lv(int32_t in_lv);
  static std::string str_star(int32_t in_lv);
  static std::string str_awakening_lv(int32_t in_lv);
  static std::string str_gold_awakening_lv(int32_t in_lv);
  static std::string str_transcedence_lv(int32_t in_lv);
  // Log texts, not localised.
  static std::string str_team_type_for_log(int32_t in_team);
  static std::string str_unit_type_for_log(int32_t in_unit_type);
  static std::string str_pos_type_for_log(int32_t in_pos_type);
  static std::string str_range_type_for_log(int32_t in_range_type);

  // --- layers and sides ------------------------------------------------------------------
  // DISABLE when the attacker's layers exclude the target's layer, else HIGH.
  static int calc_range_type_priority(unit_enum::attack_pos_type in_src_attack_pos_type,
                                      unit_enum::pos_type in_dest_pos_type);
  static int calc_range_type_priority(const unit* in_src, const unit* in_dest);
  // The long form; only the attacker's layers and the target's position count.
  static int calc_range_type_priority(int32_t, unit_enum::pos_type, unit_enum::range_type,
                                      unit_enum::attack_pos_type in_src_attack_pos_type,
                                      unit_enum::pos_type in_dest_pos_type, unit_enum::range_type) {
    return calc_range_type_priority(in_src_attack_pos_type, in_dest_pos_type);
  }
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
  static std::string get_file_path(unit_enum::unit_type in_type, const std::string& in_filename);
  // The art set's figure of the kind, "figure/{type}/{index}"; empty without static data.
  std::string get_figure_name(unit_enum::unit_type in_type, int32_t in_index) const;
  // The ghost object is drawn with the dead unit's kind.
  std::string get_ghost_file_path(unit_enum::unit_type in_type, int32_t in_index) const;
  static std::string get_ghost_file_path(unit_enum::unit_type in_type, const std::string& in_filename);

  // --- menu unit views (util_unit_ui), with defaults for what a form leaves out:
  // position (0, 0), scale 1, anchors top-left, no fitting ---------------------------------
  unit_ui* make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                        engine::vec3 in_scale, engine::vec2 in_anchor_min, engine::vec2 in_anchor_max,
                        bool in_touch_enabled, float in_rect_height, float in_max_scale) const;
  unit_ui* make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent,
                        bool in_touch_enabled) const;
  unit_ui* make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                        bool in_touch_enabled) const;
  unit_ui* make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                        engine::vec3 in_scale, bool in_touch_enabled) const;
  unit_ui* make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                        engine::vec3 in_scale, int32_t in_anchor_preset, bool in_touch_enabled) const;
  unit_ui* make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                        int32_t in_anchor_preset, bool in_touch_enabled, float in_rect_height,
                        float in_max_scale) const;
  // The menu template of the kind; empty without static data.
  std::string get_ui_path(int32_t in_type, int32_t in_index) const;
  // The object units are made under; null once it is destroyed (the battle
  // scene that made it has gone), so no unit is made under freed memory.
  engine::game_object* parent_transform() const { return parent_transform_.get(); }
  void set_parent_transform(engine::game_object* in_parent) { parent_transform_ = in_parent; }

  // --- battle start, placement, tactics -------------------------------------------------
  bool battle_start(unit* in_unit, bool in_is_exist_defense_line) const;
  bool reset_basic_state(unit* in_unit, bool in_is_change_force, bool in_is_exist_defense_line) const {
    return util_basic_state_.reset_basic_state(in_unit, in_is_change_force, in_is_exist_defense_line);
  }
  // The start x of the unit's side; 0 for no unit or side.
  float new_pos_x_from_start(const unit* in_unit) const;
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

  // --- stat refreshes and team-wide buffs --------------------------------------------
  // The stats keep their team-wide buffs, take the unit's abilities again and
  // the party chemistry; false without stats.
  bool refresh_buff_stat(ns_team::team_enum::team_type in_team, int32_t in_scene_index, int32_t in_unit_type,
                         int32_t in_unit_index, unit_stat* io_stat, const ns_ability::ability_container* in_ability_data,
                         bool in_is_reset_all) const;
  // A hero's slot buff of the party chemistry on its hp (id 9992, CHEMISTRTY);
  // false for other types and a ratio of 0.
  bool refresh_buff_stat_using_chemistry(ns_team::team_enum::team_type in_team, int32_t in_scene_index,
                                         int32_t in_stage_index, int32_t in_set_index, int32_t in_unit_type,
                                         int32_t in_unit_index, unit_stat* io_stat) const;
  // What the unit grants both sides as team-wide buffs, refreshed.
  bool refresh_global_buff_ability(const unit* in_unit, int32_t in_scene_index) const;
  bool refresh_global_buff_ability(ns_ability::ability_container* in_ability_data,
                                   ns_team::team_enum::team_type in_unit_team, int32_t in_unit_type,
                                   int32_t in_unit_index, int32_t in_scene_index,
                                   const std::vector<const unit*>* in_target_unit_list,
                                   int32_t in_unit_inventory_index, const unit* in_unit) const;
  // A skill whose ability is a team-wide buff joins its side's buffs.
  bool refresh_global_buff_skill(ns_team::team_enum::team_type in_team, int32_t in_container_type,
                                 const unit_base_stat* in_base_stat, int32_t in_scene_index, int32_t in_maker_unit_id,
                                 int32_t in_maker_unit_type, int32_t in_maker_unit_index,
                                 int32_t in_maker_unit_inventory_index) const;
  // The enemy's reserved team-wide buffs take nothing yet.
  static bool refresh_enemy_global_buff(const std::vector<int32_t>*) { return true; }
  static bool refresh_enemy_global_buff_game_obj(int32_t) { return true; }
  static bool refresh_enemy_global_buff_monster(int32_t) { return true; }
  static bool refresh_enemy_global_buff_monster_big(int32_t) { return true; }
  static bool refresh_enemy_global_buff_monster_obj(int32_t) { return false; }
  static int32_t get_lv_using_dungeon(int32_t in_origin_lv, int32_t = -1) { return in_origin_lv; }
  // Automatic level-up never happens.
  static bool level_up_auto() { return false; }
  // The hero catalogue's refresh for every hero; the argument is not used.
  bool dispatch_refresh_stat(int32_t in_pet_index) const;
  // My heroes' and soldiers' stats are to be recomputed.
  bool reset_did_refresh_stat() const;
  // The leader of an owned unit in a scene: a hero leads itself; a soldier
  // follows the hero wearing it. -1 otherwise.
  int32_t get_leader_index(int32_t in_scene_index, ns_team::team_enum::team_type in_team, int32_t in_unit_type,
                           int32_t in_unit_index, int32_t in_unit_inventory_index) const;

  // --- screens and events -----------------------------------------------------------
  // The popup STAT_DETAIL with the six values; refused for type or scene -1.
  bool show_stat_detail(int32_t in_unit_type, int32_t in_unit_index, int32_t in_inventory_index,
                        int32_t in_scene_index, int32_t in_stage_index, int32_t in_set_index) const;
  multicast_event<void(int32_t, bool)> event_stat_show;
  multicast_event<void(bool)> event_stat_showing;
  multicast_event<void(int32_t, int32_t)> event_talk_icon_show;
  bool dispatch_stat_show(int32_t in_unit_type, bool in_is_show) { return event_stat_show.dispatch(in_unit_type, in_is_show); }
  bool dispatch_stat_showing(bool in_is_show) { return event_stat_showing.dispatch(in_is_show); }
  // Refused for an index below 0 or type -1.
  bool dispatch_talk_icon_show(int32_t in_unit_type, int32_t in_unit_index);
  // Distinct, non-empty names.
  bool add_db_name(const std::string& in_name);
  void reset_db_names() { unit_db_names_vec_.clear(); }
  bool remove_db_names(const std::vector<std::string>* in_names);
  const std::vector<std::string>& unit_db_names_vec() const { return unit_db_names_vec_; }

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
  engine::ref<engine::game_object> parent_transform_;
  bool need_check_tuto_after_attack_ = false;
  std::vector<std::string> unit_db_names_vec_;
};

}  // namespace ns_unit
