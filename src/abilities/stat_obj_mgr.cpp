/*
 * Holds the shared instance and raises a whole stat list by handing each stat to the single-stat
 * rule, leaving the source list as it was.
 */
#include "abilities/stat_obj_mgr.h"

namespace ns_stat_obj {

stat_obj_mgr& stat_obj_mgr::instance() {
  static stat_obj_mgr mgr;
  return mgr;
}

std::unique_ptr<std::vector<ns_unit::stat_data>> stat_obj_mgr::get_stat_include_reinforcement_list(
    const std::vector<ns_unit::stat_data>* in_stat_list, int in_reinforcement_lv, int in_max_reinforcement_lv) const {
  // A level equal to the maximum still passes: 20 of 20 gives a list, 21 of 20 gives null.
  if (in_stat_list == nullptr || in_stat_list->empty() || in_reinforcement_lv > in_max_reinforcement_lv)
    return nullptr;
  auto list = std::make_unique<std::vector<ns_unit::stat_data>>();
  for (const ns_unit::stat_data& stat : *in_stat_list)
    list->emplace_back(stat.index_, get_stat_value_include_reinforcement(stat.index_, stat.value_, in_reinforcement_lv));
  return list;
}

}  // namespace ns_stat_obj
