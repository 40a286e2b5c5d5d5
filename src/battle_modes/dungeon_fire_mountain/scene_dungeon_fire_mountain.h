#pragma once
// The fire mountain's scene root (scene "dungeon_fire_mountain"): the
// dungeons' scene with its definition (offence), its background and field,
// a 600 s battle, and the error word "f_m".
#include <string_view>

#include "battle_modes/dungeon/dungeon_mode_scene.h"
#include "battle_modes/dungeon_fire_mountain/dungeon_fire_mountain_enums.h"
#include "frame/scene_enum.h"
#include "frame/sound_enum.h"

namespace ns_scene_dungeon_fire_mountain {

class brain;
class controller;
class game_data;

class scene_dungeon_fire_mountain
    : public ns_scene_dungeon::dungeon_mode_scene<scene_dungeon_fire_mountain, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_fire_mountain.scene_dungeon_fire_mountain";
  static constexpr const char* NAME = "ns_scene_dungeon_fire_mountain";
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::DUNGEON_FIRE_MOUNTAIN;
  static constexpr std::string_view SHORT_NAME = "f_m";
  static constexpr std::string_view ROOT_NAME = "scene_dungeon_fire_mountain";
  static constexpr std::string_view PATH_BG = "prefab/background/dungeon/real/bg/dungeon_fire_mountain";
  static constexpr std::string_view PATH_FIELD = "prefab/background/dungeon/real/field/dungeon_fire_mountain";
  static constexpr float READY_TIME = 0.7f;
  static constexpr float BATTLE_TIME = 600.0f;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  using state_numbers = enums;
};

}  // namespace ns_scene_dungeon_fire_mountain
