/*
 * Lists the player's equipment of one type and sub type as a grid, and turns clicks into a
 * selection or the equipping popup. The part unpacks its arguments and passes them with the sort
 * order to the list, which filters the owned items, wraps each in a row record and lets the cells
 * draw them. The selected flag lives in the record, because a cell can be bound to another record
 * later. A click on an unselected row only drops the old selection and announces the pick through
 * equipment_mgr; the new row is marked when select_item is called.
 */
#include "item_screens/equipment/manage_inventory_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/ui_place.h"

namespace ns_equipment::manage::manage::inventory {
namespace {

// Decides which handler opens the equipping popup, so that one gesture does not open it twice: the
// cell on its second click when true, the list on a click on the selected row when false.
bool is_double_click() { return game_info_mgr::instance().use_double_click(); }

void show(engine::component* in_widget, bool in_is_shown) {
  if (in_widget) in_widget->owner()->set_active(in_is_shown);
}

template <class T>
T* widget(engine::game_object* in_root, const char* in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return obj ? obj->get_component<T>() : nullptr;
}

}  // namespace

// -1 stands for a record without equipment; the list's searches treat negative indices as no item.
int32_t item_data::equipment_type() const {
  return equipment_info_ ? static_cast<int32_t>(equipment_info_->type()) : -1;
}

int32_t item_data::inventory_index() const { return equipment_info_ ? equipment_info_->inventory_index() : -1; }

// --- a cell ----------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  const util_mgr& util = util_mgr::instance();
  pic_ = widget<ns_pic::pic_equipment>(owner(), "pic");
  symbol_new_ = widget<engine::image>(owner(), "symbol_new");
  img_select_ = widget<engine::image>(owner(), "img_select");
  util.check_null("ns_equipment.manage.manage.inventory.item", pic_.get(), "pic");
  util.check_null("ns_equipment.manage.manage.inventory.item", symbol_new_.get(), "symbol_new");
  util.check_null("ns_equipment.manage.manage.inventory.item", img_select_.get(), "img_select");
  if (auto* btn = owner()->get_component<engine::button>()) {
    // The handler holds a ref instead of a bare this, so a click that arrives after the cell is
    // destroyed does nothing.
    const engine::ref<item> self(this);
    btn->add_on_click([self] {
      if (self) self->onClick();
    });
  }
  return true;
}

void item::dispose() {
  // Drops the list's subscription; onClick returns at once while the event is empty.
  event_click = {};
  ListView::ListViewItem<item_data>::dispose();
}

bool item::refresh() {
  if (!data() || !data()->info()) return false;
  if (pic_) pic_->set_info(inventory_index(), ns_team::team_enum::MY_TEAM, scene_index());
  show(symbol_new_.get(), data()->info()->is_new());
  // Comes after the new mark is set, because select hides that mark again. The record already
  // carries the flag, so false is passed and only the look is updated.
  if (data()->is_select()) return select(false);
  show(img_select_.get(), false);
  return true;
}

void item::onClick() {
  if (event_click.empty() || !data()) return;
  if (is_double_click()) {
    // The first click goes on to the dispatch below without waiting for a second, so a double
    // click first selects the row and then opens the popup.
    ++click_count_;
    start_click_count_reset_timer();
    if (click_count_ == 2) {
      equipment_mgr::instance().show_equip(scene_index(), inventory_index());
      return;
    }
    if (click_count_ != 1) return;
  }
  event_click.dispatch(this);
}

bool item::start_click_count_reset_timer() {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  // A row destroyed before the timer ends is left alone; a row rebound to
  // another record still has its count cleared.
  const engine::ref<item> self(this);
  return timers->start_using_sec(
             ns_timer::timer_enum::CLICK_COUNT_RESET, CLICK_COUNT_RESET_SEC, true,
             [self](const ns_timer::timer_obj_list&) {
               if (item* cell = self.get()) cell->onClickCountReset();
             },
             nullptr, false) != 0;
}

// With false only the cell is drawn, for callers whose record already has the flag. Either way the
// item counts as seen: its new mark is hidden and its new state is cleared in equipment_mgr.
bool item::select(bool in_is_set_flag) {
  if (!data()) return false;
  if (in_is_set_flag) data()->set_is_select(true);
  show(img_select_.get(), true);
  show(symbol_new_.get(), false);
  if (data()->info()) equipment_mgr::instance().set_new_false(data()->info());
  return true;
}

// Only the frame goes; the new mark does not return, since selecting the item cleared it.
bool item::unselect(bool in_is_clear_flag) {
  if (!data()) return false;
  if (in_is_clear_flag) data()->set_is_select(false);
  show(img_select_.get(), false);
  return true;
}

// --- the grid ----------------------------------------------------------------------

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* cell = ListViewControllerUI_VH::MakeItem(in_template);
  // Without this subscription the cell's event stays empty and its clicks reach nobody.
  if (cell) cell->event_click.subscribe(this, &list::onItemClick);
  return cell;
}

bool list::make_items(int32_t in_scene, int32_t in_type, int32_t in_sub_type, bool in_is_show_hidden,
                      int32_t in_sort_type) {
  if (!did_init()) Init();
  // Read before the reset below. The records are all remade, so the selection can be carried over
  // only by inventory index: if item 12 was selected, the new record for item 12 gets the flag. If
  // the filter drops item 12, nothing is selected.
  const int32_t remembered = select_item_data_ ? select_item_data_->inventory_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  const info_list items = make_equipment_list(in_scene, in_type, in_sub_type, in_is_show_hidden, in_sort_type);
  // The old rows are already gone here, so an empty result leaves an empty grid and no selection.
  if (items.empty()) return false;
  for (const auto& info : items) {
    auto row = std::make_shared<item_data>(info, in_scene);
    if (remembered >= 0 && info->inventory_index() == remembered) {
      row->set_is_select(true);
      select_item_data_ = row;
    }
    AddDataItem(std::move(row));
  }
  ViewUpdate(true);
  return true;
}

// The group holds one equipment type; from it are kept the items whose sub type matches exactly,
// with unanalysed ones only on request. A negative type or an unknown group gives an empty list.
list::info_list list::make_equipment_list(int32_t in_scene, int32_t in_type, int32_t in_sub_type, bool in_is_show_hidden,
                                          int32_t in_sort_type) {
  info_list kept;
  if (in_type < 0) return kept;
  const auto* group = equipment_info_mgr_my::instance().get_item(static_cast<equipment_enum::type>(in_type));
  if (!group) return kept;
  for (int32_t index : group->index_list()) {
    if (index < 0) continue;
    auto info = group->get_info_using_inventory_index(index);
    if (!info || static_cast<int32_t>(info->sub_type()) != in_sub_type) continue;
    if (!in_is_show_hidden && info->is_hidden()) continue;
    kept.push_back(std::move(info));
  }
  return equipment_mgr::instance().sort_equipment(kept, in_scene, in_sort_type, ns_team::team_enum::MY_TEAM);
}

void list::onItemClick(item* in_item) {
  if (!in_item || !in_item->data() || game_info_mgr::instance().is_scrolling()) return;
  ns_popup::links::play_click_sound();
  // Compares records, not cells, as the selected record may be shown by a different cell after
  // scrolling.
  if (in_item->data() != select_item_data_) {
    unselect_current_item();
    equipment_mgr::instance().dispatch_select(in_item->equipment_type(), in_item->inventory_index());
    return;
  }
  if (!is_double_click()) equipment_mgr::instance().show_equip(in_item->scene_index(), in_item->inventory_index());
}

// Marks the record first, then its cell if it has one; a record without a cell gets its frame when
// a cell is refreshed with it. A previous selection is not cleared here, so call
// unselect_current_item first.
bool list::select_item(const std::shared_ptr<item_data>& in_data) {
  if (!in_data) return false;
  in_data->set_is_select(true);
  if (item* cell = get_item_using_data(in_data.get())) cell->select(false);
  select_item_data_ = in_data;
  return true;
}

// Takes the owned item's inventory index, not a row number. An item that the filter left out is
// not found, and the current selection then stays.
bool list::select_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  for (int i = 0; i < data_count(); ++i)
    if (auto row = GetDataType(i); row && row->inventory_index() == in_inventory_index) return select_item(row);
  return false;
}

bool list::unselect_current_item() {
  if (!select_item_data_) return false;
  // The flag is cleared on the record even when no cell shows it, or the frame would come back
  // when the row scrolls into view.
  select_item_data_->set_is_select(false);
  if (item* cell = get_item_using_data(select_item_data_.get())) cell->unselect(false);
  select_item_data_.reset();
  return true;
}

// --- the kind part ----------------------------------------------------------------------

void part_equipment::init() {
  list_ = widget<list>(owner(), "list");
  sort_list_ = widget<sort_abstract>(owner(), "sort");
  util_mgr::instance().check_null(TAG, list_.get(), "list");
  // The chooser is optional: without it no error is reported and sort_type gives -1.
  if (!sort_list_) return;
  sort_list_->event_refresh.subscribe(this, &part_equipment::onSortRefresh);
  // Set without notifying, because the scene and type are still -1 and there is nothing to list
  // until refresh supplies them.
  sort_list_->set_current_sort_type_without_notify(ns_sort::sort_enum::GRADE);
}

bool part_equipment::refresh(const logic::enums::obj_list& in_obj_list) {
  // With fewer than four arguments the part keeps its previous values and rows.
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const util_mgr& util = util_mgr::instance();
  scene_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  equipment_type_ = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  equipment_sub_type_ = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
  is_show_hidden_ = util.convert_to_type<bool>(in_obj_list, 3, false);
  make_list(scene_index_, equipment_type_, equipment_sub_type_, is_show_hidden_, sort_type());
  // make_items carries the old selection over, so it is dropped afterwards: a refresh starts with
  // nothing selected, while a change of sort order keeps the selected item.
  unselect_current_item();
  return true;
}

bool part_equipment::make_list(int32_t in_scene, int32_t in_type, int32_t in_sub_type, bool in_is_show_hidden,
                               int32_t in_sort_type) {
  return list_ && list_->make_items(in_scene, in_type, in_sub_type, in_is_show_hidden, in_sort_type);
}

void part_equipment::onSortRefresh(sort_abstract::sort_type in_sort_type) {
  // A pick while hidden only changes the chooser; the next refresh uses it.
  if (!is_active_and_enabled()) return;
  // Reuses the arguments of the last refresh; only the order differs.
  make_list(scene_index_, equipment_type_, equipment_sub_type_, is_show_hidden_, in_sort_type);
}

int32_t part_equipment::sort_type() const { return sort_list_ ? sort_list_->current_sort_type() : -1; }

bool part_equipment::unselect_current_item() { return list_ && list_->unselect_current_item(); }

bool part_equipment::select_item(int32_t in_inventory_index) {
  return list_ && in_inventory_index >= 0 && list_->select_item(in_inventory_index);
}

int register_inventory_item_template() {
  // An existing template is kept and 0 is returned, so calling this again is harmless.
  if (engine::has_template(list::ITEM_TEMPLATE)) return 0;
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    in_root.add_component<engine::button>();
    engine::game_object* pic = ns_hero_ui::node(in_root, "pic", {90.0f, 90.0f});
    ns_pic::build_pic_equipment(*pic);
    ns_ui::add_new_mark(in_root);
    ns_ui::make_selection_frame(*ns_hero_ui::image_of(in_root, "img_select"));
    // Added last, after the children that the cell's init looks up by name.
    in_root.add_component<item>();
  });
}

}  // namespace ns_equipment::manage::manage::inventory
