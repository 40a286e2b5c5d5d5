#pragma once
// What the enemy's reserved lists read of the challenge modes (dark eye,
// the dungeons, the infinity tower), which are built above the battle
// sides. Filled in app/; an empty link answers "no data", and the mode's
// builder then fails.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "world_map/stage_unit_data.h"

namespace ns_team {

// A dark eye scene at the player's level there.
struct dark_eye_source {
  int32_t stage_lv = -1;
  int32_t monster_lv = -1;
  int32_t monster_count = -1;
  std::vector<int32_t> monster_index_list;
};

// A dungeon at its last played level: that level's enemy level and entries.
struct dungeon_source {
  int32_t last_play_lv = -1;
  int32_t enemy_lv = -1;
  std::vector<map::stage_unit_data> enemy_items;
};

// The infinity tower's current floor, its enemy level and monster list.
struct infinity_tower_source {
  int32_t floor = -1;
  int32_t enemy_lv = -1;
  std::vector<int32_t> monster_index_list;
};

struct reserved_mode_links {
  std::function<std::optional<dark_eye_source>(int32_t in_scene)> dark_eye;
  std::function<std::optional<dungeon_source>(int32_t in_scene)> dungeon;
  std::function<std::optional<infinity_tower_source>()> infinity_tower;

  static reserved_mode_links& instance();
  void reset_to_defaults() { *this = reserved_mode_links{}; }
};

}  // namespace ns_team
