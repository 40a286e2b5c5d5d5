#pragma once
// The results of an equipment pick, each with a pick again on the same
// terms:
// - EQUIPMENT_PICK_RESULT (67), [inventory index, equipment type, free pick
//   type or -1, show a pick button]: the new item with equip, sell and
//   disassemble; pick again free while the tickets last ("FREE_USE_AGAIN"),
//   then paid for the normal tickets only; a 0.8 s flash before the pick.
// - EQUIPMENT_PICK_MULTI_RESULT (55), [inventory indices, equipment type]:
//   the items of a ten-pick; pick again waits 0.8 s under the busy indicator.
// While the pick delay (PICK_DELAY) runs every button is ignored. A paid pick
// again asks the pick shop's confirmation (item_pick_links.pick_confirm).
// Children of 67: "contents" (contents_have), "btn_pick" (btn_type2),
// "btn_pick_again", "btn_equip", "btn_sell", "btn_disassemble", "btn_close",
// "bright". Of 55: "list", "btn_pick" (btn_type2), "btn_close".
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

#include "battle/frame/blink.h"
#include "engine/ui_button.h"
#include "item_screens/equipment/overview_contents.h"
#include "item_screens/pick_again.h"
#include "ui/btn_goods.h"
#include "ui/pic_items.h"

namespace ns_equipment::pick_result {

inline constexpr float PICK_DELAY_SEC = ns_item_ui::PICK_DELAY_SEC;
// The paid pick rows: single and ten-pick, over all equipment or one type.
inline constexpr int32_t SHOP_SINGLE_ALL_ROW = 7;
inline constexpr int32_t SHOP_TEN_ALL_ROW = 8;
inline constexpr int32_t SHOP_SINGLE_TYPE_ROW = 9;
inline constexpr int32_t SHOP_TEN_TYPE_ROW = 10;

// Whether a pick delay runs (every pick screen's buttons wait for it).
bool is_pick_delay();

class equipment_pick_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.pick_result.equipment_pick_result";

  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void onCloseClick() override;
  void onPickClick();
  void onPick();
  void onPickInternal();
  void onEquipClick();
  void onSellClick();
  void onDisassembleClick();

  int32_t pick_type_free() const { return pick_type_free_; }
  int32_t inventory_index() const { return inventory_index_; }

 protected:
  void init() override;

 private:
  bool start_pick_ani();
  bool show_paid_button();
  bool is_action_blocked() const;
  void onEquipItemRefresh(int32_t, int32_t, int32_t, int32_t in_inventory_index);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);

  engine::ref<overview::contents_have> contents_;
  engine::ref<btn_type2> btn_pick_;
  engine::ref<engine::button> btn_pick_again_;
  engine::ref<engine::button> btn_close_;
  engine::ref<ns_scene_ingame::blink> bright_;
  int32_t equipment_type_ = -1;
  int32_t pick_type_free_ = -1;
  int32_t inventory_index_ = -1;
};

}  // namespace ns_equipment::pick_result

namespace ns_equipment::pick_multi_result {

// A new item by its inventory index; rows look it up when bound.
class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(int32_t in_inventory_index) : inventory_index_(in_inventory_index) {}
  int32_t inventory_index() const { return inventory_index_; }

 private:
  int32_t inventory_index_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onClick();

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_pick_multi_result/item";
  // One row per owned item of the list, in order; false when none is owned.
  bool make_items(const std::vector<int32_t>& in_inventory_indices);
};

class equipment_pick_multi_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.pick_multi_result.equipment_pick_multi_result";

  bool set_info(const obj_list& in_obj_list) override;
  void onPickClick();
  void onPick();
  list* grid() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<list> list_;
  engine::ref<btn_type2> btn_pick_;
  int32_t equipment_type_ = -1;
};

}  // namespace ns_equipment::pick_multi_result
