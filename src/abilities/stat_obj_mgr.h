#pragma once
// The single instance offering the reinforcement rule and the range checks.
#include <memory>
#include <vector>

#include "abilities/stat_obj_util_exception.h"
#include "abilities/util_reinforcement.h"

namespace ns_stat_obj {

class stat_obj_enum {};

class stat_obj_mgr {
 public:
  static stat_obj_mgr& instance();

  float get_stat_value_include_reinforcement(int in_stat_index, float in_value, int in_lv) const {
    return util_reinforcement_.get_stat_value_include_reinforcement(in_stat_index, in_value, in_lv);
  }
  // The stats raised to the level; null for a missing or empty list or a level above the maximum.
  std::unique_ptr<std::vector<ns_unit::stat_data>> get_stat_include_reinforcement_list(
      const std::vector<ns_unit::stat_data>* in_stat_list, int in_reinforcement_lv, int in_max_reinforcement_lv) const;
  bool check_exception_stat(std::vector<ns_unit::stat_data>* io_stat_list, const stat_obj_data* in_row) const {
    return util_exception_.check_exception_stat(io_stat_list, in_row);
  }
  bool check_exception_ability(std::vector<ns_ability::ability_stat_data>* io_ability_list,
                               const stat_obj_data* in_row) const {
    return util_exception_.check_exception_ability(io_ability_list, in_row);
  }

 private:
  stat_obj_mgr() = default;

  util_reinforcement util_reinforcement_;
  util_exception util_exception_;
};

}  // namespace ns_stat_obj
