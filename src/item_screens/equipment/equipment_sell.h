#pragma once
// EQUIPMENT_SELL (36): one owned item sold for gold, also one a hero wears
// (asked first). It shows the item and the gold to expect, then the gold
// received; a refused sale shows the red error toast and keeps the offer.
// Children: "pic", "lv", "txt_name", "txt_help", "result", "btn_sell",
// "btn_confirm".
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/equipment_widgets.h"
#include "item_screens/equipment/select_sell_result.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment::sell {

class equipment_sell : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.sell.equipment_sell";

  // Item 0 the inventory index; refused for an item not held or worth nothing.
  bool set_info(const obj_list& in_obj_list) override;
  void onEquipmentClick();
  void onSellClick();
  void onConfirmClick();

 protected:
  void init() override;

 private:
  void onSell(const obj_list& in_obj_list);

  engine::ref<engine::text> txt_name_;
  engine::ref<select_sell::result> result_;
  engine::ref<engine::text> txt_help_;
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<reinforcement_lv> reinforcement_lv_;
  engine::ref<engine::game_object> btn_confirm_;
  engine::ref<engine::game_object> btn_sell_;
  int32_t inventory_index_ = -1;
};

void build_equipment_sell(engine::game_object& in_root);

}  // namespace ns_equipment::sell
