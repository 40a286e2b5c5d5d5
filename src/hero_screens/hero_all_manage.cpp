/*
 * Fills a grid with the pickable heroes in a chosen order and keeps it current. A part refresh or
 * a chooser event ends in make_items, which wraps table rows in data items; a cell then draws
 * itself from its item and from the player's hero looked up by index. Hero refresh events redraw a
 * single cell in view or, with -1, rebuild the grid in the order last built. Children are found by
 * name, so the builders at the end have to create the names that the init methods look up.
 */
#include "hero_screens/hero_all_manage.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/sort_hero.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "ui/part_looks.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::all::manage {

namespace {

using ns_tutorial::tutorial_enum;

// Switches the widget's whole object, so whatever else sits on it goes too. The result tells
// whether there was a widget, not whether it is now shown.
bool set_shown(engine::component* in_widget, bool in_is_shown) {
  if (!in_widget) return false;
  in_widget->owner()->set_active(in_is_shown);
  return true;
}

// The tutorial names the hero as an int, a hero index or the first of a list.
int32_t hero_index_of(const std::any& in_data) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types
  // can be tried in turn. The match is exact: a payload of another type, or an empty one, ends at
  // -1.
  if (const auto* values = std::any_cast<logic::enums::obj_list>(&in_data)) return int_at(*values, 0);
  if (const auto* v = std::any_cast<int32_t>(&in_data)) return *v;
  if (const auto* v = std::any_cast<ns_unit::hero::hero_enum::index>(&in_data)) return static_cast<int32_t>(*v);
  return -1;
}

}  // namespace

// --- a cell --------------------------------------------------------------------------------

bool item::init() {
  // A missing child leaves its ref null and init still succeeds; the later uses have to cope with
  // null.
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_hero>();
  if (engine::game_object* obj = owner()->find_child("symbol_new")) symbol_new_ = obj->get_component<engine::image>();
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

// Ownership is looked up on each refresh and not kept in the row, so a hero gained after the grid
// was built turns from grey to colour without a rebuild. A hero not owned passes level -1.
bool item::refresh() {
  const int32_t index = hero_index();
  if (index < 0) return false;
  const ns_unit::hero::hero_info* owned = owned_hero(index);
  set_shown(symbol_new_.get(), owned && owned->is_new());
  return set_pic(index, owned != nullptr, owned ? owned->lv() : -1);
}

bool item::set_pic(int32_t in_hero_index, bool in_has_hero, int32_t in_lv) {
  return set_hero_cell_pic(pic_.get(), in_hero_index, in_lv, ns_team::team_enum::MY_TEAM, in_has_hero);
}

void item::onClick() {
  const int32_t index = hero_index();
  // A cell without data reports -1, and a tap during a scroll is dropped before the click sound.
  if (index < 0 || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  ns_unit::hero::hero_info* owned = owned_hero(index);
  if (!owned) {
    heroes.show_overview(hero_to_show(index), 1, ns_team::team_enum::MY_TEAM, false, false, false);
    return;
  }
  // The tutorial moves on before the popup opens, and just on this branch: a tap on a hero not
  // owned leaves it where it was.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::EQUIPMENT_FREE});
  heroes.show_manage(party_scene(), owned);
}

// --- the grid ------------------------------------------------------------------------------

void list::start() {
  ListViewControllerUI_HV::start();
  // Both handlers capture this, so their subscriptions are kept in a member and dropped in
  // on_destroy before the base class goes down.
  subscriptions_.push_back(ns_unit::hero::hero_mgr::instance().event_refresh.connect(
      [this](ns_unit::hero::hero_enum::index in_hero) { onRefresh(static_cast<int32_t>(in_hero)); }));
  subscriptions_.push_back(ns_tutorial::tutorial_mgr::instance().event_state_change.connect(
      [this](tutorial_enum::state::value in_state, const std::any& in_data) {
        onTutoStateChange(static_cast<int32_t>(in_state), in_data);
      }));
}

void list::on_destroy() {
  subscriptions_.clear();
  ListViewControllerUI_HV::on_destroy();
}

bool list::make_items(ns_sort::sort_enum::type in_sort_type) {
  // NONE is turned away before anything is recycled, so the current grid stays. It is also the
  // initial sort_type_, so a full refresh that arrives before the first build does nothing.
  if (in_sort_type == ns_sort::sort_enum::NONE) return false;
  if (!did_init()) Init();
  RecycleAll();
  const auto rows = ns_unit::hero::hero_mgr::instance().make_hero_data_list(in_sort_type);
  if (!rows || rows->empty()) return false;
  // Stored after the rows are known to exist: a build that finds none returns false and keeps the
  // previous order for the next full refresh.
  sort_type_ = in_sort_type;
  // Each build makes new data items, so item pointers from an earlier build no longer match a row.
  // Null rows and heroes not pickable are left out.
  for (const auto& row : *rows)
    if (row && row->pick_enable()) AddDataItem(std::make_shared<item_data>(row));
  ViewUpdate(true);
  return true;
}

// Goes from hero to data row to cell, since a listed hero that is scrolled out of view has a row
// but no cell.
item* list::find_item(int32_t in_hero_index) const {
  const auto data = get_item_data(in_hero_index);
  return data ? get_item_using_data(data.get()) : nullptr;
}

std::shared_ptr<item_data> list::get_item_data(int32_t in_hero_index) const {
  // An item without a table row also reports -1, so without this check a search for -1 could match
  // it.
  if (in_hero_index < 0) return nullptr;
  for (int i = 0; i < data_count(); ++i)
    if (auto data = GetDataType(i); data && data->hero_index() == in_hero_index) return data;
  return nullptr;
}

void list::onRefresh(int32_t in_hero_index) {
  // -1 stands for every hero and rebuilds. A single hero is redrawn in place and not sorted again:
  // after a level change under LV it keeps its position until the next build.
  if (in_hero_index == -1) {
    make_items(sort_type_);
    return;
  }
  if (item* cell = find_item(in_hero_index)) cell->refresh();
}

void list::onTutoStateChange(int32_t in_state, const std::any& in_data) {
  // A hidden grid must stay out of this, because tuto_find_btn ends the tutorial when it finds no
  // cell.
  if (in_state != tutorial_enum::state::FIND_HERO_ALL_ITEM || !is_active_and_enabled()) return;
  tuto_find_btn(hero_index_of(in_data));
}

bool list::tuto_find_btn(int32_t in_hero_index) {
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  item* cell = find_item(in_hero_index);
  if (!cell || !cell->pic()) {
    tutorial.end(false);
    return false;
  }
  return tutorial.next_step_using_obj(cell->pic(), 0.0f);
}

// --- the part ------------------------------------------------------------------------------

void manage::init() {
  if (engine::game_object* obj = owner()->find_child("sort")) sort_list_ = obj->get_component<sort_abstract>();
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
}

bool manage::add_event() {
  if (!part_abstract::add_event()) return false;
  if (sort_abstract* chooser = sort_list_.get()) listen(chooser->event_refresh, this, &manage::onSortRefresh);
  return true;
}

bool manage::refresh(const logic::enums::obj_list&) {
  // SKIP counts as success and leaves chooser and grid alone, which is how a chosen order outlives
  // a tab switch.
  if (begin_refresh() == refresh_kind::SKIP) return true;
  reset_sort_list(ns_sort::sort_enum::PARTY);
  return refresh_list(ns_sort::sort_enum::PARTY);
}

bool manage::refresh_list(ns_sort::sort_enum::type in_sort_type) { return list_ && list_->make_items(in_sort_type); }

// Sets the chooser without letting its change event build the grid a second time.
bool manage::reset_sort_list(ns_sort::sort_enum::type in_sort_type) {
  sort_abstract* chooser = sort_list_.get();
  if (!chooser) return false;
  // The chooser raises its event inside set_current_sort_type, so the flag has to be set before
  // the call and cleared right after it; left on, it would mute the player's own choices.
  is_resetting_sort_ = true;
  chooser->set_current_sort_type(in_sort_type);
  is_resetting_sort_ = false;
  // Read back from the chooser, so false means it did not take the type.
  return chooser->current_sort_type() == in_sort_type;
}

void manage::onSortRefresh(ns_sort::sort_enum::type in_sort_type) {
  if (!is_resetting_sort_ && in_sort_type != ns_sort::sort_enum::NONE) refresh_list(in_sort_type);
}

// The grid along the bottom, the sort chooser above its right end (made
// after it, so its open options lie over the grid).
void build_manage_part(engine::game_object& in_part) {
  engine::game_object* grid = ns_ui::add_pinned(in_part, "list", ns_ui::at::BOTTOM, {0.0f, 0.0f}, {900.0f, 490.0f});
  auto* cells = grid->add_component<list>();
  // Has to be the name under which register_manage_item_template registers the cell.
  cells->templates = {std::string(list::ITEM_TEMPLATE)};
  sort_hero::make(ns_ui::add_pinned(in_part, "sort", ns_ui::at::TOP_RIGHT, {-50.0f, -6.0f}, {200.0f, 40.0f}));
  in_part.add_component<manage>();
}

int register_manage_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({110.0f, 110.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    in_root.add_component<engine::button>();
    build_hero_pic(in_root, true);
    // The "new" mark is a badge in the cell's corner, not a cover over the picture.
    ns_ui::add_new_mark(in_root);
    // Added last, once the picture, mark and button that item::init looks for are in place.
    in_root.add_component<item>();
  });
}

}  // namespace ns_hero_ui::all::manage
