/*
 * Declares the component that owns the map's nodes, keyed by stage index, and its lines, both held
 * through refs that may yield null. The refresh methods rebuild these collections, the event
 * handlers react to outside changes, and the getters give null rather than fail for an unknown
 * stage.
 */
#pragma once
// The stage layer of the world map: one node per stage of the table at its
// map position and one line per link to a next stage; the tutorials' mask
// and their pointer at a stage's node.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui_rect_transform.h"
#include "frame/component_custom_callback.h"
#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "ui/tutorial_enum.h"
#include "world_map/map_line.h"
#include "world_map/map_node.h"

namespace ns_scene_map::stage {

class list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "scene_map.stage.list";
  // Full width of the opened mask, which set_mask_tween runs up to from 0.
  static constexpr float MASK_WIDTH = 3000.0f;
  // Shortest tween accepted: 0.05 is refused, 0.1 runs.
  static constexpr float MASK_TWEEN_MIN = 0.1f;
  static constexpr float FIND_STAGE_MARGIN = 10.0f;
  static constexpr std::string_view PATH_ITEM = "prefab/map/stage/item";
  static constexpr std::string_view PATH_ITEM_GUILD = "prefab/map/stage/item_guild";
  static constexpr std::string_view PATH_LINE = "prefab/map/stage/line";

  bool add_event() override;

  bool refresh();
  bool refresh_stage();
  bool refresh_line();
  item_abstract* get_stage(int32_t in_stage_index) const;
  // Null when the stage has no node, so lines can only join stages already built by refresh_stage.
  engine::rect_transform* get_stage_rect_transform(int32_t in_stage_index) const;
  static std::string_view get_prefab_item(bool in_is_guild_mode) { return in_is_guild_mode ? PATH_ITEM_GUILD : PATH_ITEM; }
  void reset();
  bool set_mask_enabled(bool in_enabled);
  bool set_mask_tween(float in_time);
  bool set_mask_width(float in_width);
  int32_t get_party_hero_highest_lv() const;
  // Both regions must have an owner and the owners must differ: 0 and 2 conflict, 1 and 1 don't,
  // and neither do 0 and -1.
  static bool is_guild_conflict(int32_t in_team_a, int32_t in_team_b) {
    return in_team_a != -1 && in_team_b != -1 && in_team_a != in_team_b;
  }
  // The vector is emptied and refilled by refresh_line, so don't hold on to its elements across a
  // refresh.
  const std::vector<engine::ref<line>>& line_items() const { return line_items_; }
  int node_count() const;

  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);
  void onFilterSelect(map::map_enum::filter_type in_type);
  void onMapRefresh(int32_t in_stage_index);
  void onMyTeamUnitRefresh(int32_t in_stage_index);
  void onPartyItemRefresh(int32_t in_stage_index);

 protected:
  void awake() override;

 private:
  engine::routine init();
  bool draw_line(const map::stage_data& in_source, const map::stage_data& in_dest);
  line_kind decide(const map::stage_data& in_source, const map::stage_data& in_dest) const;
  void dispose_nodes();
  void dispose_lines();

  // Stays null if the child wasn't found; refresh_stage then returns false and makes no nodes.
  engine::ref<engine::game_object> transform_stage_list_;
  engine::ref<engine::game_object> transform_line_list_;
  engine::ref<engine::rect_transform> mask_obj_;
  data_struct<int32_t, engine::ref<item_abstract>> stage_items_;
  std::vector<engine::ref<line>> line_items_;
};

}  // namespace ns_scene_map::stage
