#pragma once
// The boss dungeon's scene root (scene "dungeon_boss"): the dungeons' scene
// with the boss dungeon's definition, its fixed background and field, the
// admission paid at READY, a fail at the time-out, the clear and fail
// requests and the dungeon result popups.
#include <string_view>

#include "battle_modes/dungeon/dungeon_mode_scene.h"
#include "battle_modes/dungeon_boss/dungeon_boss_enums.h"
#include "frame/scene_enum.h"
#include "frame/sound_enum.h"

namespace ns_scene_dungeon_boss {

class brain;
class controller;
class game_data;

class scene_dungeon_boss
    : public ns_scene_dungeon::dungeon_mode_scene<scene_dungeon_boss, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_boss.scene_dungeon_boss";
  static constexpr const char* NAME = "ns_scene_dungeon_boss";
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::DUNGEON_BOSS;
  // The dungeon's part of the error tags ("dungeon_clear.boss").
  static constexpr std::string_view SHORT_NAME = "boss";
  static constexpr std::string_view ROOT_NAME = "scene_dungeon_boss";
  static constexpr std::string_view PATH_BG = "prefab/background/dungeon/real/bg/dungeon_boss";
  static constexpr std::string_view PATH_FIELD = "prefab/background/dungeon/real/field/dungeon_boss";
  static constexpr float READY_TIME = 0.7f;
  static constexpr float BATTLE_TIME = 300.0f;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  using state_numbers = enums;
};

}  // namespace ns_scene_dungeon_boss
