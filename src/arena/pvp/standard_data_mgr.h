#pragma once
// The arena's standards, asked once per run (a filled store refuses the
// request). The client shows them; it computes nothing from them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "arena/pvp/standard_data.h"

namespace ns_pvp_basic {

class standard_data_mgr {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.standard_data_mgr";

  static standard_data_mgr& instance();
  standard_data_mgr(const standard_data_mgr&) = delete;
  standard_data_mgr& operator=(const standard_data_mgr&) = delete;

  void init() {
    items_score_.clear();
    items_reward_.clear();
    items_reward_battle_.clear();
  }
  bool reset() {
    init();
    return true;
  }
  // No value is checked.
  bool add_item_score(int32_t in_attack_type, int32_t in_type, int32_t in_sub_type, int32_t in_score);
  // Refused for a rank below 1 or a missing or invalid reward.
  bool add_item_reward(int32_t in_rank, const ns_reward::reward_data* in_reward1_data,
                       const ns_reward::reward_data* in_reward2_data);
  // Refused for reward type -1, an index below 0 or a value below 1.
  bool add_item_reward_battle(int32_t in_type, int32_t in_reward_type, int32_t in_reward_index,
                              int64_t in_reward_value);
  // Brackets by rank, ascending.
  bool sort_item_reward();

  const standard_data_score* get_score_item(int32_t in_attack_type, int32_t in_type, int32_t in_sub_type) const;
  const standard_data_reward_battle* get_reward_battle_item(int32_t in_type) const;

  const std::vector<standard_data_reward>& items_reward() const { return items_reward_; }
  const std::vector<standard_data_reward_battle>& items_reward_battle() const { return items_reward_battle_; }
  bool is_exist() const { return !items_score_.empty(); }

 private:
  standard_data_mgr() = default;

  std::vector<standard_data_score> items_score_;
  std::vector<standard_data_reward> items_reward_;
  std::vector<standard_data_reward_battle> items_reward_battle_;
};

}  // namespace ns_pvp_basic
