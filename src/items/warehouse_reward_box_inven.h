#pragma once
// The warehouse's reward box tab: one row per held box, then empty places up
// to the number of box places; rows follow the boxes' countdowns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_box_info.h"
#include "goods/reward_box_popups.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_warehouse::manage::reward_box_inven {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  std::shared_ptr<ns_reward_box::reward_box_info> info;  // null: an empty place
  int32_t inventory_index() const { return info ? info->inventory_index() : -1; }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.reward_box_inven.item";

  bool init() override;
  bool refresh() override;
  void refresh_cooltime();
  // Ignored while a list scrolls and on an empty place.
  void onClick();

 private:
  engine::ref<ns_reward_box::slot> slot_;
  engine::ref<engine::image> img_empty_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.reward_box_inven.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/warehouse/reward_box_item";

  // The held boxes in the store's order, then empty places.
  void make_items();
  // Below 0 every shown row, else the first shown row of that box.
  void cooltime_refresh(int32_t in_inventory_index);
};

class reward_box_inven : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_warehouse.manage.reward_box_inven.reward_box_inven";

  void init() override;
  // The first refresh asks the server for the boxes and builds the list.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  list* get_list() const { return list_.get(); }
  bool did_init() const { return did_init_; }

 private:
  void onRefresh();
  void onCooltimeRefresh(int32_t in_inventory_index);

  engine::ref<list> list_;
  bool did_init_ = false;
};

// Registers the row template.
int register_reward_box_item_template();

}  // namespace ns_warehouse::manage::reward_box_inven
