#pragma once
// EQUIPMENT_OVERVIEW_HAVE_COMPARE (49): two panels side by side, each the
// owned view of one item over a grid of the player's identified items of
// the same type; a tap in a grid shows that item in the same panel.
// Children: "compare_left", "compare_right", each "contents" and "list"
// (cells: "pic").
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "frame/multicast_event.h"
#include "item_screens/equipment/overview_contents.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::overview::compare {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(std::shared_ptr<equipment_info> in_item) : equipment_info_(std::move(in_item)) {}
  int32_t inventory_index() const;

 private:
  std::shared_ptr<equipment_info> equipment_info_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  multicast_event<void(item*)> event_click;
  bool init() override;
  bool refresh() override;
  void dispose() override { event_click.clear(); }
  void onClick();

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment/overview_compare_item";
  // The inventory index of the cell tapped.
  multicast_event<void(int32_t)> event_click;
  // The player's identified items of the type in inventory order; none for type -1.
  void make_items(int32_t in_type);
  void dispose() override;

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  void onItemClick(item* in_item);
};

class compare : public engine::component {
 public:
  // A negative index hides the overview and keeps the grid.
  void set_info(int32_t in_type, int32_t in_inventory_index);
  contents_have* overview() const { return overview_.get(); }
  list* get_list() const { return list_.get(); }

 protected:
  void awake() override;

 private:
  void onItemClick(int32_t in_inventory_index);
  void show(int32_t in_inventory_index);

  engine::ref<contents_have> overview_;
  engine::ref<list> list_;
};

class equipment_overview_have_compare : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_equipment.overview.equipment_overview_have_compare";
  // (type, left inventory index, right inventory index); refused for type -1.
  bool set_info(const obj_list& in_obj_list) override;
  compare* left() const { return compare_left_.get(); }
  compare* right() const { return compare_right_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<compare> compare_left_;
  engine::ref<compare> compare_right_;
};

void build_equipment_overview_have_compare(engine::game_object& in_root);

}  // namespace ns_equipment::overview::compare
