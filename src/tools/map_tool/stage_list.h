#pragma once
// ns_map_tool::stage_list: the editor's stage view. One stage item per stage
// of the table and one line per link, on the map view's scaled content; it
// carries out what the control panel asks through the editor's events (add,
// add and paste, remove the selected stage, reset, rebuild, draw and remove
// links, refresh items) and turns a left click on an item into the
// editor's selection. No stage is ever renumbered.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/vec.h"
#include "frame/data_struct.h"
#include "frame/multicast_event.h"
#include "world_map/stage_data.h"

namespace engine {
class rect_transform;
class game_object;
}  // namespace engine

namespace ns_map_tool {

class line;
class stage_item;

class stage_list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.stage_list";
  static constexpr std::string_view PREFAB_STAGE = "map_tool/stage_item";
  static constexpr std::string_view PREFAB_LINE = "map_tool/line";

  void set_info(engine::rect_transform* in_view_rect, engine::game_object* in_obj_stage_list,
                engine::game_object* in_obj_line_list);
  bool is_started() const { return started_; }

  void onStageAdd();
  void onStageAddAndPaste();
  void onStageRemove();
  void onStageReset();
  void onStageConnect(int32_t in_src_index, int32_t in_dest_index);
  void onStageDisconnect(int32_t in_src_index, int32_t in_dest_index);
  void onStageRefresh();
  void onStageItemRefresh(int32_t in_stage_index);
  void onRewardRefresh(int32_t in_stage_index);
  void onFilterRefresh(int32_t in_stage_index);
  // The stage's kind or battle type changed: its picture follows.
  void onBattleTypeSelect(int32_t in_stage_index);
  void onItemClick(stage_item* in_item);
  void onLineRedraw(int32_t in_stage_index);

  int add_item(const ::map::stage_data_ptr& in_stage_data);
  int remove_item(int32_t in_index);
  // Every line of the stage; one link.
  int remove_line(int32_t in_stage_index);
  int remove_line(int32_t in_src_index, int32_t in_dest_index);
  int draw_line(line* in_line);
  void reset();
  int refresh();
  // The centre of what is visible, in the content's coordinates.
  engine::vec2 calc_pos_center() const;
  stage_item* get_item(int32_t in_index) const;
  const std::vector<line*>& lines() const { return line_items_; }
  int item_count() const { return stage_items_.count(); }
  stage_item* select_item() const { return select_item_; }
  void unselect_current_item();

 protected:
  void awake() override;
  void on_destroy() override;
  void update() override;

 private:
  // The new stage (smallest free index) at the centre of the view; null when
  // none could be made.
  ::map::stage_data_ptr add_stage();
  void add_line(int32_t in_src_index, int32_t in_dest_index);
  void clear_items();
  void clear_lines();

  engine::rect_transform* view_rect_ = nullptr;
  engine::game_object* obj_stage_list_ = nullptr;
  engine::game_object* obj_line_list_ = nullptr;
  data_struct<int32_t, stage_item*> stage_items_;
  std::vector<line*> line_items_;
  stage_item* select_item_ = nullptr;
  std::vector<subscription> subscriptions_;
  int start_step_ = 0;
  bool started_ = false;
};

}  // namespace ns_map_tool
