/*
 * Guards the changes to one stage's progress: the level is checked against the stage table, and
 * received rewards are kept as a list of indexes without repeats.
 */
#include "world_map/stage_info.h"

#include <algorithm>

#include "world_map/stage_data_mgr.h"
#include "world_map/stage_reward_data.h"

namespace map {

void stage_info::set_lv(int32_t in_value) {
  if (in_value <= 0) return;
  const auto stage = stage_data_mgr::instance().get_item(index_);
  // With a top level of 10, a record at 10 may still move to 11, which marks the top as cleared;
  // from 11 on it no longer changes.
  if (!stage || lv() > stage->max_lv()) return;
  lv_e_.set_value(in_value, false);
}

bool stage_info::add_reward(int32_t in_list_index, map_enum::reward_appear_type in_appear_type) {
  if (in_list_index < 0) return false;
  // True for a repeated SUB entry lets the caller carry on as if it were new.
  if (is_exist_reward(in_list_index)) return in_appear_type == map_enum::reward_appear_type::SUB;
  reward_index_list_.push_back(in_list_index);
  return true;
}

bool stage_info::add_reward(const stage_reward_data* in_entry) {
  if (!in_entry) return false;
  return add_reward(in_entry->list_index(), in_entry->get_appear_type());
}

bool stage_info::is_exist_reward(int32_t in_list_index) const {
  if (in_list_index < 0) return false;
  return std::find(reward_index_list_.begin(), reward_index_list_.end(), in_list_index) != reward_index_list_.end();
}

bool stage_info::is_exist_reward(const stage_reward_data* in_entry) const {
  return in_entry && is_exist_reward(in_entry->list_index());
}

}  // namespace map
