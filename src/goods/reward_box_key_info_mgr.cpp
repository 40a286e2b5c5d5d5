/*
 * Sets up the single key store by giving the shared goods store its name, its reward type and its
 * save slot.
 */
#include "goods/reward_box_key_info_mgr.h"

namespace ns_reward_box_key {

reward_box_key_info_mgr& reward_box_key_info_mgr::instance() {
  static reward_box_key_info_mgr store;
  return store;
}

reward_box_key_info_mgr::reward_box_key_info_mgr()
    : quiet_goods_info_mgr("reward_box_key_info_mgr", ns_reward::reward_enum::REWARD_BOX_KEY,
                           ns_save_data::save_data_enum::REWARD_BOX_KEY) {}

}  // namespace ns_reward_box_key
