#pragma once
// A loaded row of a stat-object table (the equipment row derives from it):
// the ranges of the object's base and extra stats and its own copy of the
// ability range record.
#include <cstdint>
#include <optional>
#include <vector>

#include "abilities/ability_paired_data.h"
#include "abilities/stat_obj_ability_data.h"
#include "abilities/stat_obj_json_data.h"
#include "abilities/unit_stat_data.h"

namespace ns_stat_obj {

class stat_obj_data {
 public:
  virtual ~stat_obj_data() = default;

  // The ability row at that position of the row's ability table, or null.
  virtual const stat_obj_ability_data* get_ability_data_for_load(int in_index) const = 0;

  bool load(const json_data* in_data);
  bool load_ability(int in_option_index);
  bool load_stat(const ns_unit::stat_minmax_data& in_stat, int in_add_stat_min, int in_add_stat_max,
                 const std::vector<ns_unit::stat_minmax_data>* in_add_stat_list);
  // Replaces the candidate list by a copy; false for a missing or empty list.
  bool load_add_stat_list(const std::vector<ns_unit::stat_minmax_data>* in_list);
  // The range of a stat: the base one, else the first candidate; null when none.
  const ns_unit::stat_minmax_data* get_stat_data(int in_stat_index) const;

  int index() const { return index_; }
  const ns_unit::stat_minmax_data& stat() const { return stat_; }
  int add_stat_count_min() const { return add_stat_count_min_; }
  int add_stat_count_max() const { return add_stat_count_max_; }
  const std::vector<ns_unit::stat_minmax_data>& add_stat_list() const { return add_stat_list_; }
  int ability_count() const { return ability_ ? 1 : 0; }
  const ns_ability::ability_stat_minmax_default_data* get_ability_data() const { return ability_ ? &*ability_ : nullptr; }

 private:
  int index_ = -1;
  ns_unit::stat_minmax_data stat_;
  int add_stat_count_min_ = 0;
  int add_stat_count_max_ = 0;
  std::vector<ns_unit::stat_minmax_data> add_stat_list_;
  std::optional<ns_ability::ability_stat_minmax_default_data> ability_;
};

}  // namespace ns_stat_obj
