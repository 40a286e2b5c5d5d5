#pragma once
// What the stage select's panels need of the special modes and the guild
// war (later subsystems): the dungeon, dark eye and infinity tower targets'
// names and battle types, and whether a guild region has a holder. Filled
// once at start-up (app/); an empty link reads as absent ("", -1, false).
#include <cstdint>
#include <functional>
#include <string>

namespace map::stage_select {

struct stage_select_links {
  // The dungeon of a scene: its name with the player's last played level,
  // its battle type (-1 without a dungeon).
  std::function<std::string(int32_t in_scene_index)> dungeon_str_name_with_lv;
  std::function<int32_t(int32_t in_scene_index)> dungeon_battle_type;
  // The dark eye stage of a scene: its name with the player's dark eye level ("" without one).
  std::function<std::string(int32_t in_scene_index)> dark_eye_str_name_with_lv;
  // The player's current tower floor (below 1: none), its battle type, the
  // tower's name-and-floor text.
  std::function<int32_t()> infinity_tower_floor;
  std::function<int32_t(int32_t in_floor)> infinity_tower_battle_type;
  std::function<std::string()> infinity_tower_str_name_with_floor;
  // The guild war store holds a holder record for the region.
  std::function<bool(int32_t in_stage_index)> guild_region_has_holder;

  static stage_select_links& instance();
};

}  // namespace map::stage_select
