#pragma once
// The placement and query object of one side: a single instance per side
// that outlives battles and reaches the current side through the battle
// context. It holds the side's horizontal geometry, picks the positioner of
// each made unit by scene, answers the units' questions about the side and
// keeps the joker and defense-object rules and the saved-target cache.
#include <array>
#include <typeinfo>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/sides/side_cast_cache.h"
#include "battle/sides/side_make_interface.h"
#include "battle/sides/util_target_saved.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "frame/team_abstract.h"

namespace ns_unit {
class unit;
class unit_dead_data;
class unit_list_abstract;
}  // namespace ns_unit

namespace ns_team {

class team_base;

class util_team_base : public util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_team_abstract";
  static constexpr float DEFENSE_LINE_AND_CRYSTAL_INTEVAL = 8.0f;
  static constexpr float CRYSTAL_SPACE = 1.4f;
  static constexpr float UNIT_OFFSET = 2.0f;
  using team_type = team_enum::team_type;
  using unit = ns_unit::unit;
  using unit_type = ns_unit::unit_enum::unit_type;
  using unit_list = std::vector<unit*>;

  ~util_team_base() override;

  // The current side of this kind; null outside a battle.
  team_base* team() const;
  int get_team_type() const override;

  // Geometry.
  virtual bool set_default_pos() = 0;
  bool set_default_pos_internal(float in_start_x, int in_dir);
  float start_origin_x() const override { return start_origin_x_; }
  float unit_offset_x() const { return unit_offset_x_; }
  int dir_offset() const { return dir_offset_; }
  float crystal_x() const override { return crystal_x_; }
  float crystal_x_origin() const { return crystal_x_origin_; }
  void set_crystal_x(float in_x) { crystal_x_ = in_x; }
  float defense_line_x() const { return crystal_x_ + DEFENSE_LINE_AND_CRYSTAL_INTEVAL * static_cast<float>(dir_offset_); }
  float vs_mode_start_x() const;

  // Placement of a made unit by scene; false without unit or positioner.
  virtual bool refresh_pos_unit(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) = 0;
  virtual bool refresh_pos_unit_cpu(unit*, int32_t, int32_t) { return false; }
  virtual bool refres_pos_drum(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
    return refresh_pos_unit_cpu(in_unit, in_unit_count, in_total_count);
  }
  bool refresh_pos_pvp(unit* in_unit, int32_t in_unit_count, int32_t in_total_count);
  bool refresh_pos_soldier(unit* in_hero);
  bool reset_game_obj_make_count();
  // How many objects of each index were placed this battle.
  std::map<int32_t, int32_t>& game_obj_make_count() { return game_obj_make_count_dic_; }

  // Side-wide operations.
  bool reset_init(team_enum::battle_type in_battle_type);
  bool reset_units();
  void set_state_idle() override;
  bool battle_start();

  // Queries (insertion order; "first" is the earliest joined).
  unit* get_unit_using_id(int32_t in_id) const override;
  unit* get_unit_using_type(int in_unit_type, int32_t in_unit_index, int32_t in_inventory_index) const override;
  unit* get_unit_using_floor(int32_t in_tower_id, int32_t in_floor) const override;
  unit* get_alive_unit() const;
  unit_list get_unit_list(const unit* in_except_unit, bool in_is_find_dead_unit, const unit* in_src_unit,
                          float in_range, bool in_is_find_defense_obj) const override;
  unit_list get_unit_list_using_rect(int32_t in_cell_index, const unit* in_except_unit, bool in_is_find_dead_unit,
                                     const unit* in_src_unit, float in_range,
                                     bool in_is_find_defense_obj) const override;
  unit_list get_unit_list(unit_type in_unit_type, bool in_is_find_dead_unit) const;
  unit_list get_unit_list_using_skill_index(const std::vector<int32_t>& in_skill_indices,
                                            bool in_is_except_dead) const;
  unit_list get_unit_list_in_squad(const unit* in_src_unit, bool in_include_src, bool in_include_dead) const override;
  unit_list get_unit_list_using_squad_id(int32_t in_squad_id) const override;
  unit_list get_unit_list_using_tower_id(int32_t in_tower_id) const override;
  unit_list get_soldiers_using_maker_id(int32_t in_maker_id) const;
  unit_list get_units_using_maker_id(int32_t in_maker_id, const ns_unit::unit_list_abstract* in_list) const;
  // A skill's candidates on this side: the attackable units for an attack, the living units without the
  // defence objects for a heal, buff or debuff.
  unit_list get_skill_attack_candidates(const unit* in_src_unit, float in_reach) const {
    return get_attack_enable_unit_list(in_src_unit, false, in_reach, true);
  }
  unit_list get_skill_other_candidates(const unit* in_src_unit, float in_reach) const {
    return get_unit_list(nullptr, false, in_src_unit, in_reach, false);
  }
  unit_list get_attack_enable_unit_list(const unit* in_src_unit, bool in_is_check_range, float in_range,
                                        bool in_is_enable_empty) const override;
  unit_list get_attack_enable_unit_list_using_rect(const unit* in_src_unit, int32_t in_cell_index,
                                                   bool in_is_check_range, float in_range,
                                                   bool in_is_enable_empty) const override;
  // The walk reads the side in place, without the list.
  void walk_attack_enable_units(const unit* in_src_unit, attack_enable_walker& in_walker) const override;
  bool get_is_defense_line_exist() const override;
  bool set_pos_rect(int32_t in_unit_id, int32_t in_prev_index, int32_t in_new_index) override;
  void touch_pos_rect(int32_t in_index) override;

  // Deaths and their follow-ups.
  bool unit_dead(unit_type in_unit_type, int32_t in_unit_index, int32_t in_inventory_index, bool in_is_direct,
                 bool in_is_enable_dead_list, bool in_is_enable_do_before_dead) const;
  bool change_state_after_defense_line_dead() const;
  bool check_dead_defense_obj(const ns_unit::unit_dead_data& in_data) const;
  // Takes away what the source gave this side's living units.
  bool remove_ability(const unit* in_src_unit) const;
  bool joker_use(int32_t in_src_hero_index, int32_t in_src_squad_id, int32_t in_joker_hero_index, float in_x,
                 float in_y) const;
  bool joker_use(const ns_unit::unit_dead_data& in_data) const;

  // Saved targets.
  ns_unit::unit* get_saved_target(const unit* in_unit, bool in_is_check_hurtable) const override;
  bool save_saved_target(const unit* in_unit, unit* in_target) override;
  bool reset_target_saved() { return util_target_saved_.reset(); }

 protected:
  explicit util_team_base(team_type in_team) : team_type_(in_team) {}
  // The positioner of that kind, made on first use; null when none is registered.
  side_positioner* positioner(pos_kind in_kind);

 private:
  // Units of the ids in order, missing ones left out.
  static unit_list units_of(const team_base& in_side, const std::vector<int32_t>& in_ids);
  // The side's units in join order, read from its list of units without a lookup per id.
  unit_list all_units() const;
  unit_list filter_range(const unit_list& in_units, const unit* in_except_unit, bool in_is_find_dead_unit,
                         const unit* in_src_unit, float in_range, bool in_is_find_defense_obj) const;
  // Takes the side found by the caller: finding it is the dearest step of a per-cell query.
  unit_list attack_enable(const team_base& in_side, const std::vector<int32_t>& in_ids, const unit* in_src_unit,
                          bool in_is_check_range, float in_range, bool in_is_enable_empty) const;

  team_type team_type_;
  float start_origin_x_ = 0.0f;
  float unit_offset_x_ = 0.0f;
  int dir_offset_ = 0;
  float crystal_x_ = 0.0f;
  float crystal_x_origin_ = 0.0f;
  std::map<int32_t, int32_t> game_obj_make_count_dic_;
  util_target_saved util_target_saved_;
  std::array<std::unique_ptr<side_positioner>, static_cast<size_t>(pos_kind::END)> positioners_;
  // The per-cell queries ask for the side many times a search.
  side_cast_cache<team_abstract, team_base> side_cast_;
};

}  // namespace ns_team
