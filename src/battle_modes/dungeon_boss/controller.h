#pragma once
// The boss dungeon's controller: the pattern's controller with the boss
// ingredient drops of killed monsters at the level being played.
#include <string_view>

#include "battle_modes/dungeon/dungeon_drop_controller.h"
#include "battle_modes/dungeon_boss/brain.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "battle_modes/dungeon_boss/util_reward.h"

namespace ns_scene_dungeon_boss {

class controller : public ns_scene_dungeon::dungeon_drop_controller<scene_dungeon_boss, util_reward> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_boss.controller";
};

}  // namespace ns_scene_dungeon_boss
