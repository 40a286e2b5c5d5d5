/*
 * Fills a scrolling column with heroes and keeps one row marked as selected. A new sort order
 * reaches hero_list, which has list rebuild its rows. A tapped row only tells the hero manager;
 * the mark moves when the manager's event_select comes back to list. The selected flag lives in
 * the row's data and the row widget copies its look from there. Requests made before the view is
 * set up are kept in the reserved fields, and Init replays them.
 */
#include "hero_screens/hero_manage/hero_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_place.h"
#include "hero_screens/sort_hero.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"

namespace ns_hero_ui::manage::hero_list {

namespace {

constexpr engine::vec2 ITEM_SIZE{110.0f, 110.0f};

using ns_unit::hero::hero_mgr;

template <class Widget>
bool set_shown(Widget* in_widget, bool in_is_shown) {
  return util_mgr::instance().set_visible_obj(in_widget, in_is_shown) != 0;
}

}  // namespace

// --- a row ---------------------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_hero>();
  symbol_new_ = owner()->find_child("symbol_new");
  img_select_ = owner()->find_child("img_select");
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  set_shown(img_select_.get(), false);
  return true;
}

// A hero without owned info is drawn with level -1 and never gets the new mark. The selected look
// comes from the data, so a widget that is handed other data shows the right state after a
// refresh.
bool item::refresh() {
  if (!data()) return false;
  const int32_t index = data()->hero_index();
  const ns_unit::hero::hero_info* owned = owned_hero(index);
  set_hero_cell_pic(pic_.get(), index, owned ? owned->lv() : -1, ns_team::team_enum::MY_TEAM, true);
  set_shown(symbol_new_.get(), owned && owned->is_new());
  return set_selected_look(data()->is_select());
}

// Pass false when the caller has already set the flag in the data, as list does; pass true to have
// the row change both the data and its look.
bool item::select(bool in_is_change_data) {
  if (!data()) return false;
  if (in_is_change_data) data()->set_is_select(true);
  return set_selected_look(true);
}

bool item::unselect(bool in_is_change_data) {
  if (!data()) return false;
  if (in_is_change_data) data()->set_is_select(false);
  return set_selected_look(false);
}

// The selected row's button is switched off, so tapping the hero already shown raises nothing.
bool item::set_selected_look(bool in_is_select) {
  if (auto* btn = owner()->get_component<engine::button>()) btn->set_interactable(!in_is_select);
  set_shown(img_select_.get(), in_is_select);
  return true;
}

// Taps during a scroll are dropped. The row doesn't mark itself here, because the receiver of the
// root selection may turn the hero down.
void item::onClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hero_mgr::instance().dispatch_select_root(static_cast<ns_unit::hero::hero_enum::index>(data()->hero_index()));
}

// --- the list ------------------------------------------------------------------------------

bool list::Init() {
  if (!ListViewControllerUI_V::Init()) return false;
  // The build has to come before the selection, which searches the data items the build adds.
  // Without a reserved selection the index is -1, which select_current_item refuses.
  if (is_make_reserved_) {
    is_make_reserved_ = false;
    build();
    select_current_item(select_hero_index_reserved_);
    select_hero_index_reserved_ = -1;
  }
  return true;
}

// When the base turns the call down, nothing is connected, so such a call can't add a second pair
// of handlers.
bool list::add_event() {
  if (!ListViewControllerUI_V::add_event()) return false;
  hero_mgr& heroes = hero_mgr::instance();
  subscriptions_.push_back(heroes.event_refresh.connect(this, &list::onRefresh));
  subscriptions_.push_back(heroes.event_select.connect(this, &list::onSelect));
  return true;
}

bool list::remove_event() {
  if (!ListViewControllerUI_V::remove_event()) return false;
  subscriptions_.clear();
  return true;
}

bool list::make_items(ns_sort::sort_enum::type in_sort_type, bool in_is_make_have) {
  // Stored before the set-up check, so the delayed build and the full rebuild in onRefresh both
  // use the latest order and filter.
  sort_type_ = in_sort_type;
  is_make_have_ = in_is_make_have;
  if (!did_init()) {
    is_make_reserved_ = true;
    // Listen already, so a selection raised before the set-up waits for it too.
    add_event();
    return true;
  }
  return build();
}

bool list::build() {
  if (sort_type_ == ns_sort::sort_enum::NONE || !data_items_) return false;
  // Read before the old data is let go. The new data of the same hero is marked below, so the
  // selection survives a change of order; if that hero is no longer among the rows, nothing is
  // selected.
  const int32_t selected = selected_hero_index();
  select_item_data_ = nullptr;
  RecycleAll();
  const auto rows = hero_mgr::instance().make_hero_data_list(sort_type_);
  if (!rows || rows->empty()) return false;
  for (const auto& row : *rows) {
    // With the filter on, heroes the player doesn't own are skipped, so a list index can differ
    // from the position in the manager's rows.
    if (!row || (is_make_have_ && !owned_hero(row->hero_index()))) continue;
    auto data = std::make_shared<item_data>(row);
    if (row->hero_index() == selected) {
      data->set_is_select(true);
      select_item_data_ = data;
    }
    AddDataItem(std::move(data));
  }
  ViewUpdate(true);
  return true;
}

// Refuses -1 and the hero already selected, changing nothing. Otherwise the old selection goes
// first, so a hero missing from the list gives false and leaves no row selected.
bool list::select_current_item(int32_t in_hero_index) {
  if (in_hero_index == -1 || selected_hero_index() == in_hero_index) return false;
  unselect_current_item();
  auto data = get_item_data(in_hero_index);
  if (!data) return false;
  data->set_is_select(true);
  select_item_data_ = data;
  // The data may have no row widget at the moment. The flag set above is then enough, as the row
  // reads it in its next refresh.
  if (item* row = get_item_using_data(data.get())) row->select(false);
  return true;
}

bool list::unselect_current_item() {
  if (!select_item_data_) return false;
  select_item_data_->set_is_select(false);
  if (item* row = get_item_using_data(select_item_data_.get())) row->unselect(false);
  select_item_data_ = nullptr;
  return true;
}

item* list::get_item(int32_t in_hero_index) const {
  const auto data = get_item_data(in_hero_index);
  return data ? get_item_using_data(data.get()) : nullptr;
}

std::shared_ptr<item_data> list::get_item_data(int32_t in_hero_index) const {
  if (in_hero_index < 0) return nullptr;
  for (int i = 0; i < data_count(); ++i)
    if (auto data = GetDataType(i); data && data->hero_index() == in_hero_index) return data;
  return nullptr;
}

// NONE stands for all heroes and rebuilds the list in its stored order. For one hero only its row
// is redrawn, so it keeps its place even if the change would sort it elsewhere.
void list::onRefresh(ns_unit::hero::hero_enum::index in_hero) {
  if (in_hero == ns_unit::hero::hero_enum::NONE) {
    make_items(sort_type_, is_make_have_);
    return;
  }
  if (item* row = get_item(static_cast<int32_t>(in_hero))) row->refresh();
}

void list::onSelect(ns_unit::hero::hero_enum::index in_hero) {
  if (in_hero == ns_unit::hero::hero_enum::NONE) return;
  if (!did_init()) {
    // Only the latest selection is kept; Init applies it after the reserved build.
    select_hero_index_reserved_ = static_cast<int32_t>(in_hero);
    return;
  }
  select_current_item(static_cast<int32_t>(in_hero));
}

// --- the component -------------------------------------------------------------------------

void hero_list::awake() {
  init();
  add_event();
}

void hero_list::init() {
  // Called both by awake and by the popup that owns the list, whichever comes first; the guard
  // keeps the later call from resetting the order.
  if (did_init_) return;
  did_init_ = true;
  if (engine::game_object* obj = owner()->find_child("sort")) sort_list_ = obj->get_component<sort_abstract>();
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  refresh();
}

bool hero_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  // Needs the chooser that init finds, hence the order of the two calls in awake.
  if (sort_abstract* chooser = sort_list_.get()) listen(chooser->event_refresh, this, &hero_list::onSortRefresh);
  return true;
}

bool hero_list::refresh() {
  if (sort_abstract* chooser = sort_list_.get()) {
    // Setting the type can make the chooser raise its refresh event. The flag has onSortRefresh
    // ignore it, so the list is built once, by the call below.
    is_resetting_sort_ = true;
    chooser->set_current_sort_type(ns_sort::sort_enum::PARTY);
    is_resetting_sort_ = false;
  }
  if (list_) list_->make_items(ns_sort::sort_enum::PARTY, is_make_have_);
  return true;
}

void hero_list::onSortRefresh(ns_sort::sort_enum::type in_sort_type) {
  if (is_resetting_sort_ || in_sort_type == ns_sort::sort_enum::NONE || !list_) return;
  list_->make_items(in_sort_type, is_make_have_);
}

// Gives the row of a hero in the current order, or -1; get_hero_index is the way back. The popup
// uses the pair to step to a neighbouring hero.
int32_t hero_list::get_list_index(int32_t in_hero_index) const {
  if (!list_) return -1;
  const auto data = list_->get_item_data(in_hero_index);
  return data ? list_->get_data_index(data.get()) : -1;
}

int32_t hero_list::get_hero_index(int32_t in_list_index) const {
  if (!list_) return -1;
  const auto data = list_->GetDataType(in_list_index);
  return data ? data->hero_index() : -1;
}

// --- the templates -------------------------------------------------------------------------

// The sort chooser over a column of whole rows.
void build_hero_list(engine::game_object& io_obj) {
  constexpr engine::vec2 SORT_SIZE{120.0f, 40.0f};
  // Five rows of 110 make 550. The list starts 40 + 8 = 48 below the top, just under the sort
  // chooser.
  constexpr engine::vec2 LIST_SIZE{120.0f, 5.0f * ITEM_SIZE.y};
  sort_hero::make(ns_ui::add_pinned(io_obj, "sort", ns_ui::at::TOP, {0.0f, 0.0f}, SORT_SIZE));
  engine::game_object* rows = ns_ui::add_pinned(io_obj, "list", ns_ui::at::TOP, {0.0f, -SORT_SIZE.y - 8.0f}, LIST_SIZE);
  rows->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  mask_list(rows);
  io_obj.add_component<hero_list>();
}

int register_hero_list_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    in_root.add_component<engine::button>();
    build_hero_pic(in_root, true);
    ns_ui::add_new_mark(in_root);
    // The name must match the one item::init looks up, or the row shows no frame.
    ns_ui::make_selection_frame(*ns_ui::add_part(in_root, "img_select")->add_component<engine::image>());
    in_root.add_component<item>();
  });
}

}  // namespace ns_hero_ui::manage::hero_list
