#pragma once
// The hero management popup's list of the player's heroes, in the sort
// chooser's order (PARTY when it opens): the shown hero's row is selected,
// a tap on another row raises the hero manager's select root. A build asked
// before the list view is set up waits for it, and so does a selection.
// Children: sort (sort_hero), list. Row children: pic, symbol_new, img_select.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "hero_screens/hero_cell.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_units.h"
#include "ui/sort_abstract.h"
#include "ui/sort_enum.h"

namespace ns_hero_ui::manage::hero_list {

class item_data : public hero_item_data {
 public:
  using hero_item_data::hero_item_data;
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  bool select(bool in_is_change_data);
  bool unselect(bool in_is_change_data);
  void onClick();
  ns_pic::pic_hero* pic() const { return pic_.get(); }
  engine::game_object* symbol_new() const { return symbol_new_.get(); }
  engine::game_object* img_select() const { return img_select_.get(); }

 private:
  bool set_selected_look(bool in_is_select);

  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::game_object> symbol_new_;
  engine::ref<engine::game_object> img_select_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_manage/hero_list_item";

  bool Init() override;
  bool add_event() override;
  bool remove_event() override;
  // Before the view's set-up the build waits for it (true).
  bool make_items(ns_sort::sort_enum::type in_sort_type, bool in_is_make_have);
  bool select_current_item(int32_t in_hero_index);
  bool unselect_current_item();
  item* get_item(int32_t in_hero_index) const;
  std::shared_ptr<item_data> get_item_data(int32_t in_hero_index) const;
  void onRefresh(ns_unit::hero::hero_enum::index in_hero);
  void onSelect(ns_unit::hero::hero_enum::index in_hero);

  ns_sort::sort_enum::type sort_type() const { return sort_type_; }
  bool is_make_reserved() const { return is_make_reserved_; }
  int32_t selected_hero_index() const { return select_item_data_ ? select_item_data_->hero_index() : -1; }

 private:
  bool build();

  ns_sort::sort_enum::type sort_type_ = ns_sort::sort_enum::NONE;
  bool is_make_reserved_ = false;
  int32_t select_hero_index_reserved_ = -1;
  std::shared_ptr<item_data> select_item_data_;
  bool is_make_have_ = true;
  std::vector<subscription> subscriptions_;
};

class hero_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_list.hero_list";

  void init();
  bool add_event() override;
  // The chooser back on PARTY and the list rebuilt in that order. True.
  bool refresh();
  void onSortRefresh(ns_sort::sort_enum::type in_sort_type);
  int32_t get_list_index(int32_t in_hero_index) const;
  int32_t get_hero_index(int32_t in_list_index) const;
  int32_t list_count() const { return list_ ? list_->data_count() : 0; }
  list* rows() const { return list_.get(); }
  sort_abstract* sort_list() const { return sort_list_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<sort_abstract> sort_list_;
  engine::ref<list> list_;
  bool is_make_have_ = true;
  bool is_resetting_sort_ = false;
  bool did_init_ = false;
};

// The component's children under in_obj.
void build_hero_list(engine::game_object& io_obj);
int register_hero_list_item_template();

}  // namespace ns_hero_ui::manage::hero_list
