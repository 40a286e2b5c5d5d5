#pragma once
// The choose-your-hero pick popups. HERO_SELECT_LIST (40), [pick kind, is
// free]: the heroes the pick may give (for SELECT_NOT_HAVE only heroes not
// owned), owned ones in colour; a tap opens HERO_SELECT_OVERVIEW (41),
// [hero, pick kind, is free]: the hero at level 1 with its review score and
// a pick button whose confirmation raises hero_mgr's event_pick and closes
// both popups. Children: txt_title, list (cells: pic) / contents, btn_review,
// btn_pick, btn_close.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "hero_screens/overview_widgets.h"
#include "hero_screens/hero_cell.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_units.h"
#include "ui/popup.h"

namespace ns_hero_ui::select_list {

using pick_type = ns_unit::hero::hero_enum::pick_type;

using item_data = hero_item_data;

class item : public ListView::ListViewItem<item_data> {
 public:
  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  bool set_pic(int32_t in_hero_index);
  void onClick();
  int32_t hero_index() const { return data() ? data()->hero_index() : -1; }
  ns_pic::pic_hero* pic() const { return pic_.get(); }

 protected:
  void on_destroy() override { event_click = {}; }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_select/item";

  // False for an empty answer of the table.
  bool make_items(pick_type in_pick_type, bool in_is_free);
  void onItemClick(item* in_item);
  pick_type current_pick_type() const { return pick_type_; }

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  pick_type pick_type_ = pick_type::NONE;
  bool is_free_ = false;
};

class hero_select_list : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.select_list.hero_select_list";

  // Refused with fewer than two parameters or a kind other than the two choosing ones.
  bool set_info(const obj_list& in_obj_list) override;
  void set_title(const std::string& in_text);
  bool set_list(pick_type in_pick_type, bool in_is_free);
  list* grid() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<list> list_;
};

}  // namespace ns_hero_ui::select_list

namespace ns_hero_ui::select_overview {

class hero_select_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.select_overview.hero_select_overview";
  using pick_type = ns_unit::hero::hero_enum::pick_type;

  // Refused with fewer than three parameters, for hero -1 or a kind other than the two choosing ones.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_contents();
  bool set_btn_review();
  void onPickClick();
  void onPick(const obj_list& in_obj_list);
  int32_t hero_index() const { return hero_index_; }

 protected:
  void init() override;

 private:
  engine::ref<overview::contents> contents_;
  engine::ref<obj_review::review> btn_review_;
  int32_t hero_index_ = -1;
  pick_type pick_type_ = pick_type::NONE;
  bool is_free_ = false;
};

}  // namespace ns_hero_ui::select_overview

namespace ns_hero_ui {
// Registers both popups' templates and the list's cells.
int register_hero_select_templates();
}  // namespace ns_hero_ui
