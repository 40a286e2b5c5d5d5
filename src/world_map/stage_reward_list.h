#pragma once
// What the stage panel's REWARD tab lists: the stage's reward entries that
// show in overviews (no SUB entries, no collection flags) by stage level,
// equal levels in the table's order; and how an entry reads against the
// player's progress (taken, the current level, grey for a later one).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/list_view_item.h"
#include "world_map/stage_info.h"
#include "world_map/stage_reward_data.h"

namespace map::stage_select::stage::part_reward {

struct item_data : ListView::ListViewItemInspectorData {
  item_data() = default;
  item_data(int32_t in_scene_index, stage_reward_data_ptr in_entry, stage_info_ptr in_stage_info)
      : scene_index(in_scene_index), stage_reward_data(std::move(in_entry)), stage_info(std::move(in_stage_info)) {}

  int32_t scene_index = -1;
  stage_reward_data_ptr stage_reward_data;
  // The player's progress on the stage; none for a stage never played.
  stage_info_ptr stage_info;

  // Level 1, or the progress level itself.
  bool is_current_lv() const;
  // The progress has passed the entry's level.
  bool is_reward_received() const;
  // The scene is a dungeon's.
  bool is_dungeon() const;
  // Normal colours for dungeons, the current level and taken rewards, grey otherwise.
  bool is_normal_material() const { return is_dungeon() || is_current_lv() || is_reward_received(); }
  // The level line: "TAKEN", or the entry's level.
  std::string str_show_lv() const;
};

// The stage's listed entries; none for an unknown stage or one without rewards.
std::optional<std::vector<stage_reward_data_ptr>> make_reward_list(int32_t in_stage_index);
// The items of a GAME stage, with its progress record when one exists.
std::vector<item_data> make_items_game(int32_t in_stage_index);
// The dungeon's rewards of the level played next: the top level in the fire
// mountain and Martin dungeons, the last played level elsewhere; none
// without a dungeon.
std::optional<std::vector<stage_reward_data_ptr>> make_reward_list_dungeon(int32_t in_scene_index);
// The dark eye stage's one reward at level 1; none without one.
std::optional<std::vector<stage_reward_data_ptr>> make_reward_list_dark_eye(int32_t in_scene_index);
// The items of a dungeon or dark eye scene (no progress record).
std::vector<item_data> make_items_mode(int32_t in_scene_index,
                                       const std::optional<std::vector<stage_reward_data_ptr>>& in_entries);

}  // namespace map::stage_select::stage::part_reward
