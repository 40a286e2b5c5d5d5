#pragma once
// An owned stat object (owned equipment derives from it): stats, rolled
// abilities, reinforcement, lock and new flags. The lists exist only after
// init_list; until then every query treats them as empty.
#include <memory>
#include <string>
#include <vector>

#include "abilities/ability_stat_data.h"
#include "abilities/stat_obj_data.h"
#include "abilities/unit_stat_data.h"
#include "frame/encrypt_obj.h"

namespace ns_stat_obj {

class stat_obj_info {
 public:
  using stat_list = std::vector<ns_unit::stat_data>;
  using ability_list = std::vector<ns_ability::ability_stat_data>;

  stat_obj_info(int in_inventory_index, int in_obj_index, int in_max_reinforcement_lv);
  virtual ~stat_obj_info() = default;

  // Flips the lock and shows the notice of the new state.
  virtual bool toggle_lock();
  virtual void save_data() {}
  virtual std::string name() const { return std::string(); }
  virtual int name_sub_type() const { return -1; }

  bool init_list();
  // By ascending stat index; false for a missing or empty list.
  bool sort_stat_list();
  static stat_list clone_stat_data(const stat_list* in_src);
  static ability_list clone_ability_data(const ability_list* in_src);

  const ns_unit::stat_data* get_stat(int in_list_index) const;
  const ns_ability::ability_stat_data* get_ability(int in_list_index) const;
  const ns_unit::stat_data* get_stat_using_index(int in_stat_index) const;
  float get_stat_value_include_reinforcement_using_index(int in_stat_index) const;
  // Null for NONE; else a row of that index (value 0 when the object lacks the stat).
  std::unique_ptr<ns_unit::stat_data> get_stat_include_reinforcement_using_index(int in_stat_index) const;

  // True when something is wrong with the number of owned stats.
  bool check_exception_stat_count(const stat_obj_data* in_row) const;
  bool check_exception_stat(const stat_obj_data* in_row);
  bool check_exception_ability(const stat_obj_data* in_row);

  int inventory_index() const { return inventory_index_e_.get_value(); }
  void set_inventory_index(int in_value) { inventory_index_e_.set_value(in_value, true); }
  int obj_index() const { return obj_index_e_.get_value(); }
  int reinforcement_lv() const { return reinforcement_lv_e_.get_value(); }
  void set_reinforcement_lv(int in_value) { reinforcement_lv_e_.set_value(in_value, true); }
  int reinforcement_fail_count() const { return reinforcement_fail_count_e_.get_value(); }
  void set_reinforcement_fail_count(int in_value) { reinforcement_fail_count_e_.set_value(in_value, true); }
  int max_reinforcement_lv() const { return 20; }
  bool is_lock() const { return is_lock_; }
  bool is_new() const { return is_new_; }
  void set_is_new(bool in_is_new) { is_new_ = in_is_new; }
  stat_list* get_stat_list() { return stat_list_.get(); }
  ability_list* get_ability_list() { return ability_list_.get(); }
  int stat_count() const { return stat_list_ ? static_cast<int>(stat_list_->size()) : 0; }
  int ability_count() const { return ability_list_ ? static_cast<int>(ability_list_->size()) : 0; }

 protected:
  // Owned kinds change these: analysis names the object, the server sets the lock.
  encrypt_obj_int inventory_index_e_;
  encrypt_obj_int obj_index_e_;
  encrypt_obj_int max_reinforcement_lv_e_;
  encrypt_obj_int reinforcement_lv_e_{0};
  encrypt_obj_int reinforcement_fail_count_e_{0};
  bool is_lock_ = false;
  bool is_new_ = true;
  std::unique_ptr<stat_list> stat_list_;
  std::unique_ptr<ability_list> ability_list_;
};

}  // namespace ns_stat_obj
