/*
 * Draws the inventory grid and turns clicks on its cells into select and equip requests.
 * make_items rebuilds the rows as new item_data objects, items first and empty cells after them,
 * and the cells draw themselves from the row they hold. A click runs from item::onClick through
 * event_click to list::onItemClick, which asks the equipment manager for a selection; the
 * highlight follows when select_item is called in answer. The selection lives both in the row's
 * flag and in select_item_data_, and the two must change together, because a cell can be recycled
 * for another row.
 */
#include "hero_screens/equipment_inventory_list.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::manage::equipment_ui::inventory {

namespace {

using eq = ns_equipment::equipment_enum;
using ns_tutorial::tutorial_enum;

// Read again at each click, so a changed setting takes effect without rebuilding the grid.
bool is_double_click() { return game_info_mgr::instance().use_double_click(); }

void tell_tutorial_free() {
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE});
}

// Switches the widget's whole game object, not just the component. A null widget is skipped with
// false, so a cell without one of the children still draws the rest.
bool set_shown(engine::component* in_widget, bool in_is_shown) {
  if (!in_widget) return false;
  in_widget->owner()->set_active(in_is_shown);
  return true;
}

}  // namespace

int32_t item_data::equipment_type() const {
  return equipment_info_ ? static_cast<int32_t>(equipment_info_->type()) : -1;
}

// An empty cell has no equipment_info and reports -1, which onClick, select_item and
// make_item_have treat as no item.
int32_t item_data::inventory_index() const { return equipment_info_ ? equipment_info_->inventory_index() : -1; }

// --- a cell ----------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_equipment>();
  if (engine::game_object* obj = owner()->find_child("symbol_new")) symbol_new_ = obj->get_component<engine::image>();
  if (engine::game_object* obj = owner()->find_child("img_select")) img_select_ = obj->get_component<engine::image>();
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  if (data()) data()->set_is_select(false);
  set_visible_select(false);
  return true;
}

bool item::refresh() {
  // Everything is hidden first, since the cell may have shown another row before. Passing false
  // keeps the row's selected flag, which is read below to bring the highlight back.
  reset(false);
  if (!data() || !data()->equipment_info()) return false;
  if (pic_) {
    pic_->set_info(inventory_index(), ns_team::team_enum::MY_TEAM,
                   data()->dungeon_index());
    set_shown(pic_.get(), true);
  }
  set_shown(symbol_new_.get(), data()->equipment_info()->is_new());
  // select also clears the new mark through set_new, so an item selected while it had no cell
  // loses its mark once a cell draws it.
  if (data()->is_select()) return select(false);
  return set_visible_select(false);
}

bool item::reset(bool in_is_clear_flag) {
  if (in_is_clear_flag && data()) data()->set_is_select(false);
  set_shown(pic_.get(), false);
  set_shown(symbol_new_.get(), false);
  return set_visible_select(false);
}

void item::onClick() {
  if (event_click.empty() || game_info_mgr::instance().is_scrolling()) return;
  if (!data() || !data()->equipment_info() || equipment_type() == -1 || inventory_index() < 0) return;
  if (is_double_click()) {
    // Quick clicks count 1, 2, 3 on the same cell: the first goes on to event_click and selects,
    // the second asks for the equip, the third and later ones are dropped until the timer sets the
    // count back to 0.
    ++click_count_;
    start_click_count_reset_timer();
    if (click_count_ == 2) {
      ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_set(equipment_type(), inventory_index());
      tell_tutorial_free();
      return;
    }
    if (click_count_ != 1) return;
  }
  event_click.dispatch(this);
}

// Callers pass false when the row's flag is already set, as refresh and list::select_item do. The
// result comes from set_new, so it tells whether the new flag was cleared, not whether the cell is
// highlighted.
bool item::select(bool in_is_set_flag) {
  if (in_is_set_flag && data()) data()->set_is_select(true);
  set_visible_select(true);
  return set_new();
}

bool item::unselect(bool in_is_clear_flag) {
  if (in_is_clear_flag && data()) data()->set_is_select(false);
  return set_visible_select(false);
}

bool item::set_visible_select(bool in_is_visible) { return set_shown(img_select_.get(), in_is_visible); }

bool item::set_new() {
  set_shown(symbol_new_.get(), false);
  if (!data() || !data()->equipment_info()) return false;
  return ns_equipment::equipment_mgr::instance().set_new_false(data()->equipment_info()) != 0;
}

bool item::start_click_count_reset_timer() {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  // The timer can fire after the cell is destroyed, so the callback holds a ref and checks it
  // instead of capturing this.
  engine::ref<item> self(this);
  return timers->start_using_sec(
             ns_timer::timer_enum::CLICK_COUNT_RESET, CLICK_COUNT_RESET_SEC, true,
             [self](const ns_timer::timer_obj_list&) {
               if (item* cell = self.get()) cell->onClickCountReset();
             },
             nullptr, false) != 0;
}

void item::onClickCountReset() { click_count_ = 0; }

// --- the grid ----------------------------------------------------------------------

void list::start() {
  ListViewControllerUI_HV::start();
  auto& equipment = ns_equipment::equipment_mgr::instance();
  // The managers outlive the grid, so the subscriptions are kept and dropped in on_destroy;
  // otherwise an event could call into a destroyed list.
  subscriptions_.push_back(equipment.event_item_unselect.connect([this] { unselect_current_item(); }));
  subscriptions_.push_back(equipment.event_item_refresh.connect([this](int32_t in_index) {
    if (in_index >= 0) refresh_item(in_index);
  }));
  subscriptions_.push_back(ns_tutorial::tutorial_mgr::instance().event_state_change.connect(
      [this](tutorial_enum::state::value in_state, const std::any& in_data) {
        onTutoStateChange(static_cast<int32_t>(in_state), in_data);
      }));
}

void list::on_destroy() {
  subscriptions_.clear();
  ListViewControllerUI_HV::on_destroy();
}

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* cell = ListViewControllerUI_HV::MakeItem(in_template);
  // item::onClick returns at once while event_click is empty, so a cell that is not subscribed
  // here would ignore clicks.
  if (cell) cell->event_click.subscribe(this, &list::onItemClick);
  return cell;
}

bool list::make_items(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_sub_type,
                      int32_t in_sort_type) {
  if (!did_init()) Init();
  equipment_type_ = in_type;
  equipment_sub_type_ = in_sub_type;
  // The rows are about to be replaced, so the selection is carried over as an inventory index
  // rather than a pointer. If the item is no longer listed, for example because the hero now wears
  // it, the grid ends up with no selection.
  const int32_t remembered = select_item_data_ ? select_item_data_->inventory_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  const int added =
      make_item_have(make_equipment_list(in_scene, in_hero, in_type, in_sub_type, in_sort_type), in_scene, remembered);
  // Fills up to the inventory size: with a size of 100 and 12 items listed, 88 empty cells follow.
  // A count of zero or less adds none. The empty cells must come after the items, because
  // find_data stops at the first one.
  make_item_empty(ns_equipment::equipment_info_mgr_my::instance().inventory_count() - added);
  ViewUpdate(true);
  return true;
}

std::vector<std::shared_ptr<ns_equipment::equipment_info>> list::make_equipment_list(int32_t in_scene,
                                                                                      int32_t in_hero,
                                                                                      int32_t in_type,
                                                                                      int32_t in_sub_type,
                                                                                      int32_t in_sort_type) {
  std::vector<std::shared_ptr<ns_equipment::equipment_info>> kept;
  if (in_type < 0) return kept;
  const auto* group = ns_equipment::equipment_info_mgr_my::instance().get_item(static_cast<eq::type>(in_type));
  if (!group) return kept;
  const auto& worn = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  for (int32_t index : group->index_list()) {
    if (index < 0) continue;
    // Only this hero's worn item in this scene is left out; one worn by another hero stays listed.
    // A hero of -1 skips the check.
    if (in_hero != -1 && worn.is_equipped(in_scene, in_hero, in_type, index)) continue;
    auto info = group->get_info_using_inventory_index(index);
    // The sub type must match exactly, so kinds without sub types are asked for with -1.
    if (!info || static_cast<int32_t>(info->sub_type()) != in_sub_type || info->is_hidden()) continue;
    kept.push_back(std::move(info));
  }
  return ns_equipment::equipment_mgr::instance().sort_equipment(kept, in_scene, in_sort_type,
                                                                ns_team::team_enum::MY_TEAM);
}

int list::make_item_have(const std::vector<std::shared_ptr<ns_equipment::equipment_info>>& in_list,
                         int32_t in_scene, int32_t in_selected_index) {
  int added = 0;
  for (const auto& info : in_list) {
    auto data = std::make_shared<item_data>(info, in_scene);
    // Moves the selection to the new row object, setting flag and pointer together. The cell gets
    // its highlight when refresh reads the flag.
    if (in_selected_index >= 0 && info->inventory_index() == in_selected_index) {
      data->set_is_select(true);
      select_item_data_ = data;
    }
    if (AddDataItem(std::move(data))) ++added;
  }
  return added;
}

bool list::make_item_empty(int in_count) {
  for (int i = 0; i < in_count; ++i) AddDataItem(std::make_shared<item_data>());
  return in_count > 0;
}

void list::onItemClick(item* in_item) {
  if (!in_item || !in_item->data()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Compares row objects, not indices. A second tap on the selected row asks for the equip, except
  // with double clicks on, where item::onClick has its own count for that.
  if (in_item->data() == select_item_data_) {
    if (is_double_click()) return;
    ns_equipment_equip::equipment_equip_mgr::instance().dispatch_equip_set(equipment_type_, in_item->inventory_index());
  } else {
    // The old selection goes first, because dispatch_select may lead straight back into
    // select_item, and clearing afterwards would remove the new one.
    unselect_current_item();
    ns_equipment::equipment_mgr::instance().dispatch_select(in_item->equipment_type(), in_item->inventory_index());
  }
  tell_tutorial_free();
}

bool list::unselect_current_item() {
  if (!select_item_data_) return false;
  // The flag is cleared on the row even when no cell shows it now; otherwise the row would be
  // highlighted again when next drawn.
  select_item_data_->set_is_select(false);
  if (item* cell = get_item_using_data(select_item_data_.get())) cell->unselect(false);
  select_item_data_.reset();
  return true;
}

// Does not clear an earlier selection, so unselect_current_item has to run first, as in
// onItemClick. Without a cell for the row only the flag and the pointer are set, and refresh draws
// the highlight later.
bool list::select_item(const std::shared_ptr<item_data>& in_data) {
  if (!in_data) return false;
  in_data->set_is_select(true);
  if (item* cell = get_item_using_data(in_data.get())) cell->select(false);
  select_item_data_ = in_data;
  return true;
}

bool list::select_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  return select_item(find_data(in_inventory_index));
}

bool list::refresh_item(int32_t in_inventory_index) {
  const auto data = find_data(in_inventory_index);
  item* cell = data ? get_item_using_data(data.get()) : nullptr;
  return cell && cell->refresh();
}

std::shared_ptr<item_data> list::find_data(int32_t in_inventory_index) const {
  for (int i = 0; i < data_count(); ++i) {
    auto data = GetDataType(i);
    if (!data || !data->equipment_info()) break;  // the empty cells follow the items
    if (data->inventory_index() == in_inventory_index) return data;
  }
  return nullptr;
}

// in_slot is a position in the grid, not an inventory index. If there is no cell at that position
// the tutorial is ended, as the step would have nothing to point at.
bool list::tuto_find_item(int in_slot) {
  item* cell = GetItemType(in_slot);
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  if (!cell) {
    tutorial.end(false);
    return false;
  }
  return tutorial.next_step_using_obj(cell, 0.0f);
}

void list::onTutoStateChange(int32_t in_state, const std::any& in_data) {
  if (in_state != tutorial_enum::state::FIND_EQUIPMENT_INVEN || !is_active_and_enabled()) return;
  // The pointer form of any_cast gives null for another type instead of throwing, so unexpected
  // data ends the tutorial. The values are equipment type, sub type and slot.
  const auto* values = std::any_cast<logic::enums::obj_list>(&in_data);
  if (!values || !*values || (*values)->size() < 3) {
    ns_tutorial::tutorial_mgr::instance().end(false);
    return;
  }
  const util_mgr& util = util_mgr::instance();
  // Each started grid hears this event, so one of another kind must stay silent rather than end
  // the tutorial. The values {0, 2, 0} are answered by the cane grid alone, with its first cell.
  if (util.convert_to_type<int32_t>(*values, 0, -1) != equipment_type_ ||
      util.convert_to_type<int32_t>(*values, 1, -1) != equipment_sub_type_)
    return;
  tuto_find_item(util.convert_to_type<int32_t>(*values, 2, -1));
}

int register_equipment_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    in_root.add_component<engine::button>();
    // item::init looks the children up by name, so pic and img_select must keep the names used
    // there.
    engine::game_object* pic = node(in_root, "pic", {90.0f, 90.0f});
    ns_pic::build_pic_equipment(*pic);
    ns_ui::add_new_mark(in_root);
    ns_ui::make_selection_frame(*image_of(in_root, "img_select"));
    in_root.add_component<item>();
  });
}

}  // namespace ns_hero_ui::manage::equipment_ui::inventory
