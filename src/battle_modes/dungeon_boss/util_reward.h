#pragma once
// The boss dungeon's rewards: nothing at the end of the battle; a killed
// monster that carries a boss ingredient drops that ingredient's reward of
// the level being played (2 x level with the built-in definitions).
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/frame/util_reward_abstract.h"
#include "frame/unit_dead_data.h"
#include "goods/reward_data.h"

namespace ns_scene_dungeon_boss {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_boss.util_reward";

  bool take_clear_reward(float, float, ns_scene_ingame::game_data_abstract*) override { return true; }
  bool take_fail_reward(float, float) override { return true; }

  // Taken (saved and reported), announced, shown with its particle and
  // dropped at the dead unit's place; false for any other unit or no reward.
  bool take_dead_reward(const ns_unit::unit_dead_data* in_dead_data, int32_t in_dungeon_lv);
  // The level's first boss-ingredient row of that ingredient in the current
  // scene's definition; null when missing.
  static ns_reward::reward_data_ptr get_reward_data(int32_t in_dungeon_lv, int32_t in_boss_ingredient_index);
};

}  // namespace ns_scene_dungeon_boss
