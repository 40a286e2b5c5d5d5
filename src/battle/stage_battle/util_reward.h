#pragma once
// The stage battle's drops: a clear drops the fixed rewards of the cleared
// level once per battle at the place the battle was won; a loss drops nothing.
#include <string_view>

#include "battle/frame/util_reward_abstract.h"

namespace ns_scene_game {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_game.util_reward";

  bool take_clear_reward(float in_pos_x, float in_pos_y, ns_scene_ingame::game_data_abstract* in_game_data) override;
  bool take_fail_reward(float, float) override { return true; }
};

}  // namespace ns_scene_game
