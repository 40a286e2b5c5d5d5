/*
 * Lists the recipes by the kind of equipment they make and marks the chosen one. A tap on a cell
 * marks nothing itself: it dispatches the deck selection event, and the panel's listener opens the
 * recipe's kind tab and sets the mark, so a choice raised elsewhere takes the same path. The panel
 * passes the tab's type and sub type to the current part, whose list rebuilds its rows from the
 * recipe table. The mark is kept in the row data and the cell's frame only displays it, so rows
 * must exist before one can be selected.
 */
#include "item_screens/equipment/recipe_inventory.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "items/equipment_base_data.h"
#include "items/equipment_data.h"
#include "items/equipment_deck_data.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/ui_place.h"

namespace ns_equipment::manage::make::inventory {
namespace {

// The kind tab of the equipment a recipe makes; NONE when a record is missing.
kind_tab kind_of(const equipment_deck_data* in_deck) {
  // NONE matches no tab: make_items leaves such a recipe out and onDeckSelect ignores it.
  if (!in_deck || in_deck->equipment_index() < 0) return kind_tab::NONE;
  const auto base = equipment_mgr::instance().get_base_data_using_index(in_deck->equipment_index());
  if (!base) return kind_tab::NONE;
  return kind_tab_of(static_cast<int32_t>(base->type()), static_cast<int32_t>(base->sub_type()));
}

}  // namespace

int32_t item_data::deck_index() const { return deck_data_ ? deck_data_->index() : -1; }

// --- a cell ----------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  const util_mgr& util = util_mgr::instance();
  engine::game_object* pic = owner()->find_child("pic");
  engine::game_object* frame = owner()->find_child("img_select");
  pic_ = pic ? pic->get_component<ns_pic::pic_equipment>() : nullptr;
  img_select_ = frame ? frame->get_component<engine::image>() : nullptr;
  util.check_null("ns_equipment.manage.make.inventory.item", pic_.get(), "pic");
  util.check_null("ns_equipment.manage.make.inventory.item", img_select_.get(), "img_select");
  if (auto* btn = owner()->get_component<engine::button>()) {
    const engine::ref<item> self(this);
    btn->add_on_click([self] {
      if (self) self->onClick();
    });
  }
  reset();
  return true;
}

// Clears the mark in the bound data as well as the frame, unlike unselect(false), which touches
// the frame alone.
void item::reset() {
  if (data()) data()->set_is_select(false);
  set_frame(false);
}

// The frame is set again from the data on each refresh, so a cell reused for another row does not
// keep the former row's mark.
bool item::refresh() {
  if (!data() || !data()->deck_data()) return false;
  if (pic_) pic_->set_info(data()->deck_data()->equipment_index());
  set_frame(data()->is_select());
  return true;
}

// The frame is shown in either case; the flag decides whether the data is marked too. The list
// passes false because it has already marked the data itself.
bool item::select(bool in_is_set_flag) {
  if (in_is_set_flag && data()) data()->set_is_select(true);
  set_frame(true);
  return true;
}

bool item::unselect(bool in_is_clear_flag) {
  if (in_is_clear_flag && data()) data()->set_is_select(false);
  set_frame(false);
  return true;
}

void item::set_frame(bool in_is_shown) {
  if (img_select_) img_select_->owner()->set_active(in_is_shown);
}

// A cell without data sends -1 in place of a recipe index.
void item::onClick() { equipment_mgr::instance().dispatch_deck_select(data() ? data()->deck_index() : -1); }

// --- the list ----------------------------------------------------------------------

bool list::make_items(int32_t in_type, int32_t in_sub_type) {
  if (!did_init()) Init();
  // The choice is remembered by deck index because the rows are rebuilt as new objects. With 12
  // remembered, the new row of recipe 12 becomes the selected one; if recipe 12 is of another
  // kind, nothing is selected.
  const int32_t remembered = select_item_data_ ? select_item_data_->deck_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  const local_deck_data& decks = local_deck_data::instance();
  const std::vector<int32_t>* indices = decks.index_list();
  if (!indices || indices->empty()) return false;
  const kind_tab wanted = kind_tab_of(in_type, in_sub_type);
  for (int32_t index : *indices) {
    auto deck = decks.get_data_using_index(index);
    // The test for NONE is needed because recipes with missing records are NONE as well and would
    // otherwise match an unknown wanted kind.
    if (!deck || wanted == kind_tab::NONE || kind_of(deck.get()) != wanted) continue;
    auto row = std::make_shared<item_data>(std::move(deck));
    // Marked before the row is added, so its cell finds the mark when it is first bound. The
    // pointer is copied here, ahead of the move into the list.
    if (remembered >= 0 && row->deck_index() == remembered) {
      row->set_is_select(true);
      select_item_data_ = row;
    }
    AddDataItem(std::move(row));
  }
  ViewUpdate(true);
  return true;
}

// Does not clear an earlier choice, so callers run unselect_current_item first. When no cell
// currently shows the row, the mark in the data is enough: item::refresh draws the frame once a
// cell is bound to it.
bool list::select_item(const std::shared_ptr<item_data>& in_data) {
  if (!in_data) return false;
  in_data->set_is_select(true);
  if (item* cell = get_item_using_data(in_data.get())) cell->select(false);
  select_item_data_ = in_data;
  return true;
}

// Searches only the rows now in the list, so a recipe of another kind gives false and leaves the
// current choice alone.
bool list::select_item(int32_t in_deck_index) {
  for (int i = 0; i < data_count(); ++i)
    if (auto row = GetDataType(i); row && row->deck_index() == in_deck_index) return select_item(row);
  return false;
}

// Works on the remembered row, and returns false when there is none.
bool list::unselect_current_item() {
  if (!select_item_data_) return false;
  select_item_data_->set_is_select(false);
  if (item* cell = get_item_using_data(select_item_data_.get())) cell->unselect(false);
  select_item_data_.reset();
  return true;
}

// --- a kind part ----------------------------------------------------------------------

void part_equipment::init() {
  engine::game_object* obj = owner()->find_child("list");
  list_ = obj ? obj->get_component<list>() : nullptr;
  util_mgr::instance().check_null(TAG, list_.get(), "list");
}

// Needs both values, the equipment type and then the sub type; a shorter list is refused before
// the rows are touched.
bool part_equipment::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!list_ || !in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  list_->make_items(util.convert_to_type<int32_t>(in_obj_list, 0, 0), util.convert_to_type<int32_t>(in_obj_list, 1, 0));
  // make_items carries the former choice over to the new rows. It is dropped here, so a refreshed
  // part starts unmarked and the panel marks a recipe afterwards.
  unselect_current_item();
  return true;
}

bool part_equipment::unselect_current_item() { return list_ && list_->unselect_current_item(); }

bool part_equipment::select_item(int32_t in_deck_index) {
  return list_ && in_deck_index >= 0 && list_->select_item(in_deck_index);
}

// --- the panel ----------------------------------------------------------------------

void inventory::awake() {
  // The tabs and their parts are set up before the event is listened to and before the first tab
  // is opened, since both of those work on part_base_.
  add_kind_tabs<type>(part_base_, owner(), [this](type in_tab) { onClickTab(in_tab); });
  add_event();
  set_part(type::WEAPON_SWORD);
}

bool inventory::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(equipment_mgr::instance().event_deck_select, this, &inventory::onDeckSelect);
  return true;
}

bool inventory::remove_event() { return ComponentCustomCallback::remove_event(); }

void inventory::reset() { set_part(type::WEAPON_SWORD); }

void inventory::onClickTab(type in_tab) {
  ns_popup::links::play_click_sound();
  set_part(in_tab);
}

int inventory::set_part(type in_tab) {
  part_base_.set_type(in_tab, false);
  return refresh_current_part();
}

// Turns the tab back into the type and sub type pair that the part reads as its two parameters.
// Returns 1 when the part was refreshed, otherwise 0.
int inventory::refresh_current_part() {
  const type tab = current_tab();
  return part_base_.refresh_current_part_using_params(equipment_type_of(tab), equipment_sub_type_of(tab)) ? 1 : 0;
}

// A recipe whose kind can't be found leaves the tab and the mark as they are. Otherwise the part
// is rebuilt first, on the same tab or a new one, and the recipe is marked last, because the
// rebuild clears the mark.
void inventory::onDeckSelect(int32_t in_deck_index) {
  const type tab = kind_of(equipment_mgr::instance().get_deck_data(in_deck_index).get());
  if (tab == type::NONE) return;
  if (tab == current_tab())
    refresh_current_part();
  else
    set_part(tab);
  select_item(in_deck_index);
}

// The old mark goes before the search, so when the recipe is not in the current part the result is
// 0 and nothing stays marked. The cast also yields null when there is no current part.
int inventory::select_item(int32_t in_deck_index) {
  if (in_deck_index < 0) return 0;
  auto* part = dynamic_cast<part_equipment*>(part_base_.current_part());
  if (!part) return 0;
  part->unselect_current_item();
  return part->select_item(in_deck_index) ? 1 : 0;
}

// Returns 0 when the template already exists. The child names "pic" and "img_select" must match
// those item::init looks up; the picture is 6 units smaller than the 90 unit cell in each
// direction.
int register_recipe_item_template() {
  if (engine::has_template(list::ITEM_TEMPLATE)) return 0;
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({90.0f, 90.0f});
    in_root.add_component<engine::button>();
    engine::game_object* pic = ns_hero_ui::node(in_root, "pic", {84.0f, 84.0f});
    ns_pic::build_pic_equipment(*pic);
    ns_ui::make_selection_frame(*ns_hero_ui::image_of(in_root, "img_select"));
    in_root.add_component<item>();
  });
}

}  // namespace ns_equipment::manage::make::inventory
