#pragma once
// The tower's rewards: none at the end of a floor and none for kills; the
// floor's clear request carries the experience.
#include <string_view>

#include "battle/frame/util_reward_abstract.h"

namespace ns_scene_infinity_tower {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_infinity_tower.util_reward";

  bool take_clear_reward(float, float, ns_scene_ingame::game_data_abstract*) override { return true; }
  bool take_fail_reward(float, float) override { return true; }
};

}  // namespace ns_scene_infinity_tower
