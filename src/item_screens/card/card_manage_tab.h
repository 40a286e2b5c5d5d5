/*
 * Lays out the tab's types from a single card up to the whole part: data for a card, the entry
 * that draws it, the list of entries, the panel that pairs the list with the sort chooser, and
 * beside it the detail panel. Throughout, a card is named by its int32_t inventory index, with -1
 * for none, and no type here stores the card itself. The index says nothing about whether the card
 * is still held, so code that acts on one looks the card up again. Links to scene objects are
 * engine::ref, and their getters can hand out null.
 */
#pragma once
// The card manage popup's MANAGE tab: a sortable grid of every held card, a
// detail panel for the chosen one (reinforce, disassemble, lock, the
// multi-disassembly, where it is placed, to the deck editor) and the card
// inventory counter. Grid and detail only meet through card_mgr::event_select.
// Template: the part holds "inventroy" (with "list" and "sort_list"),
// "count_limit" and "detail" (with "obj_contents", "card", "btn_lock", "btn_deploy").
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/card/count_limit_card.h"
#include "item_screens/card/sort_card.h"
#include "ui/btn_common.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"

namespace ns_card_ui::manage::manage {

// The deck editor with the card armed: the viewed guild region's in guild
// mode, else the party scene's; false when it did not open.
bool open_deck_editor(int32_t in_inventory_index);
// CARD_DISASSEMBLE for an unlocked held card; false when refused.
bool show_disassemble(int32_t in_inventory_index);

namespace inventory {

// The grid's record of one held card. The selection flag sits here and not in the entry, so it
// belongs to the card's place in the list and not to the object that happens to draw it.
// set_is_select writes the flag and nothing else: it neither redraws an entry nor clears the flag
// of another one.
class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(int32_t in_inventory_index) : inventory_index_(in_inventory_index) {}
  int32_t inventory_index() const { return inventory_index_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  int32_t inventory_index_ = -1;
  bool is_select_ = false;
};

// Draws one item_data. event_click hands listeners the data and not the entry, so a listener that
// wants the entry has to find it by inventory index.
class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.manage.inventory.item";

  multicast_event<void(item_data*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override;
  bool select(bool in_change_data);
  bool unselect(bool in_change_data);
  void onContentsClick();
  // An entry can be without data, in which case this gives -1 and not a real index.
  int32_t inventory_index() const { return data() ? data()->inventory_index() : -1; }
  overview::contents_abstract* contents() const { return contents_.get(); }
  engine::game_object* img_check() const { return img_check_.get(); }

 private:
  engine::ref<overview::contents_abstract> contents_;
  engine::ref<engine::game_object> img_check_, img_dark_, symbol_new_;
  subscription contents_click_;
};

// Owns the grid's data and the current choice. Entries and their data are found by inventory
// index, never by place, because a place changes with the sort order.
class list : public ListView::ListViewControllerUI_HV<item_data, item> {
  using base = ListView::ListViewControllerUI_HV<item_data, item>;

 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.manage.inventory.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card/manage_item";

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  int make_items(int32_t in_sort_type);
  int make_exist_item(int32_t in_remembered, int32_t in_sort_type);
  void onItemClick(item_data* in_data);
  void onSelect(int32_t in_inventory_index);
  bool select_item(int32_t in_inventory_index);
  void unselect_current_item();
  void onRefresh();
  void onInventoryRefresh(int32_t in_scene, int32_t in_set);
  void onItemRefrseh(int32_t in_inventory_index);
  item* get_item_using_inventory_index(int32_t in_inventory_index);
  std::shared_ptr<item_data> get_item_data_using_inventory_index(int32_t in_inventory_index);
  item_data* select_item_data() const { return select_item_data_.get(); }
  int32_t sort_type() const { return sort_type_; }

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  std::vector<subscription> subscriptions_;
  // Kept apart from subscriptions_, so that one group can be dropped while the other stays.
  std::vector<subscription> item_subscriptions_;
  // Shared ownership keeps the chosen data alive when the list itself lets go of it.
  // select_item_data() gives a bare pointer out of this, good just as long as something still
  // holds the data.
  std::shared_ptr<item_data> select_item_data_;
  // The -1 stands until a sort order has been taken.
  int32_t sort_type_ = -1;
};

// Joins the sort chooser to the grid: the chooser reports through sort_subscription_, and the
// order it names reaches the list as a plain int32_t.
class inventory : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.manage.inventory.inventory";

  // Once: the fields, the chooser's subscription, PARTY order, the grid.
  bool init();
  bool reset();
  void onSortRefresh(ns_sort::sort_enum::type in_sort_type);
  bool refresh_list(int32_t in_sort_type);
  void reset_sort_list(ns_sort::sort_enum::type in_sort_type);
  list* card_list() const { return list_.get(); }
  sort_card* sort_list() const { return sort_list_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<sort_card> sort_list_;
  subscription sort_subscription_;
  bool did_refresh_ = false;
};

}  // namespace inventory

namespace detail {

// Shows one card and offers its actions. The click handlers take no argument, so inventory_index_
// is what tells them which card is meant.
class detail : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.manage.detail.detail";

  bool add_event() override;
  bool refresh(int32_t in_inventory_index);
  void onSelect(int32_t in_inventory_index);
  void onRefresh();
  void onItemRefresh(int32_t in_inventory_index);
  void set_visible_obj(bool in_is_visible);
  // Hides the contents and writes no field of its own, so it is no substitute for choosing another
  // card.
  void reset() { set_visible_obj(false); }

  void onReinforcementClick();
  void onDisassembleClick();
  void onLockToggleClick();
  void onSelectDisassembleClick();
  void onDeployClick();
  void onEquipStateClick();

  int32_t inventory_index() const { return inventory_index_; }
  btn_common* btn_lock() const { return btn_lock_.get(); }
  btn_common* btn_deploy() const { return btn_deploy_.get(); }
  engine::game_object* obj_contents() const { return obj_contents_.get(); }

 protected:
  void awake() override;

 private:
  // Acts on failure alone: a false result hides the contents, while a true one changes nothing
  // here. Whatever produced the true result has to have shown them.
  void redraw(bool in_ok) {
    if (!in_ok) set_visible_obj(false);
  }

  engine::ref<engine::game_object> obj_contents_;
  engine::ref<overview::contents_abstract> card_;
  engine::ref<btn_common> btn_lock_, btn_deploy_;
  int32_t inventory_index_ = -1;
};

}  // namespace detail

// The tab's part: it holds the grid's panel and the counter, and did_init_ remembers whether the
// one-time set-up has been done.
class manage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.manage.manage";

  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool refresh_inventory();
  bool refresh_count_limit();
  bool init_inventory();
  bool select_default_item();
  inventory::inventory* card_inventory() const { return inventory_.get(); }
  count_limit_card* counter() const { return count_limit_.get(); }

 private:
  engine::ref<inventory::inventory> inventory_;
  engine::ref<count_limit_card> count_limit_;
  bool did_init_ = false;
};

}  // namespace ns_card_ui::manage::manage
