/*
 * Keeps three lists of arena rules in one process-wide store. Rows are appended one by one, the
 * season brackets are put in order by a separate sort call, and lookups scan for the first match.
 * Duplicates are kept, so the row added earlier answers for a repeated key.
 */
#include "arena/pvp/standard_data_mgr.h"

#include <algorithm>

namespace ns_pvp_basic {

namespace {

using ns_pvp::pvp_enum;

}  // namespace

standard_data_mgr& standard_data_mgr::instance() {
  static standard_data_mgr mgr;
  return mgr;
}

bool standard_data_mgr::add_item_score(int32_t in_attack_type, int32_t in_type, int32_t in_sub_type,
                                       int32_t in_score) {
  items_score_.push_back({static_cast<pvp_enum::attack_type>(in_attack_type),
                          static_cast<pvp_enum::battle_result>(in_type),
                          static_cast<pvp_enum::score_sub_type>(in_sub_type), in_score});
  return true;
}

bool standard_data_mgr::add_item_reward(int32_t in_rank, const ns_reward::reward_data* in_reward1_data,
                                        const ns_reward::reward_data* in_reward2_data) {
  // The null tests must stand before is_valid, which goes through the pointers. Both rewards are
  // copied, so the caller keeps its own.
  if (in_rank < 1 || !in_reward1_data || !in_reward2_data || !in_reward1_data->is_valid() ||
      !in_reward2_data->is_valid())
    return false;
  items_reward_.push_back({in_rank, *in_reward1_data, *in_reward2_data});
  return true;
}

bool standard_data_mgr::add_item_reward_battle(int32_t in_type, int32_t in_reward_type, int32_t in_reward_index,
                                               int64_t in_reward_value) {
  // Index 0 is accepted but value 0 is not: an index of 0 with a value of 1 is stored.
  if (in_reward_type == -1 || in_reward_index < 0 || in_reward_value < 1) return false;
  items_reward_battle_.push_back({static_cast<pvp_enum::battle_result>(in_type),
                                  ns_reward::reward_data(in_reward_type, in_reward_index, in_reward_value)});
  return true;
}

bool standard_data_mgr::sort_item_reward() {
  // Ranks added as 11, 1, 4 become 1, 4, 11, so the first bracket covers ranks 1 to 3. Stable
  // sorting leaves equal ranks in the order they were added.
  std::stable_sort(items_reward_.begin(), items_reward_.end(),
                   [](const standard_data_reward& a, const standard_data_reward& b) { return a.rank < b.rank; });
  return true;
}

const standard_data_score* standard_data_mgr::get_score_item(int32_t in_attack_type, int32_t in_type,
                                                             int32_t in_sub_type) const {
  // The result points into the vector: a later add or reset can invalidate it, so use it at once.
  // Null means no such rule was sent.
  for (const standard_data_score& each : items_score_)
    if (each.attack_type == in_attack_type && each.type == in_type && each.sub_type == in_sub_type) return &each;
  return nullptr;
}

const standard_data_reward_battle* standard_data_mgr::get_reward_battle_item(int32_t in_type) const {
  for (const standard_data_reward_battle& each : items_reward_battle_)
    if (each.type == in_type) return &each;
  return nullptr;
}

}  // namespace ns_pvp_basic
