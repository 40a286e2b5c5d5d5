#pragma once
// What the reward boxes need of a later subsystem; may stay empty.
#include <functional>

namespace ns_reward_box {

struct reward_box_links {
  // The warehouse popup on its reward box tab, without its empty check
  // (the warehouse of the item screens). Empty: the inventory-full
  // confirm opens nothing.
  std::function<void()> show_warehouse_reward_box;

  static reward_box_links& instance();
};

}  // namespace ns_reward_box
