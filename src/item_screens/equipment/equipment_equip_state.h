#pragma once
// EQUIPMENT_EQUIP_STATE (114): where one owned item is worn, one row per
// battle scene of the player's wear records (not the guild monster battle
// nor a cinema battle): the wearer or "-", and a button to take it off
// there or to choose a hero for it; the item taken off everywhere at once
// after a question. Redrawn on every equipment refresh and on slot changes
// of its own item.
// Children: "txt_grade", "txt_name", "pic", "list", "btn_info",
// "btn_unequip_all"; rows "txt_scene", "txt_hero", "btn_unequip", "btn_equip".
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment::equipment_equip_state {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(int32_t in_scene, int32_t in_hero, int32_t in_inventory_index)
      : scene_index_(in_scene), hero_index_(in_hero), inventory_index_(in_inventory_index) {}
  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }
  int32_t inventory_index() const { return inventory_index_; }

 private:
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t inventory_index_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onUnequipClick();
  void onEquipClick();

 private:
  engine::ref<engine::text> txt_scene_;
  engine::ref<engine::text> txt_hero_;
  engine::ref<engine::game_object> btn_unequip_;
  engine::ref<engine::game_object> btn_equip_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_equip_state/scene_item";
  // Rebuilt from the wear records; nothing for a negative index.
  void make_items(int32_t in_inventory_index);
};

class equipment_equip_state : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_equip_state.equipment_equip_state";

  // Item 0 the inventory index; refused when negative.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  // False, unchanged, for an item not held or unidentified.
  bool refresh();
  void onInfoClick();
  void onUnequipAllClick();
  list* get_list() const { return list_.get(); }

 protected:
  void init() override;

 private:
  void onRefresh() { refresh(); }
  void onEquipItemRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  void onUnequipAll(const obj_list& in_obj_list);

  engine::ref<engine::text> txt_grade_;
  engine::ref<engine::text> txt_name_;
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<list> list_;
  int32_t inventory_index_ = -1;
};

void build_equipment_equip_state(engine::game_object& in_root);

}  // namespace ns_equipment::equipment_equip_state
