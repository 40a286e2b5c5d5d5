#pragma once
// What the stage table needs of subsystems above it: the mode tables its
// stages register with, the object-making recipes it links to their stages
// and the unit table's boss mark. Filled once at start-up (app/); an empty
// link is skipped (a query answers false).
#include <cstdint>
#include <functional>
#include <string>

namespace map {

struct world_map_links {
  // The dungeon of that scene is played on this stage.
  std::function<void(int32_t in_scene_index, int32_t in_stage_index)> set_dungeon_stage_index;
  // The dark eye entry of that scene is played on this stage.
  std::function<void(int32_t in_scene_index, int32_t in_stage_index)> set_dark_eye_stage_index;
  std::function<void(int32_t in_stage_index)> set_infinity_tower_stage_index;
  // Whether an object-making recipe of that index exists.
  std::function<bool(int32_t in_recipe_index)> has_recipe;
  // The recipe of that index is found on this stage from that stage level.
  std::function<void(int32_t in_recipe_index, int32_t in_stage_index, int32_t in_stage_lv)> set_recipe_stage;
  // Whether the unit table marks that unit as a boss.
  std::function<bool(int32_t in_unit_type, int32_t in_unit_index)> is_boss;
  // Whether a stage can be reached: the first stage, or one linked to a
  // cleared stage; with the popup flag the refusal popup shows when not.
  std::function<bool(int32_t in_stage_index, const std::string& in_name, bool in_is_show_popup)>
      check_clear_prev_stage;

  static world_map_links& instance();
};

}  // namespace map
