#pragma once
// The manage tab's kind part: a grid of the player's items of one kind in
// the chosen order, beside its sort chooser. A click selects an item (the
// detail shows it); a second click on the selected row, or a double click
// on builds that use double clicks, opens the equipping popup.
// Part children: "list", "sort". Cell children: pic, symbol_new, img_select.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/pic_items.h"
#include "ui/sort_abstract.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::manage::manage::inventory {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(std::shared_ptr<equipment_info> in_info, int32_t in_scene)
      : equipment_info_(std::move(in_info)), scene_index_(in_scene) {}
  equipment_info* info() const { return equipment_info_.get(); }
  int32_t scene_index() const { return scene_index_; }
  int32_t equipment_type() const;
  int32_t inventory_index() const;
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  std::shared_ptr<equipment_info> equipment_info_;
  int32_t scene_index_ = -1;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr float CLICK_COUNT_RESET_SEC = 0.4f;
  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override;
  // Single clicks raise event_click; with double clicks the second within
  // 0.4 s opens the equipping popup and a third does nothing.
  void onClick();
  bool select(bool in_is_set_flag);
  bool unselect(bool in_is_clear_flag);
  bool start_click_count_reset_timer();
  void onClickCountReset() { click_count_ = 0; }
  int32_t equipment_type() const { return data() ? data()->equipment_type() : -1; }
  int32_t inventory_index() const { return data() ? data()->inventory_index() : -1; }
  int32_t scene_index() const { return data() ? data()->scene_index() : -1; }
  int32_t click_count() const { return click_count_; }
  bool is_select_shown() const { return img_select_ && img_select_->owner()->active_self(); }
  bool is_new_shown() const { return symbol_new_ && symbol_new_->owner()->active_self(); }

 private:
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::image> symbol_new_;
  engine::ref<engine::image> img_select_;
  int32_t click_count_ = 0;
};

class list : public ListView::ListViewControllerUI_VH<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_manage/inventory_item";
  using info_list = std::vector<std::shared_ptr<equipment_info>>;

  // False before the view's set-up and when no item is listed.
  bool make_items(int32_t in_scene, int32_t in_type, int32_t in_sub_type, bool in_is_show_hidden, int32_t in_sort_type);
  static info_list make_equipment_list(int32_t in_scene, int32_t in_type, int32_t in_sub_type, bool in_is_show_hidden,
                                       int32_t in_sort_type);
  void onItemClick(item* in_item);
  bool select_item(const std::shared_ptr<item_data>& in_data);
  bool select_item(int32_t in_inventory_index);
  bool unselect_current_item();
  const std::shared_ptr<item_data>& select_item_data() const { return select_item_data_; }

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  std::shared_ptr<item_data> select_item_data_;
};

// Refreshed with (scene, equipment type, sub type, show unanalysed).
class part_equipment : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.manage.inventory.part_equipment";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool make_list(int32_t in_scene, int32_t in_type, int32_t in_sub_type, bool in_is_show_hidden, int32_t in_sort_type);
  // Both false without a list; select_item also for a negative index.
  virtual bool unselect_current_item();
  virtual bool select_item(int32_t in_inventory_index);
  void onSortRefresh(sort_abstract::sort_type in_sort_type);
  int32_t sort_type() const;
  list* get_list() const { return list_.get(); }
  sort_abstract* sort_list() const { return sort_list_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<sort_abstract> sort_list_;
  int32_t scene_index_ = -1;
  int32_t equipment_type_ = -1;
  int32_t equipment_sub_type_ = -1;
  bool is_show_hidden_ = false;
};

// The cell template.
int register_inventory_item_template();

}  // namespace ns_equipment::manage::manage::inventory
