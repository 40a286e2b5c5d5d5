#pragma once
// What the stage panel's ENEMY tab lists: the stage's entries on no tower
// floor that appear by the player's capped progress level (a stage never
// played lists only entries without an appearance level), bosses first and
// otherwise in the table's order, each with its own level.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/list_view_item.h"
#include "world_map/stage_unit_data.h"

namespace map {
class stage_data;
}

namespace map::stage_select::stage::enemy {

struct item_data : ListView::ListViewItemInspectorData {
  item_data() = default;
  item_data(std::shared_ptr<map::stage_unit_data> in_entry, int32_t in_lv) : entry(std::move(in_entry)), lv(in_lv) {}

  std::shared_ptr<map::stage_unit_data> entry;
  int32_t lv = -1;
};

std::optional<std::vector<std::shared_ptr<stage_unit_data>>> make_enemy_list(const stage_data& in_stage);
// The items of a stage in scene GAME (progress level) or the guild battle
// scenes 8 and 9 (level 1); none for another scene, an unknown stage, no
// enemy level or no entries.
std::optional<std::vector<item_data>> make_items_game(int32_t in_scene_index, int32_t in_stage_index);
// The dungeon's enemies of the player's last played level, all at the
// dungeon's enemy level; none without a dungeon, enemy level or entries.
std::optional<std::vector<item_data>> make_items_dungeon(int32_t in_scene_index);
// The dark eye stage's monsters at their level for the player's dark eye
// level; none without a stage or a level.
std::optional<std::vector<item_data>> make_items_dark_eye(int32_t in_scene_index);

}  // namespace map::stage_select::stage::enemy
