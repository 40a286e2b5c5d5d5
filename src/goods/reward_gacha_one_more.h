#pragma once
// One-more tickets (reward type 21): the second pick of the stage-clear card
// flip. All tickets sit in entry 0; a change raises
// reward_gacha_one_more_mgr::event_refresh one frame later.
#include "frame/multicast_event.h"
#include "goods/goods_info_mgr_single.h"

namespace ns_reward_gacha_one_more {

class reward_gacha_one_more_mgr {
 public:
  static reward_gacha_one_more_mgr& instance();

  multicast_event<void()> event_refresh;
  // False when nobody listens.
  bool dispatch_refresh() { return event_refresh.dispatch(); }
};

class reward_gacha_one_more_info_mgr final : public ns_goods::goods_info_mgr_single {
 public:
  static reward_gacha_one_more_info_mgr& instance();

 protected:
  void onDispatchRefresh(const obj_list& in_list) override;

 private:
  reward_gacha_one_more_info_mgr();
};

}  // namespace ns_reward_gacha_one_more
