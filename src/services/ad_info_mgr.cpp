/*
 * Provides the single instances of the watch counter and the reward table, and the table's guarded
 * access by watch number.
 */
#include "services/ad_info_mgr.h"
#include "services/ad_reward_data_mgr.h"

namespace ns_ad {

ad_info_mgr& ad_info_mgr::instance() {
  static ad_info_mgr mgr;
  return mgr;
}

ad_reward_data_mgr& ad_reward_data_mgr::instance() {
  static ad_reward_data_mgr mgr;
  return mgr;
}

// The first reward for a watch number stays; a repeated number returns 0 and changes nothing.
int ad_reward_data_mgr::add_item(int32_t in_count, ns_reward::reward_data_ptr in_reward) {
  if (!in_reward || !in_reward->is_valid() || in_count <= 0 || items_.has_item(in_count)) return 0;
  return items_.add(in_count, std::move(in_reward));
}

ns_reward::reward_data_ptr ad_reward_data_mgr::get_item(int32_t in_count) const {
  if (in_count < 0) return nullptr;
  return items_.get_item(in_count);
}

}  // namespace ns_ad
