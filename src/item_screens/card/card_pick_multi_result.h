#pragma once
// CARD_PICK_MULTI_RESULT (56), [inventory indices]: the cards one paid
// ten-pick dealt, in the answer's order (cards no longer held are skipped),
// and the same pick again: the shop's confirmation, then the 0.8 s pick
// delay with the loading indicator before the draw. The answer opens the
// popup again with the new cards. Children: "list", "btn_pick" (btn_type2).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "item_screens/card/card_contents.h"
#include "ui/btn_goods.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"

namespace ns_card_ui::pick_multi_result {

class item_data : public ListView::ListViewItemData {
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
  void onContentsClick();

 private:
  engine::ref<overview::contents_abstract> contents_;
  subscription contents_click_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card/pick_multi_result_item";
  // The held cards among in_inventory_indices, in that order.
  bool make_items(const std::vector<int32_t>& in_inventory_indices);
};

class card_pick_multi_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.pick_multi_result.card_pick_multi_result";
  static constexpr int32_t SHOP_CARD_PICK_NORMAL_10 = 12;

  bool set_info(const obj_list& in_obj_list) override;
  void onPickClick();
  void onPick();
  static void onPickInternal();
  list* grid() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<list> list_;
  engine::ref<btn_type2> btn_pick_;
};

// The popup's and its cell's templates; the number made.
int register_card_pick_multi_result_templates();

}  // namespace ns_card_ui::pick_multi_result
