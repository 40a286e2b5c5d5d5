#pragma once
// The fire mountain's controller: the pattern's controller with the
// equipment ingredient drops of boss-type kills.
#include <string_view>

#include "battle_modes/dungeon/dungeon_drop_controller.h"
#include "battle_modes/dungeon_fire_mountain/brain.h"
#include "battle_modes/dungeon_fire_mountain/util_reward.h"

namespace ns_scene_dungeon_fire_mountain {

class controller : public ns_scene_dungeon::dungeon_drop_controller<scene_dungeon_fire_mountain, util_reward> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_fire_mountain.controller";
};

}  // namespace ns_scene_dungeon_fire_mountain
