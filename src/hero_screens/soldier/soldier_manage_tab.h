#pragma once
// The MANAGE tab of the soldier manage popup: a grid of every owned soldier
// (at least 20 cells, empty ones after the soldiers) in the order of its sort
// chooser, and the detail panel of the selected one. Selection goes only
// through the soldier manager's event_select, so selections made on other
// screens move the frame too; exactly one cell stays framed across sorts,
// rebuilds and scrolling. Changes that arrive while the tab is hidden are
// applied at its next refresh.
// Tab children: detail, inventory (list, sort_list, count_limit). Cell: pic
// (img_pic, txt_lv, img_lock, img_pic_hero), img_select.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/soldier/soldier_detail.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/pic_units.h"
#include "ui/sort_abstract.h"

namespace ns_soldier_ui::manage::manage {

namespace inventory {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(int32_t in_inventory_index) : inventory_index_(in_inventory_index) {}
  int32_t inventory_index() const { return inventory_index_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  int32_t inventory_index_;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.inventory.item";

  bool init() override;
  bool refresh() override;
  void reset();
  void onClick();
  void select(bool in_is_change_data);
  void unselect(bool in_is_change_data);
  int32_t inventory_index() const { return data() ? data()->inventory_index() : -1; }
  bool is_select_shown() const { return img_select_ && img_select_->owner()->active_self(); }

 private:
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::image> img_select_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/soldier_manage/inventory_item";
  static constexpr int32_t MIN_CELL_COUNT = 20;

  // The owned soldiers in that order, padded with empty cells; the selected
  // soldier stays selected. False when the list view is not ready.
  bool make_items(int32_t in_sort_type);
  void refresh_item(int32_t in_inventory_index);
  void select_item(int32_t in_inventory_index);
  void unselect_current_item();
  void select_current_item(int32_t in_inventory_index);
  void dispose() override;

  const std::shared_ptr<item_data>& select_item_data() const { return select_item_data_; }

 private:
  item* shown_item_of(const item_data* in_data) const;

  std::shared_ptr<item_data> select_item_data_;
};

class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.inventory.inventory";

  void init();
  // -1: the chooser's current order. False without a grid.
  bool refresh(int32_t in_sort_type);
  void refresh_item(int32_t in_inventory_index);
  void select_item(int32_t in_inventory_index);
  void onSortRefresh(ns_sort::sort_enum::type in_sort_type);

  int32_t sort_type() const;
  list* grid() const { return list_.get(); }
  sort_abstract* sort_list() const { return sort_list_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<list> list_;
  engine::ref<sort_abstract> sort_list_;
  bool did_init_ = false;
};

}  // namespace inventory

class manage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.manage";

  void init() override;
  bool add_event() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

  void onSelect(int32_t in_inventory_index);
  void onRefreshItem(int32_t in_inventory_index);
  void onRefresh();
  void onBuyComplete(int32_t in_soldier_index);
  void onSoldierEquipRefresh(int32_t in_scene_index, int32_t in_hero_index);

  bool refresh_inventory();
  bool refresh_detail();
  void select_default_item();
  // The first soldier of the store's inventory order; -1 when none is owned.
  static int32_t find_default_item();

  int32_t inventory_index() const { return detail_ ? detail_->inventory_index() : -1; }
  bool need_refresh_inventory() const { return need_refresh_inventory_; }
  bool need_refresh_detail() const { return need_refresh_detail_; }
  detail::detail* detail_panel() const { return detail_.get(); }
  inventory::inventory* inventory_panel() const { return inventory_.get(); }

 private:
  bool show_detail_if(bool in_did_refresh);

  engine::ref<detail::detail> detail_;
  engine::ref<inventory::inventory> inventory_;
  bool need_refresh_inventory_ = false;
  bool need_refresh_detail_ = false;
  bool is_first_ = true;
};

// The tab's children and component under io_obj; the cell template is registered first.
void build_manage_tab(engine::game_object& io_obj);
int register_manage_tab_templates();

}  // namespace ns_soldier_ui::manage::manage
