/*
 * Loads a stat-object row in two independent steps: load() takes the index and ability from JSON,
 * load_stat() the base and extra stat ranges. The ability table is reached through a virtual call,
 * so load() must run on a fully constructed derived object.
 */
#include "abilities/stat_obj_data.h"

namespace ns_stat_obj {

bool stat_obj_data::load(const json_data* in_data) {
  if (in_data == nullptr) return false;
  index_ = in_data->i;
  // The result is ignored on purpose: a negative option index simply means a row without an
  // ability, and the load still succeeds.
  load_ability(in_data->o_i);
  return true;
}

bool stat_obj_data::load_ability(int in_option_index) {
  if (in_option_index < 0) return false;
  const stat_obj_ability_data* row = get_ability_data_for_load(in_option_index);
  if (row == nullptr) return false;
  // A private copy: later changes to the ability table do not reach the row.
  if (row->data() != nullptr) ability_.emplace(*row->data());
  return true;
}

bool stat_obj_data::load_stat(const ns_unit::stat_minmax_data& in_stat, int in_add_stat_min, int in_add_stat_max,
                              const std::vector<ns_unit::stat_minmax_data>* in_add_stat_list) {
  stat_ = in_stat;
  add_stat_count_min_ = in_add_stat_min;
  add_stat_count_max_ = in_add_stat_max;
  // A false result only means there are no extra stats, so it does not fail the load.
  load_add_stat_list(in_add_stat_list);
  return true;
}

bool stat_obj_data::load_add_stat_list(const std::vector<ns_unit::stat_minmax_data>* in_list) {
  add_stat_list_.clear();
  if (in_list == nullptr || in_list->empty()) return false;
  add_stat_list_ = *in_list;
  return true;
}

const ns_unit::stat_minmax_data* stat_obj_data::get_stat_data(int in_stat_index) const {
  // NONE must never match, even if the base range or a candidate itself has that index.
  if (in_stat_index == ns_unit::stat_enum::NONE) return nullptr;
  if (stat_.index_ == in_stat_index) return &stat_;
  for (const ns_unit::stat_minmax_data& stat : add_stat_list_)
    if (stat.index_ == in_stat_index) return &stat;
  return nullptr;
}

}  // namespace ns_stat_obj
