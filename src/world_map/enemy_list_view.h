#pragma once
// The ENEMY tab's views: a horizontal list of the stage's monsters with their
// levels; a touch opens the monster's overview at that level.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_units.h"
#include "world_map/enemy_list.h"
#include "world_map/stage_list_part.h"

namespace map::stage_select::stage::enemy {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.enemy.item";

  bool init() override;
  bool refresh() override;
  bool set_pic(const stage_unit_data& in_entry, int32_t in_lv);
  // Ignored without a record and while a list scrolls.
  void onClick();
  ns_pic::pic_monster* pic() const { return pic_.get(); }

 private:
  engine::ref<ns_pic::pic_monster> pic_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.enemy.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/stage_select/enemy_item";

  // Refills the list; false when the scene lists no stage enemies or none qualify.
  bool remake_items(int32_t in_scene_index, int32_t in_stage_index);
};

class enemy : public list_part<list> {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.enemy.enemy";

  // [scene, stage]: filled once until the refreshed mark is cleared.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
};

// The item template; 1 when it was registered now.
int register_item_template();

}  // namespace map::stage_select::stage::enemy
