#pragma once
// What the stage select's panels need of the special modes and the guild
// war (later subsystems): the dungeon, dark eye, arena and infinity tower
// targets' names, battle types, pictures, rewards and enemies, the guild
// war's defence parties and whether a guild region has a holder. Filled once
// at start-up (app/); an empty link reads as absent ("", -1, none, false).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace map {
class stage_reward_data;
struct stage_unit_data;
}  // namespace map

namespace map::stage_select {

// The one reward of a dark eye stage.
struct dark_eye_reward {
  int32_t type = -1;
  int32_t index = -1;
  int64_t value = 0;
};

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
  // The overview pictures of a dungeon or dark eye scene ("" without one).
  std::function<std::string(int32_t in_scene_index, bool in_is_field)> dungeon_overview_path;
  std::function<std::string(int32_t in_scene_index, bool in_is_field)> dark_eye_overview_path;
  // The arena's battle type for an arena scene (-1 without one).
  std::function<int32_t(int32_t in_scene_index)> pvp_battle_type;
  // The monster indexes of a tower floor, in the floor's order.
  std::function<std::vector<int32_t>(int32_t in_floor)> infinity_tower_monster_list;
  // The dungeon of a scene: its top level, the player's last played level,
  // its reward entries and enemy entries of a level, its enemy level.
  std::function<int32_t(int32_t in_scene_index)> dungeon_max_lv;
  std::function<int32_t(int32_t in_scene_index)> dungeon_last_played_lv;
  std::function<std::vector<std::shared_ptr<stage_reward_data>>(int32_t in_scene_index, int32_t in_lv)>
      dungeon_reward_list;
  std::function<std::vector<std::shared_ptr<stage_unit_data>>(int32_t in_scene_index, int32_t in_lv)>
      dungeon_enemy_list;
  std::function<int32_t(int32_t in_scene_index, int32_t in_lv)> dungeon_enemy_lv;
  // The dark eye stage of a scene: its reward (type, index, first value of
  // its value table), its monsters and their level at the player's dark eye level.
  std::function<std::optional<dark_eye_reward>(int32_t in_scene_index)> dark_eye_reward_of;
  std::function<std::vector<int32_t>(int32_t in_scene_index)> dark_eye_monster_list;
  std::function<int32_t(int32_t in_scene_index)> dark_eye_monster_lv;
  // The guild war's defence party of a region: the hero of every slot; none without one.
  std::function<std::optional<std::vector<int32_t>>(int32_t in_stage_index)> guild_defense_party;
  // The guild war store holds a holder record for the region.
  std::function<bool(int32_t in_stage_index)> guild_region_has_holder;

  static stage_select_links& instance();
};

}  // namespace map::stage_select
