#pragma once
// The fire mountain's rewards: every kill of a boss-type monster drops one
// equipment ingredient of a rolled grade; a clear gives the rolled clear
// reward (a box, one of 85, 472, 473, 474, or 475 from level 10).
#include <cstdint>
#include <string_view>

#include "battle_modes/dungeon/util_reward_clear_roll.h"
#include "frame/unit_dead_data.h"

namespace ns_scene_dungeon_fire_mountain {

// The grade of a kill drop's roll r: A, B, C, D below 0.05, 0.2, 0.5 and above.
ns_reward::reward_data_ptr dead_reward_of(float in_r);

class util_reward : public ns_scene_dungeon::util_reward_clear_roll {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_fire_mountain.util_reward";

  util_reward();
  // A boss-type monster's drop at its place; false for anything else.
  bool take_dead_reward(const ns_unit::unit_dead_data* in_dead_data, int32_t in_dungeon_lv);
  // r drawn from the logic random source.
  static ns_reward::reward_data_ptr make_dead_reward();
};

}  // namespace ns_scene_dungeon_fire_mountain
