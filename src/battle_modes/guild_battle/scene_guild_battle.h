#pragma once
// The guild battle's scene root (scene "guild_battle", 8, a PvP scene): the
// player's guild battle party attacks the defence a player of another guild
// team saved for the region, with card monsters on both sides.
#include <string_view>

#include "battle_modes/guild_battle/guild_battle_enums.h"
#include "battle_modes/guild_battle/guild_mode_scene.h"
#include "frame/sound_enum.h"
#include "frame/shared_enums.h"
#include "world_map/stage_data.h"

namespace ns_scene_guild_battle {

class brain;
class controller;
class game_data;

class scene_guild_battle : public guild_mode_scene<scene_guild_battle, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_guild_battle.scene_guild_battle";
  static constexpr const char* NAME = "ns_scene_guild_battle";
  static constexpr std::string_view ROOT_NAME = "scene_guild_battle";
  static constexpr float READY_TIME = ns_scene_guild_battle::READY_TIME;
  static constexpr float BATTLE_TIME = ns_scene_guild_battle::BATTLE_TIME;
  static constexpr float END_BANNER_TIME = ns_scene_guild_battle::END_BANNER_TIME;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  static constexpr bool IS_VERSUS = true;
  static constexpr bool ENEMY_CARD_MONSTERS = true;
  using state_numbers = enums;

  // My side always attacks; the owner's side defends its crystal.
  static map::map_enum::battle_type battle_type_of(const map::stage_data&) { return map::map_enum::OFFENSE; }
};

}  // namespace ns_scene_guild_battle
