/*
 * Shows the player's soldiers in a sortable grid beside the detail of the chosen one. A tapped
 * cell does not select itself: it dispatches the choice through soldier_mgr, and manage::onSelect
 * then moves the grid's selection and fills the detail, so both follow one event. Selection lives
 * in the data entries, not in the cells. Events that arrive while the tab is inactive only set
 * flags, which manage::refresh works off when the tab is next refreshed.
 */
#include "hero_screens/soldier/soldier_manage_tab.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "hero_screens/soldier/count_limit_soldier.h"
#include "hero_screens/soldier/sort_soldier.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_sort.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"

namespace ns_soldier_ui::manage::manage {

namespace inventory {

// --- a cell ---------------------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  pic_ = ns_popup::find_widget<ns_pic::pic_soldier>(owner(), "pic", TAG);
  img_select_ = ns_popup::find_widget<engine::image>(owner(), "img_select", TAG);
  if (auto* btn = owner()->get_component<engine::button>())
    btn->add_on_click([self = engine::ref<item>(this)] {
      if (self) self->onClick();
    });
  // A new cell starts blank; refresh fills it once it has data.
  reset();
  return true;
}

// Clears the selection in the data as well as on screen. The call from init may come before any
// data is bound, hence the test; the frame is hidden either way.
void item::reset() {
  if (pic_) pic_->reset();
  if (data()) unselect(true);
  util_mgr::instance().set_visible_obj(img_select_.get(), false);
}

bool item::refresh() {
  if (!data()) return false;
  // A negative index marks a filler cell. It is blanked and still counts as refreshed.
  if (data()->inventory_index() < 0) {
    reset();
    return true;
  }
  if (pic_) pic_->set_info(data()->inventory_index(), ns_team::team_enum::MY_TEAM);
  // The frame is read from the data, so a cell that is given another entry shows that entry's
  // selection, not the one it showed before.
  util_mgr::instance().set_visible_obj(img_select_.get(), data()->is_select());
  return true;
}

// Filler cells and touches that scroll the grid are ignored. The choice is only announced here;
// the frame appears when manage::onSelect reaches the grid.
void item::onClick() {
  if (inventory_index() < 0 || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::soldier::soldier_mgr::instance().dispatch_select(inventory_index());
}

// in_is_change_data also writes the flag into the data. The list passes false, because it has
// already set the flag on the entry and only the frame is left to change.
void item::select(bool in_is_change_data) {
  if (in_is_change_data && data()) data()->set_is_select(true);
  util_mgr::instance().set_visible_obj(img_select_.get(), true);
}

void item::unselect(bool in_is_change_data) {
  if (in_is_change_data && data()) data()->set_is_select(false);
  util_mgr::instance().set_visible_obj(img_select_.get(), false);
}

// --- the grid -------------------------------------------------------------------------------

bool list::make_items(int32_t in_sort_type) {
  if (!did_init()) Init();
  if (!did_init()) return false;
  // Remembered by inventory index, because the entries are made anew below and the old pointer
  // would match none of them. If the soldier is no longer in the list, nothing is selected
  // afterwards.
  const int32_t selected = select_item_data_ ? select_item_data_->inventory_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  int32_t added = 0;
  const auto soldiers =
      ns_unit::soldier::util_sort{}.make_list_using_info(in_sort_type, ns_team::team_enum::MY_TEAM);
  if (soldiers)
    for (const auto& soldier : *soldiers) {
      if (!soldier || soldier->inventory_index() < 0) continue;
      auto entry = std::make_shared<item_data>(soldier->inventory_index());
      if (entry->inventory_index() == selected) {
        entry->set_is_select(true);
        select_item_data_ = entry;
      }
      AddDataItem(entry);
      ++added;
    }
  // Pads a short list with filler cells so the grid shows at least MIN_CELL_COUNT places. With 3
  // soldiers, fillers take positions 3 to MIN_CELL_COUNT - 1; with enough soldiers the loop does
  // not run.
  for (int32_t i = added; i < MIN_CELL_COUNT; ++i) AddDataItem(std::make_shared<item_data>(-1));
  ViewUpdate(true);
  return true;
}

// Null when no cell shows the entry at the moment. Callers therefore set the flag on the entry
// first and treat the cell as optional.
item* list::shown_item_of(const item_data* in_data) const { return get_item_using_data(in_data); }

// Searches the cells, not the data, so a soldier without a cell at the moment costs nothing but
// the search.
void list::refresh_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return;
  for (int slot = 0; slot < item_count(); ++slot)
    if (item* cell = item_at(slot); cell && cell->data() && cell->inventory_index() == in_inventory_index) {
      cell->refresh();
      return;
    }
}

// A negative index returns before the old selection is touched, so it does not work as a way to
// clear it.
void list::select_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return;
  unselect_current_item();
  select_current_item(in_inventory_index);
}

void list::unselect_current_item() {
  if (!select_item_data_) return;
  select_item_data_->set_is_select(false);
  if (item* cell = shown_item_of(select_item_data_.get())) cell->unselect(false);
  select_item_data_.reset();
}

// Expects the old selection to be cleared already, as select_item does. An index with no entry
// leaves the grid without a selection.
void list::select_current_item(int32_t in_inventory_index) {
  for (int i = 0; i < data_count(); ++i) {
    const auto entry = GetDataType(i);
    if (!entry || entry->inventory_index() != in_inventory_index) continue;
    entry->set_is_select(true);
    select_item_data_ = entry;
    if (item* cell = shown_item_of(entry.get())) cell->select(false);
    return;
  }
}

void list::dispose() {
  select_item_data_.reset();
  ListViewControllerUI_HV::dispose();
}

// --- the grid holder ------------------------------------------------------------------------

void inventory::init() {
  // manage::init calls this directly and the component's own waking can call it again. The guard
  // keeps the sort listener from being added twice.
  if (did_init_) return;
  did_init_ = true;
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  sort_list_ = ns_popup::find_widget<sort_abstract>(owner(), "sort_list", TAG);
  if (!sort_list_) return;
  listen(sort_list_->event_refresh, this, &inventory::onSortRefresh);
  // Set without notice, so choosing the starting order does not trigger onSortRefresh; the first
  // fill is left to manage::refresh.
  sort_list_->set_current_sort_type_without_notify(ns_sort::sort_enum::TYPE);
}

void inventory::onSortRefresh(ns_sort::sort_enum::type in_sort_type) {
  if (is_active_and_enabled()) refresh(in_sort_type);
}

bool inventory::refresh(int32_t in_sort_type) {
  if (!list_) return false;
  // -1 asks for the order chosen in the sort list. If there is no sort list, sort_type() is -1
  // too, and that value goes on to make_items.
  return list_->make_items(in_sort_type == -1 ? sort_type() : in_sort_type);
}

void inventory::refresh_item(int32_t in_inventory_index) {
  if (list_) list_->refresh_item(in_inventory_index);
}

void inventory::select_item(int32_t in_inventory_index) {
  if (list_) list_->select_item(in_inventory_index);
}

int32_t inventory::sort_type() const { return sort_list_ ? sort_list_->current_sort_type() : -1; }

}  // namespace inventory

// --- the tab --------------------------------------------------------------------------------

void manage::init() {
  detail_ = ns_popup::find_widget<detail::detail>(owner(), "detail", TAG);
  inventory_ = ns_popup::find_widget<inventory::inventory>(owner(), "inventory", TAG);
  // The tab may be refreshed before its children wake.
  if (detail_) detail_->init();
  if (inventory_) inventory_->init();
}

bool manage::add_event() {
  if (!part_abstract::add_event()) return false;
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  listen(soldiers.event_select, this, &manage::onSelect);
  listen(soldiers.event_refresh_item, this, &manage::onRefreshItem);
  listen(soldiers.event_refresh, this, &manage::onRefresh);
  listen(soldiers.event_buy_complete, this, &manage::onBuyComplete);
  listen(ns_soldier_equip::soldier_equip_mgr::instance().event_equip_refresh, this, &manage::onSoldierEquipRefresh);
  return true;
}

// Only shows the detail. After a failed refresh its visibility stays as it was; refresh_detail is
// the one that also hides it. Returns its argument unchanged.
bool manage::show_detail_if(bool in_did_refresh) {
  if (in_did_refresh && detail_) util_mgr::instance().set_visible_obj(detail_->owner(), true);
  return in_did_refresh;
}

// The end of the path that starts with a cell's tap or with select_default_item. Nothing is noted
// down while the tab is inactive, so a choice dispatched then is not made up for later.
void manage::onSelect(int32_t in_inventory_index) {
  if (!inventory_ || !inventory_->grid() || !is_active_and_enabled()) return;
  inventory_->select_item(in_inventory_index);
  if (detail_) show_detail_if(detail_->set_info(in_inventory_index) != 0);
}

void manage::onRefreshItem(int32_t in_inventory_index) {
  if (!inventory_ || !inventory_->grid() || !is_active_and_enabled()) return;
  inventory_->refresh_item(in_inventory_index);
  // The detail is refreshed only if it shows the soldier that changed.
  if (detail_ && in_inventory_index == detail_->inventory_index()) show_detail_if(detail_->refresh() != 0);
}

// While the tab is inactive both halves are marked instead of rebuilt, and refresh catches up.
// Several events in that time cost one rebuild.
void manage::onRefresh() {
  if (!is_active_and_enabled()) {
    need_refresh_inventory_ = true;
    need_refresh_detail_ = true;
    return;
  }
  refresh_inventory();
  refresh_detail();
}

// A purchase adds to the grid but does not change the chosen soldier, so the detail is neither
// refreshed nor marked.
void manage::onBuyComplete(int32_t) {
  if (!is_active_and_enabled()) {
    need_refresh_inventory_ = true;
    return;
  }
  refresh_inventory();
}

// The indices are ignored: a change of equipment rebuilds the grid and the detail whole, as
// onRefresh does.
void manage::onSoldierEquipRefresh(int32_t, int32_t) { onRefresh(); }

// The first call always fills the grid; later ones rebuild only what was marked while the tab was
// inactive. Each flag is cleared before its work is done, so a mark set during that work is kept
// for the next call.
bool manage::refresh(const logic::enums::obj_list&) {
  const bool is_first = is_first_;
  if (is_first) {
    is_first_ = false;
    need_refresh_inventory_ = false;
    refresh_inventory();
  } else if (need_refresh_inventory_) {
    need_refresh_inventory_ = false;
    refresh_inventory();
  }
  if (need_refresh_detail_) {
    need_refresh_detail_ = false;
    refresh_detail();
  }
  // Comes after the grid is filled, because the selection is looked up among its entries. Later
  // refreshes leave the player's choice alone.
  if (is_first) select_default_item();
  return true;
}

bool manage::refresh_inventory() { return inventory_ && inventory_->refresh(-1); }

// Unlike show_detail_if, this sets the visibility both ways: a detail with nothing left to show is
// hidden.
bool manage::refresh_detail() {
  if (!detail_) return false;
  const bool shown = detail_->refresh() != 0;
  util_mgr::instance().set_visible_obj(detail_->owner(), shown);
  return shown;
}

// Takes the first soldier in the player's own store, not in the sorted grid, so the default need
// not be the first cell. With no soldier the result is -1 and select_default_item dispatches
// nothing.
int32_t manage::find_default_item() {
  const auto first = ns_unit::soldier::soldier_info_mgr_my::instance().get_item_using_index(0);
  return first ? first->inventory_index() : -1;
}

void manage::select_default_item() {
  const int32_t first = find_default_item();
  if (first >= 0) ns_unit::soldier::soldier_mgr::instance().dispatch_select(first);
}

// --- the template ---------------------------------------------------------------------------

namespace {

// The empty cell's look under the portrait, so an empty cell reads as an empty place
// and the frame's outline shows round the chosen one. The portrait carries
// the level along its foot, the lock mark in its top left corner and, for a
// soldier a hero holds, that hero's picture in its top right corner.
void build_cell(engine::game_object& in_root) {
  using namespace ns_ui::at;
  constexpr engine::vec2 CELL{100.0f, 100.0f};
  constexpr engine::vec2 PIC{90.0f, 90.0f};
  constexpr engine::vec2 MARK{22.0f, 22.0f};
  constexpr engine::vec2 HERO{36.0f, 36.0f};
  in_root.add_component<engine::rect_transform>()->set_size_delta(CELL);
  // The cell's own image takes the touches for the button added on the next line.
  ns_ui::make_cell(*in_root.add_component<engine::image>())->set_raycast_target(true);
  in_root.add_component<engine::button>();
  engine::game_object* pic = ns_hero_ui::node(in_root, "pic", PIC);
  auto* portrait = pic->add_component<ns_pic::pic_soldier>();
  engine::image* img = ns_hero_ui::image_of(*pic, "img_pic");
  ns_ui::stretch_over_parent(*img->owner());
  portrait->set_img_pic(img);
  engine::text* lv = ns_hero_ui::text_of(*pic, "txt_lv");
  ns_ui::pin_in_parent(*lv->owner(), BOTTOM, {0.0f, 2.0f}, {PIC.x, 24.0f});
  portrait->set_txt_lv(lv, true);
  engine::image* lock = ns_hero_ui::image_of(*pic, "img_lock");
  ns_ui::pin_in_parent(*lock->owner(), TOP_LEFT, {2.0f, -2.0f}, MARK);
  lock->set_color(ns_ui::LOCK_COLOR);
  portrait->set_img_lock(lock);
  engine::image* hero = ns_hero_ui::image_of(*pic, "img_pic_hero");
  ns_ui::pin_in_parent(*hero->owner(), TOP_RIGHT, {-2.0f, -2.0f}, HERO);
  portrait->set_img_pic_hero(hero, true);
  ns_ui::make_decoration(*pic);
  ns_ui::make_selection_frame(*ns_hero_ui::image_of(in_root, "img_select"));
  // Added last: item::init looks up pic and img_select by name and the button on this object.
  in_root.add_component<inventory::item>();
}

}  // namespace

int register_manage_tab_templates() {
  // A second registration is skipped and counts as 0, so the popup's total holds only new
  // templates.
  if (engine::has_template(inventory::list::ITEM_TEMPLATE)) return 0;
  return engine::register_template(inventory::list::ITEM_TEMPLATE, build_cell);
}

// The owned soldiers' grid on the left, the chosen one's detail on the right.
void build_manage_tab(engine::game_object& io_obj) {
  using namespace ns_ui::at;
  constexpr engine::vec2 INVENTORY_SIZE{440.0f, 580.0f};
  constexpr engine::vec2 HEAD_SIZE{200.0f, 44.0f};
  engine::game_object* grid_root = ns_ui::add_pinned(io_obj, "inventory", TOP_LEFT, {0.0f, 0.0f}, INVENTORY_SIZE);
  // What the head row leaves: 580 - 44 - 8 = 528 high, with the 8 as the gap below the sort button
  // and the count.
  const engine::vec2 grid_size{INVENTORY_SIZE.x, INVENTORY_SIZE.y - HEAD_SIZE.y - 8.0f};
  engine::game_object* grid = ns_ui::add_pinned(*grid_root, "list", BOTTOM, {0.0f, 0.0f}, grid_size);
  grid->add_component<inventory::list>()->templates = {std::string(inventory::list::ITEM_TEMPLATE)};
  ns_hero_ui::mask_list(grid);
  engine::game_object* sort = ns_popup::build_label_button(*grid_root, "sort_list");
  ns_ui::pin_in_parent(*sort, TOP_RIGHT, {0.0f, 0.0f}, {160.0f, HEAD_SIZE.y});
  sort_soldier::make(sort);
  build_count_limit_soldier(*ns_ui::add_pinned(*grid_root, "count_limit", TOP_LEFT, {0.0f, 0.0f}, HEAD_SIZE));
  // Follows its children, since inventory::init searches for list and sort_list.
  grid_root->add_component<inventory::inventory>();
  const auto* rect = io_obj.get_component<engine::rect_transform>();
  // The detail takes the rest of the tab's width less a gap of 8: 1120 - 440 - 8 = 672. 1120 also
  // stands in when the object has no rect transform.
  const float width = (rect ? rect->size().x : 1120.0f) - INVENTORY_SIZE.x - 8.0f;
  engine::game_object* panel = ns_ui::add_pinned(io_obj, "detail", TOP_RIGHT, {0.0f, 0.0f}, {width, INVENTORY_SIZE.y});
  detail::build_detail(*panel);
  // Last again, because manage::init needs both detail and inventory in place and initializes them
  // itself.
  io_obj.add_component<manage>();
}

}  // namespace ns_soldier_ui::manage::manage
