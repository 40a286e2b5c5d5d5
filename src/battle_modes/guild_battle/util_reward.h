#pragma once
// The guild battles' rewards: none at the end of the battle; the result
// report's experience is all the battle gives.
#include <string_view>

#include "battle/frame/util_reward_abstract.h"

namespace ns_scene_guild_battle {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_guild_battle.util_reward";

  bool take_clear_reward(float, float, ns_scene_ingame::game_data_abstract*) override { return false; }
  bool take_fail_reward(float, float) override { return false; }
};

}  // namespace ns_scene_guild_battle
