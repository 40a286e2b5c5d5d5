#pragma once
// ns_ad::ad_reward_data_mgr: the reward of each watch number of the day (from
// 1), from the login answer. Its size is the day's limit.
#include <cstdint>
#include <vector>

#include "frame/data_struct.h"
#include "goods/reward_data.h"

namespace ns_ad {

class ad_reward_data_mgr {
 public:
  static ad_reward_data_mgr& instance();
  // Refused for a missing or invalid reward, a count below 1 or a count already held.
  int add_item(int32_t in_count, ns_reward::reward_data_ptr in_reward);
  // Null for a negative or absent count.
  ns_reward::reward_data_ptr get_item(int32_t in_count) const;
  int reset() { return items_.reset(); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

 private:
  ad_reward_data_mgr() = default;
  data_struct<int32_t, ns_reward::reward_data_ptr> items_;
};

}  // namespace ns_ad
