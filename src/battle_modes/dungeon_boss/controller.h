#pragma once
// The boss dungeon's controller: the pattern's controller with the boss
// ingredient drops of killed monsters at the level being played.
#include <string_view>

#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "battle_modes/pattern/mode_controller.h"

namespace ns_scene_dungeon_boss {

class controller : public ns_battle_mode::mode_controller<scene_dungeon_boss> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_boss.controller";

  // The frame's, then this mode's reward maker.
  void init() override;
  // The mode's kill drop; false without this mode's reward maker or data.
  bool take_dead_reward(const ns_unit::unit_dead_data& in_dead_data) override;
};

}  // namespace ns_scene_dungeon_boss
