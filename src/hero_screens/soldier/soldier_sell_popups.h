#pragma once
// SOLDIER_SELL (173): one owned soldier, [inventory index], its picture,
// name and the gold it would bring (0.6 of what it cost), sold through the
// soldier manager after a second question when it stands in a slot; then
// the gold received and a confirm button that closes the popup.
// SOLDIER_SELECT_SELL (174): the multi-sale, opened without parameters: the
// player's unlocked NORMAL soldiers in store order, each toggled by a tap,
// select all and none, the count and the gold the selection would bring;
// a confirmed sale sells the selection in one request, shows the gold
// received and lists what is left. Both show the sale share help line.
// The gold result box ("result") and the equipment filter group
// ("equipment_select") are the equipment screens' (soldier_sell_links).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/soldier/soldier_select.h"
#include "ui/pic_units.h"
#include "ui/popup.h"

namespace ns_blacksmith {
struct sell_result_data;
}

namespace ns_soldier_ui {
// "- " and "SELL_RETURN_HELP2" with the sale share as a percentage.
std::string str_sell_help();
}  // namespace ns_soldier_ui

namespace ns_soldier_ui::sell {

class soldier_sell : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.sell.soldier_sell";

  // False without an object, for a negative index, a soldier not owned or a price of 0 or less.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_result_possible(int64_t in_gold);
  // The gold received, the confirm button in place of the sell button; false without a result.
  bool set_result(const ns_blacksmith::sell_result_data* in_result);
  void show_equipped_confirm_popup(int32_t in_inventory_index);
  void onPicClick();
  void onSellClick();
  void onSell(const logic::enums::obj_list&);
  void onConfirmClick();
  int32_t inventory_index() const { return inventory_index_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::game_object> result_;
  engine::ref<engine::text> txt_help_;
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::game_object> btn_confirm_;
  engine::ref<engine::game_object> btn_sell_;
  int32_t inventory_index_ = -1;
};

}  // namespace ns_soldier_ui::sell

namespace ns_soldier_ui::select_sell {

class soldier_select_sell : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.select_sell.soldier_select_sell";

  // Parameters are ignored; false without the filter group.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void onSelectChanged();
  // The unlocked NORMAL soldiers in store order.
  void set_inven();
  void set_inven(const select::info_list& in_soldiers);
  void onSelectAllClick();
  void onSelectNoneClick();
  void onInvenSelect();
  void onSellClick();
  void onSell(const logic::enums::obj_list& in_obj_list);
  void show_fail_popup();
  bool set_result_possible(int64_t in_gold);
  // The price of every selected soldier.
  int64_t possible_gold() const;
  select::inven::soldier_select_inven* inven() const { return inven_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::game_object> select_;
  engine::ref<engine::game_object> result_;
  engine::ref<select::inven::soldier_select_inven> inven_;
  engine::ref<select::soldier_select_overview> overview_;
  engine::ref<engine::text> txt_help_;
};

}  // namespace ns_soldier_ui::select_sell

namespace ns_soldier_ui {
void build_soldier_sell(engine::game_object& in_root);
void build_soldier_select_sell(engine::game_object& in_root);
}  // namespace ns_soldier_ui
