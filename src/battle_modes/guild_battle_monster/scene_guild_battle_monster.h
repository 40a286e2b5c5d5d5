#pragma once
// The guild monster battle's scene root (scene "guild_battle_monster", 9, a
// scene of the stage battle's type): the player's guild battle party takes a
// region nobody holds from the monsters of its stage, fought as the stage's
// own battle type. It reports like the guild battle, with the enemy uid
// "-1", and shows the guild battle's result popups.
#include <string_view>

#include "battle_modes/guild_battle/guild_mode_scene.h"
#include "battle_modes/guild_battle_monster/guild_battle_monster_enums.h"
#include "frame/shared_enums.h"
#include "frame/sound_enum.h"
#include "world_map/stage_data.h"

namespace ns_scene_guild_battle_monster {

class brain;
class controller;
class game_data;

class scene_guild_battle_monster
    : public ns_scene_guild_battle::guild_mode_scene<scene_guild_battle_monster, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_guild_battle_monster.scene_guild_battle_monster";
  static constexpr const char* NAME = "ns_scene_guild_battle_monster";
  static constexpr std::string_view ROOT_NAME = "scene_guild_battle_monster";
  static constexpr float READY_TIME = ns_scene_guild_battle::READY_TIME;
  static constexpr float BATTLE_TIME = ns_scene_guild_battle::BATTLE_TIME;
  static constexpr float END_BANNER_TIME = ns_scene_guild_battle::END_BANNER_TIME;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  static constexpr bool IS_VERSUS = false;
  static constexpr bool ENEMY_CARD_MONSTERS = false;
  using state_numbers = enums;

  // The region's stage is fought as its own battle type.
  static map::map_enum::battle_type battle_type_of(const map::stage_data& in_stage) { return in_stage.battle_type(); }
};

}  // namespace ns_scene_guild_battle_monster
