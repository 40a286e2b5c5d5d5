#pragma once
// The martin dungeon's scene root (scene "dungeon_martin"): the dungeons'
// scene with its definition (defence), its background and field, the boss
// dungeon's times and trip, and the error word "martin".
#include <string_view>

#include "battle_modes/dungeon/dungeon_mode_scene.h"
#include "battle_modes/dungeon_martin/dungeon_martin_enums.h"
#include "frame/scene_enum.h"
#include "frame/sound_enum.h"

namespace ns_scene_dungeon_martin {

class brain;
class controller;
class game_data;

class scene_dungeon_martin
    : public ns_scene_dungeon::dungeon_mode_scene<scene_dungeon_martin, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_martin.scene_dungeon_martin";
  static constexpr const char* NAME = "ns_scene_dungeon_martin";
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::DUNGEON_MARTIN;
  static constexpr std::string_view SHORT_NAME = "martin";
  static constexpr std::string_view ROOT_NAME = "scene_dungeon_martin";
  static constexpr std::string_view PATH_BG = "prefab/background/dungeon/real/bg/dungeon_martin";
  static constexpr std::string_view PATH_FIELD = "prefab/background/dungeon/real/field/dungeon_martin";
  static constexpr float READY_TIME = 0.7f;
  static constexpr float BATTLE_TIME = 300.0f;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  using state_numbers = enums;
};

}  // namespace ns_scene_dungeon_martin
