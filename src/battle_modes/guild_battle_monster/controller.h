#pragma once
// The guild monster battle's controller: the guild battles' one over its scene.
#include <string_view>

#include "battle_modes/guild_battle/guild_mode_controller.h"
#include "battle_modes/guild_battle_monster/scene_guild_battle_monster.h"

namespace ns_scene_guild_battle_monster {

class controller : public ns_scene_guild_battle::guild_mode_controller<scene_guild_battle_monster> {
 public:
  static constexpr std::string_view TAG = "ns_scene_guild_battle_monster.controller";
};

}  // namespace ns_scene_guild_battle_monster
