#pragma once
// The slime dungeon's rewards: no kill drops; once per battle, at the clear,
// the first reward row of the level played (14 of upgrade ingredient 0 at
// level 7 with the built-in definition).
#include <cstdint>
#include <string_view>

#include "battle/frame/util_reward_abstract.h"
#include "goods/reward_data.h"

namespace ns_scene_dungeon_slime {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_slime.util_reward";

  // At the clear position; false without game data, after the first take, without
  // a reward row or when the store refuses it.
  bool take_clear_reward(float in_x, float in_y, ns_scene_ingame::game_data_abstract* in_game_data) override;
  bool take_fail_reward(float, float) override { return true; }
  // The level's first reward row in the current scene's definition; null when missing.
  static ns_reward::reward_data_ptr get_reward_data(int32_t in_dungeon_lv);
};

}  // namespace ns_scene_dungeon_slime
