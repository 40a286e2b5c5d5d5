/*
 * Holds the single dungeon key store and passes its changes to the dungeon_key_refresh link.
 */
#include "goods/dungeon_key_info_mgr.h"

#include "goods/goods_store_links.h"

namespace ns_dungeon {

dungeon_key_info_mgr& dungeon_key_info_mgr::instance() {
  static dungeon_key_info_mgr store;
  return store;
}

dungeon_key_info_mgr::dungeon_key_info_mgr()
    : goods_info_mgr_single("dungeon_key_info_mgr", ns_reward::reward_enum::DUNGEON_KEY,
                            ns_save_data::save_data_enum::NONE) {}

// The list is ignored: with a single entry there is no index to hand on.
void dungeon_key_info_mgr::onDispatchRefresh(const obj_list&) {
  if (const auto& announce = ns_goods::goods_store_links::instance().dungeon_key_refresh) announce();
}

}  // namespace ns_dungeon
