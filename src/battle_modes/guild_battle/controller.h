#pragma once
// The guild battle's controller: the guild battles' one over its scene.
#include <string_view>

#include "battle_modes/guild_battle/guild_mode_controller.h"
#include "battle_modes/guild_battle/scene_guild_battle.h"

namespace ns_scene_guild_battle {

class controller : public guild_mode_controller<scene_guild_battle> {
 public:
  static constexpr std::string_view TAG = "ns_scene_guild_battle.controller";
};

}  // namespace ns_scene_guild_battle
