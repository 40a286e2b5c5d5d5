#pragma once
// Box keys (reward type 12), counted by grade. The client never takes keys
// for a box opening; the server's counts come back with the goods. A change
// is announced to nobody.
#include "goods/announcing_stores.h"
#include "ui/pic_enums.h"

namespace ns_reward_box_key {

class reward_box_key_info_mgr final : public ns_goods::quiet_goods_info_mgr<reward_box_key_enum::index> {
 public:
  static reward_box_key_info_mgr& instance();

 private:
  reward_box_key_info_mgr();
};

}  // namespace ns_reward_box_key
