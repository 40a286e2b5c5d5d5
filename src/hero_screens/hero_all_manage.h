#pragma once
// The MANAGE tab of the all-heroes popup: every pickable hero of the hero
// table in the chooser's order, owned ones in colour (with the "new" mark),
// the rest grey. A tap on an owned hero opens its management popup, on any
// other its overview at level 1. The grid is built on the tab's first visit
// per popup and follows the hero refresh event afterwards.
// Part children: sort (the chooser), list (the grid). Cell children: pic, symbol_new.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/hero_cell.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/pic_units.h"
#include "ui/sort_abstract.h"
#include "ui/sort_enum.h"

namespace ns_hero_ui::all::manage {

using item_data = hero_item_data;

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  bool set_pic(int32_t in_hero_index, bool in_has_hero, int32_t in_lv);
  void onClick();
  int32_t hero_index() const { return data() ? data()->hero_index() : -1; }
  ns_pic::pic_hero* pic() const { return pic_.get(); }
  engine::image* symbol_new() const { return symbol_new_.get(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::image> symbol_new_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_all/manage_item";

  // The table's pickable heroes in the order; false for NONE or without rows.
  bool make_items(ns_sort::sort_enum::type in_sort_type);
  // The visible cell showing the hero; null when not in view.
  item* find_item(int32_t in_hero_index) const;
  // The data row of the hero; null for -1 or when not listed.
  std::shared_ptr<item_data> get_item_data(int32_t in_hero_index) const;
  void onRefresh(int32_t in_hero_index);
  void onTutoStateChange(int32_t in_state, const std::any& in_data);
  bool tuto_find_btn(int32_t in_hero_index);
  ns_sort::sort_enum::type sort_type() const { return sort_type_; }

 protected:
  void start() override;
  void on_destroy() override;

 private:
  ns_sort::sort_enum::type sort_type_ = ns_sort::sort_enum::NONE;
  std::vector<subscription> subscriptions_;
};

class manage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.all.manage.manage";

  void init() override;
  bool add_event() override;
  // Once per popup: the chooser on PARTY and the grid in that order.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool refresh_list(ns_sort::sort_enum::type in_sort_type);
  bool reset_sort_list(ns_sort::sort_enum::type in_sort_type);
  void onSortRefresh(ns_sort::sort_enum::type in_sort_type);
  sort_abstract* sort_list() const { return sort_list_.get(); }
  list* grid() const { return list_.get(); }

 private:
  engine::ref<sort_abstract> sort_list_;
  engine::ref<list> list_;
  bool is_resetting_sort_ = false;
};

// Builds the part's children under in_part (chooser, grid) and its component.
void build_manage_part(engine::game_object& in_part);
// The cell template.
int register_manage_item_template();

}  // namespace ns_hero_ui::all::manage
