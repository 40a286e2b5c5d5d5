#pragma once
// The slime dungeon's scene root (scene "dungeon_slime"): the dungeons' scene
// with its definition (offence), no background or field of its own loaded,
// no camera trip (RESET starts READY on its first frame), a 0.3 s ready
// pause that shows the start banner, a 180 s battle, and the error word
// "slime".
#include <string_view>

#include "battle_modes/dungeon/dungeon_mode_scene.h"
#include "battle_modes/dungeon_slime/dungeon_slime_enums.h"
#include "frame/scene_enum.h"
#include "frame/sound_enum.h"

namespace ns_scene_dungeon_slime {

class brain;
class controller;
class game_data;

class scene_dungeon_slime
    : public ns_scene_dungeon::dungeon_mode_scene<scene_dungeon_slime, brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon_slime.scene_dungeon_slime";
  static constexpr const char* NAME = "ns_scene_dungeon_slime";
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::DUNGEON_SLIME;
  static constexpr std::string_view SHORT_NAME = "slime";
  static constexpr std::string_view ROOT_NAME = "scene_dungeon_slime";
  // The scene brings its own background and field.
  static constexpr std::string_view PATH_BG = "";
  static constexpr std::string_view PATH_FIELD = "";
  static constexpr float READY_TIME = 0.3f;
  static constexpr float BATTLE_TIME = enums::BATTLE_DURATION;
  static constexpr ns_sound::sound_enum::group_type::value MUSIC = ns_sound::sound_enum::group_type::GAME;
  using state_numbers = enums;

  // READY's start banner, which the camera trip shows in the other dungeons.
  void on_ready_entered();
};

}  // namespace ns_scene_dungeon_slime
