#pragma once
// Dungeon keys (reward type 25): a single-entry counted store whose changes
// go to the dungeon owner's key refresh (goods_store_links::dungeon_key_refresh).
#include "goods/goods_info_mgr_single.h"

namespace ns_dungeon {

class dungeon_key_info_mgr final : public ns_goods::goods_info_mgr_single {
 public:
  static dungeon_key_info_mgr& instance();

 protected:
  void onDispatchRefresh(const obj_list& in_list) override;

 private:
  dungeon_key_info_mgr();
};

}  // namespace ns_dungeon
