#pragma once
// HERO_PICK_MULTI_RESULT (54), [hero indexes]: the heroes a multiple pick
// gave, in order with duplicates; an owned hero's cell opens its overview.
// Pick again asks the pick shop's confirmation of the ten-pick row, then
// waits 0.8 s (unscaled) under the loading indicator before the pick.
// Children: list (cells: pic), btn_pick (price button), btn_close.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "ui/btn_goods.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_units.h"
#include "ui/popup.h"

namespace ns_hero_ui::pick_multi_result {

inline constexpr float PICK_DELAY_SEC = 0.8f;

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(int32_t in_hero_index) : hero_index_(in_hero_index) {}
  int32_t hero_index() const { return hero_index_; }

 private:
  int32_t hero_index_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  bool set_pic(int32_t in_hero_index);
  void onClick();
  int32_t hero_index() const { return data() ? data()->hero_index() : -1; }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_pick_multi_result/item";
  bool make_items(const std::vector<int32_t>& in_heroes);
};

class hero_pick_multi_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.pick_multi_result.hero_pick_multi_result";

  // Refused without a list of heroes or without the ten-pick shop row.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_list(const std::vector<int32_t>& in_heroes);
  bool set_btn_pick_info(int32_t in_goods_type, int32_t in_cost);
  void onPickClick();
  void onPick();
  void onPickInternal();
  list* grid() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<list> list_;
  engine::ref<btn_type2> btn_pick_;
};

}  // namespace ns_hero_ui::pick_multi_result

namespace ns_hero_ui {
// Registers the popup's template and its cells.
int register_hero_pick_multi_result_templates();
}  // namespace ns_hero_ui
