/*
 * Passes changes of the ticket store on to whoever listens on a separate event object; both are
 * singletons built on first use.
 */
#include "goods/reward_gacha_one_more.h"

namespace ns_reward_gacha_one_more {

reward_gacha_one_more_mgr& reward_gacha_one_more_mgr::instance() {
  static reward_gacha_one_more_mgr mgr;
  return mgr;
}

reward_gacha_one_more_info_mgr& reward_gacha_one_more_info_mgr::instance() {
  static reward_gacha_one_more_info_mgr store;
  return store;
}

reward_gacha_one_more_info_mgr::reward_gacha_one_more_info_mgr()
    : goods_info_mgr_single("reward_gacha_one_more_info_mgr", ns_reward::reward_enum::REWARD_GACHA_ONE_MORE,
                            ns_save_data::save_data_enum::NONE) {}

// The event carries no arguments, so the list stops here, and having no listener is not an error.
void reward_gacha_one_more_info_mgr::onDispatchRefresh(const obj_list&) {
  reward_gacha_one_more_mgr::instance().dispatch_refresh();
}

}  // namespace ns_reward_gacha_one_more
