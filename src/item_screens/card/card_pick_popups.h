#pragma once
// The free card pick tickets outside the pick shop:
// - CARD_PICK_FREE (97), [pick type]: hosts the pick shop's free entry of the
//   type (its template through item_pick_links) as the first child of
//   "contents", its pick button shown while a ticket is held; it closes once
//   that type's count changes.
// - CARD_SELECT_LIST (72), [pick type, free]: the pickable card rows a choosing
//   ticket may give (SELECT_NOT_HAVE: only kinds the player holds none of).
// - CARD_SELECT_OVERVIEW (73), [card index, pick type, free]: one of them;
//   its pick asks "PICK_FREE_CONFIRM", then hands the choice to the entry
//   (card_mgr::dispatch_pick) and closes with the list.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "item_screens/card/card_contents.h"
#include "items/card_enum.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_card {
class card_data;
}

namespace ns_card_ui {

class card_pick_free : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.card_pick_free";

  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void dispose() override;
  int32_t pick_type() const { return pick_type_; }
  int32_t pick_count() const;
  engine::game_object* contents() const { return contents_.get(); }
  engine::game_object* pick_button() const;
  void onRefreshFree(ns_card::card_enum::pick_type in_type);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

 protected:
  void init() override;

 private:
  void dispose_contents();

  engine::ref<engine::game_object> parent_;
  engine::ref<engine::game_object> contents_;
  int32_t pick_type_ = -1;
};

}  // namespace ns_card_ui

namespace ns_card_ui::select_list {

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(std::shared_ptr<ns_card::card_data> in_row) : card_data_(std::move(in_row)) {}
  const std::shared_ptr<ns_card::card_data>& card_data() const { return card_data_; }
  int32_t card_index() const;

 private:
  std::shared_ptr<ns_card::card_data> card_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override;
  void onContentsClick();
  int32_t card_index() const { return data() ? data()->card_index() : -1; }

 private:
  engine::ref<overview::contents_abstract> contents_;
  subscription contents_click_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card/select_list_item";
  // The pickable rows in table order (for SELECT_NOT_HAVE only those not held).
  bool make_items(ns_card::card_enum::pick_type in_type, bool in_is_free);
  void onItemClick(item* in_item);

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  ns_card::card_enum::pick_type pick_type_ = ns_card::card_enum::pick_type::NONE;
  bool is_free_ = false;
  std::vector<subscription> item_clicks_;
};

class card_select_list : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.select_list.card_select_list";
  bool set_info(const obj_list& in_obj_list) override;
  list* grid() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<list> list_;
};

}  // namespace ns_card_ui::select_list

namespace ns_card_ui::select_overview {

class card_select_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.select_overview.card_select_overview";
  bool set_info(const obj_list& in_obj_list) override;
  void onPickClick();
  void onPick();
  engine::game_object* txt_help() const { return txt_help_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<overview::contents_normal> contents_;
  engine::ref<engine::game_object> txt_help_;
  int32_t card_index_ = -1;
  int32_t pick_type_ = -1;
  bool is_free_ = false;
};

}  // namespace ns_card_ui::select_overview

namespace ns_card_ui {
// The three popups' templates and the choice list's cell; the number made.
int register_card_pick_templates();
}  // namespace ns_card_ui
