#pragma once
// One soldier a team owns: kind, inventory index (its store key), exp, use
// cost, transcendence, lock and random additions; level and cap follow from
// them, and stats and abilities are computed for one scene at a time.
#include <cstdint>
#include <memory>

#include "abilities/ability_container.h"
#include "frame/encrypt_obj.h"
#include "frame/shared_enums.h"
#include "heroes/soldier_enum.h"
#include "heroes/soldier_stat_add.h"
#include "units/unit_stat.h"

namespace ns_unit {
class unit;
}

namespace ns_unit::soldier {

class soldier_data;

class soldier_info {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_info";
  using team_type = ns_team::team_enum::team_type;

  soldier_info(int32_t in_inventory_index, team_type in_team, soldier_enum::index in_soldier_index);
  virtual ~soldier_info() = default;

  // Rebuilds stats, cap and level from the table row; false without a row or base stats.
  bool set_after_load();
  void init_nonserialized_items();
  void load_from_server(int32_t in_exp, int64_t in_cost, bool in_is_lock, int32_t in_transcedence_lv);
  bool load_stat_from_server(int32_t in_atk, int32_t in_atk_inc, int32_t in_def, int32_t in_def_inc,
                             int32_t in_skill_atk, int32_t in_skill_atk_inc, int32_t in_skill_def,
                             int32_t in_skill_def_inc, int32_t in_hp, int32_t in_hp_inc);

  soldier_enum::index soldier_index() const { return static_cast<soldier_enum::index>(soldier_index_e_.get_value()); }
  int32_t inventory_index() const { return inventory_index_e_.get_value(); }
  team_type team() const { return team_; }
  int32_t exp() const { return exp_e_.get_value(); }
  int32_t prev_exp() const { return prev_exp_e_.get_value(); }
  int32_t prev_lv() const;
  int32_t lv() const { return lv_e_.get_value(); }
  int32_t lv_max() const { return lv_max_e_.get_value(); }
  bool is_lv_max() const { return lv() >= lv_max(); }
  int64_t use_cost() const { return use_cost_e_.get_value(); }
  int32_t transcedence() const { return transcedence_e_.get_value(); }
  bool is_lock() const { return is_lock_; }
  ns_unit::unit_stat* stat() const { return stat_.get(); }
  const soldier_stat_add* stat_add() const { return stat_add_.get(); }
  soldier_stat_add* stat_add() { return stat_add_.get(); }
  ns_ability::ability_container* ability_data() const { return ability_data_.get(); }
  int32_t refresh_stat_dungeon_index() const { return refresh_stat_dungeon_index_; }

  int32_t stat_add_attack() const { return stat_add_ ? stat_add_->attack() : 0; }
  int32_t stat_add_attack_inc() const { return stat_add_ ? stat_add_->attack_inc() : 0; }
  int32_t stat_add_defense() const { return stat_add_ ? stat_add_->defense() : 0; }
  int32_t stat_add_defense_inc() const { return stat_add_ ? stat_add_->defense_inc() : 0; }
  int32_t stat_add_skill_attack() const { return stat_add_ ? stat_add_->skill_attack() : 0; }
  int32_t stat_add_skill_attack_inc() const { return stat_add_ ? stat_add_->skill_attack_inc() : 0; }
  int32_t stat_add_skill_defense() const { return stat_add_ ? stat_add_->skill_defense() : 0; }
  int32_t stat_add_skill_defense_inc() const { return stat_add_ ? stat_add_->skill_defense_inc() : 0; }
  int32_t stat_add_hp() const { return stat_add_ ? stat_add_->hp() : 0; }
  int32_t stat_add_hp_inc() const { return stat_add_ ? stat_add_->hp_inc() : 0; }

  // Values below 1 are ignored.
  void set_use_cost(int64_t in_value);
  void set_lv(int32_t in_value);
  void set_exp(int32_t in_value);
  void set_transcedence(int32_t in_value);

  void refresh_lv_max();
  void refresh_lv();
  void reset_prev_exp() { prev_exp_e_.set_value(exp(), true); }
  void reset_did_refresh_stat() { refresh_stat_dungeon_index_ = -1; }
  // Draws the ten additions from the logic source; SPECIAL kinds drop them.
  bool refresh_stat_add();
  static int32_t random_stat_add_value(int32_t in_limit);

  bool refresh_stat(bool in_is_force, int32_t in_scene, int32_t in_lv, int32_t in_unit_id, bool in_use_global_buff,
                    ns_unit::unit* in_unit);
  bool refresh_stat(bool in_is_force, int32_t in_scene);
  bool refresh_stat(bool in_is_force);

  // The record side of a job change; false when refused or the send fails.
  bool job_change(soldier_enum::index in_soldier_index);
  virtual bool toggle_lock();

  bool check_exception_exp();
  bool check_exception_lv();
  bool check_exception_stat_add();
  bool check_exception_transcedence();
  bool check_exception();
  bool check_test() const { return false; }

 private:
  std::shared_ptr<soldier_data> row() const;
  // SPECIAL kinds drop the additions, others get a record; false without a row.
  bool prepare_stat_add();

  encrypt_obj_int inventory_index_e_;
  encrypt_obj_int soldier_index_e_;
  team_type team_;
  encrypt_obj_int exp_e_{0};
  encrypt_obj_long use_cost_e_{0};
  std::unique_ptr<soldier_stat_add> stat_add_;
  encrypt_obj_int prev_exp_e_{0};
  encrypt_obj_int lv_e_{1};
  encrypt_obj_int lv_max_e_{0};
  encrypt_obj_int transcedence_e_{0};
  std::unique_ptr<ns_unit::unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> ability_data_;
  int32_t refresh_stat_dungeon_index_ = -1;
  bool is_lock_ = false;
};

}  // namespace ns_unit::soldier
