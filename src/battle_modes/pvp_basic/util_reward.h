#pragma once
// The arena's drop: one soul-stone object where the battle was decided,
// shown only (nothing is credited); the clear drop at most once a battle,
// each fail drop replacing the one before.
#include <string_view>

#include "battle/frame/util_reward_abstract.h"

namespace ns_scene_pvp_basic {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_pvp_basic.util_reward";

  bool take_clear_reward(float in_x, float in_y, ns_scene_ingame::game_data_abstract* in_game_data) override;
  bool take_fail_reward(float in_x, float in_y) override { return make_battle_reward(in_x, in_y); }
  bool make_battle_reward(float in_x, float in_y);
};

}  // namespace ns_scene_pvp_basic
