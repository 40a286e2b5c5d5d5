#pragma once
// The free equipment pick tickets outside the pick shop:
// - EQUIPMENT_PICK_FREE (98), [ticket kind]: hosts the pick shop's free entry
//   of the kind (its template through item_pick_links), its pick button
//   shown while a ticket is held; it closes once that kind's count changes.
// - EQUIPMENT_SELECT_LIST (74), [ticket kind, free]: the pickable items a
//   select ticket may give (grade B, or A and SET, of the kind's type).
// - EQUIPMENT_SELECT_OVERVIEW (75), [equipment index, ticket kind, free]:
//   one of those items; its pick asks "PICK_FREE_CONFIRM", then hands the
//   choice to the pick shop's entry (equipment_mgr::dispatch_pick) and
//   closes with the list.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "item_screens/equipment/overview_contents.h"
#include "ui/pic_items.h"

namespace ns_equipment {

inline constexpr int32_t SELECT_B_FIRST = 15;
inline constexpr int32_t SELECT_A_FIRST = 20;
inline constexpr int32_t SELECT_LAST = 24;

class equipment_pick_free : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_pick_free";

  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void dispose() override;
  int32_t pick_type() const { return pick_type_; }
  engine::game_object* contents() const { return contents_.get(); }
  engine::game_object* pick_button() const;
  bool tuto_find_btn();

 protected:
  void init() override;

 private:
  void dispose_contents();
  void onRefreshFree(int32_t in_pick_type);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);

  engine::ref<engine::game_object> contents_transform_;
  engine::ref<engine::game_object> contents_;
  int32_t pick_type_ = -1;
};

}  // namespace ns_equipment

namespace ns_equipment::select_list {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(int32_t in_equipment_index) : equipment_index_(in_equipment_index) {}
  int32_t equipment_index() const { return equipment_index_; }

 private:
  int32_t equipment_index_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_select_list/item";
  // The rows a select ticket kind may give, in table order; nothing for other kinds.
  bool make_items(int32_t in_pick_type, bool in_is_free);
  void onItemClick(const item_data& in_data) const;

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  int32_t pick_type_ = -1;
  bool is_free_ = false;
};

class equipment_select_list : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.select_list.equipment_select_list";
  bool set_info(const obj_list& in_obj_list) override;
  list* grid() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<list> list_;
};

}  // namespace ns_equipment::select_list

namespace ns_equipment::select_overview {

class equipment_select_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.select_overview.equipment_select_overview";
  bool set_info(const obj_list& in_obj_list) override;
  void onPickClick();
  void onPickConfirm();

 protected:
  void init() override;

 private:
  engine::ref<overview::contents_normal> contents_;
  int32_t equipment_index_ = -1;
  int32_t pick_type_ = -1;
  bool is_free_ = false;
};

}  // namespace ns_equipment::select_overview
