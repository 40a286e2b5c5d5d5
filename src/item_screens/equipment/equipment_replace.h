#pragma once
// EQUIPMENT_REPLACE (120): fill or change one slot of one hero in one
// battle scene. The rows are the worn item first, then the player's other
// identified items of the type in store order (with "empty only", its
// start, without those worn in the scene), each with its stats against the
// worn item; a row's button puts its item on (or takes the worn one off).
// Children: "pic" and "btn_info" at the panel's top left, "check_empty"
// and "btn_close" at its top right, "list" of four whole rows below, filled
// from its top; rows "pic" at the left, "txt_name" and "txt_equipped" over
// "stat" (two columns of stat lines), "btn_replace" (caption "txt") at the
// top right over "btn_info".
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/check_box.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::replace {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(int32_t in_scene, std::shared_ptr<equipment_info> in_item, std::shared_ptr<equipment_info> in_worn)
      : scene_index_(in_scene), equipment_info_(std::move(in_item)), equipped_equipment_info_(std::move(in_worn)) {}
  int32_t scene_index() const { return scene_index_; }
  const std::shared_ptr<equipment_info>& equipment() const { return equipment_info_; }
  const std::shared_ptr<equipment_info>& equipped() const { return equipped_equipment_info_; }
  int32_t inventory_index() const;
  int32_t equipment_type() const;
  int32_t equipped_inventory_index() const;

 private:
  int32_t scene_index_ = -1;
  std::shared_ptr<equipment_info> equipment_info_;
  std::shared_ptr<equipment_info> equipped_equipment_info_;
};

// One stat_item_diff row per stat either item has: v and v - w.
class stat_list : public engine::component {
 public:
  int refresh(const equipment_info* in_item, const equipment_info* in_worn);
  const std::vector<engine::ref<engine::game_object>>& items() const { return items_; }

 private:
  std::vector<engine::ref<engine::game_object>> items_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  multicast_event<void(item*)> event_replace_click;

  bool init() override;
  bool refresh() override;
  void dispose() override;
  void onReplaceClick();
  void onInfoClick();

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::game_object> btn_replace_;
  engine::ref<engine::game_object> btn_info_;
  engine::ref<engine::text> txt_btn_replace_;
  engine::ref<stat_list> stat_;
  engine::ref<engine::game_object> txt_equipped_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_replace/item";
  // Nothing stays listed for a -1 or a hero without table row.
  void remake_items(int32_t in_scene, int32_t in_hero, int32_t in_type, bool in_is_empty_only);

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  void onReplaceClick(item* in_item);

  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t equipment_type_ = -1;
};

class equipment_replace : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.replace.equipment_replace";

  // (scene, hero, type); refused with fewer or any -1.
  bool set_info(const obj_list& in_obj_list) override;
  void onInfoClick();
  list* get_list() const { return list_.get(); }
  ns_pic::pic_equipment* pic() const { return pic_equipment_.get(); }

 protected:
  void init() override;

 private:
  void onEmptyOnlyChanged(bool) { remake(); }
  void remake();

  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<engine::game_object> btn_info_;
  engine::ref<list> list_;
  engine::ref<check_box> slot_empty_only_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t equipment_type_ = -1;
  int32_t inventory_index_ = -1;
};

void build_equipment_replace(engine::game_object& in_root);

}  // namespace ns_equipment::replace
