/*
 * Shows two items of one type next to each other, each side with a grid from which another item
 * can be put in its view. The popup's set_info hands the type and one index to each side, which
 * fills its view and then its grid. A tap travels from the cell's button through the row's event
 * to the list, which turns the row into an inventory index, and on to the side, which changes just
 * its own view. The two sides share no state.
 */
#include "item_screens/equipment/overview_compare.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/popup_close_button.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment::overview::compare {
namespace {

using ns_team::team_enum;
constexpr std::string_view TAG = "ns_equipment.overview.compare";

// Gives -1 when there is no scene manager.
int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

int32_t item_data::inventory_index() const { return equipment_info_ ? equipment_info_->inventory_index() : -1; }

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  pic_ = ns_popup::find_widget<ns_pic::pic_equipment>(owner(), "pic", TAG);
  if (auto* btn = owner()->get_component<engine::button>())
    btn->add_on_click([self = engine::ref<item>(this)] {
      if (self) self->onClick();
    });
  return true;
}

// False for a row with no data bound or no picture found.
bool item::refresh() {
  if (!data() || !pic_) return false;
  return pic_->set_info(data()->inventory_index(), team_enum::MY_TEAM, party_scene());
}

void item::onClick() {
  // A touch that is dragging the grid must not count as a tap on the cell under it.
  if (game_info_mgr::instance().is_scrolling() || !data()) return;
  event_click.dispatch(this);
}

// Subscribing where the row is made ties one handler to each row, whatever data it is later bound
// to.
item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* row = ListViewControllerUI_HV::MakeItem(in_template);
  if (row) row->event_click.subscribe(this, &list::onItemClick);
  return row;
}

void list::onItemClick(item* in_item) {
  if (in_item && in_item->data() && event_click.count() > 0) event_click.dispatch(in_item->data()->inventory_index());
}

// Subscribers are dropped before the base takes the list apart, so no tap is passed on during the
// teardown.
void list::dispose() {
  event_click.clear();
  ListViewControllerUI_HV::dispose();
}

void list::make_items(int32_t in_type) {
  // The list may be filled before its own start has run, so it is initialised here on demand.
  if (!did_init()) Init();
  // Old cells are recycled before the new data goes in; otherwise the items of the previous type
  // would stay in front.
  RecycleAll();
  const equipment_info_mgr& store = equipment_info_mgr_my::instance();
  const equipment_info_struct* kind =
      in_type < 0 ? nullptr : store.get_item(static_cast<equipment_enum::type>(in_type));
  if (kind)
    for (const int32_t inventory : kind->index_list())
      if (auto info = kind->get_info_using_inventory_index(inventory); info && !info->is_hidden())
        AddDataItem(std::make_shared<item_data>(std::move(info)));
  // Runs even when nothing was added, so an unknown or negative type ends in an empty grid.
  ViewUpdate(true);
}

void compare::awake() {
  overview_ = ns_popup::find_widget<contents_have>(owner(), "contents", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  if (list_) list_->event_click.subscribe(this, &compare::onItemClick);
  // Found here, not through the view: the view wakes after this side and
  // would answer no button yet.
  engine::game_object* close_obj = owner()->find_child("contents/btn_close");
  if (engine::button* close = close_obj ? close_obj->get_component<engine::button>() : nullptr)
    close->add_on_click([self = engine::ref<compare>(this)] {
      if (self && self->overview_) self->overview_->owner()->set_active(false);
    });
}

void compare::show(int32_t in_inventory_index) {
  if (!overview_) return;
  // The view's own close button merely switches it off, so a tap in the grid after closing has to
  // switch it on again.
  overview_->owner()->set_active(true);
  overview_->set_info(in_inventory_index, team_enum::MY_TEAM);
}

void compare::set_info(int32_t in_type, int32_t in_inventory_index) {
  if (in_inventory_index < 0) {
    if (overview_) overview_->owner()->set_active(false);
    return;
  }
  show(in_inventory_index);
  if (list_) list_->make_items(in_type);
}

// The grid is not rebuilt, since the type has not changed.
void compare::onItemClick(int32_t in_inventory_index) { show(in_inventory_index); }

void equipment_overview_have_compare::init() {
  compare_left_ = ns_popup::find_widget<compare>(owner(), "compare_left", TAG);
  compare_right_ = ns_popup::find_widget<compare>(owner(), "compare_right", TAG);
}

// All three entries are needed. For example (type, 11, -1) fills the left side with item 11 and
// hides the view on the right, still returning true.
bool equipment_overview_have_compare::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t type = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (type == -1) return false;
  if (compare_left_) compare_left_->set_info(type, util.convert_to_type<int32_t>(in_obj_list, 1, -1));
  if (compare_right_) compare_right_->set_info(type, util.convert_to_type<int32_t>(in_obj_list, 2, -1));
  return true;
}

namespace {
constexpr engine::vec2 CELL{90.0f, 90.0f};
}  // namespace

void build_equipment_overview_have_compare(engine::game_object& in_root) {
  // Registered once per process; building the popup again reuses the template.
  if (!engine::has_template(list::ITEM_TEMPLATE))
    engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& io_cell) {
      io_cell.add_component<engine::rect_transform>()->set_size_delta(CELL);
      io_cell.add_component<engine::button>();
      ns_equipment::action::build_picture(io_cell, "pic", {80.0f, 80.0f});
      // Added after the button and the picture, which its init looks up.
      io_cell.add_component<item>();
    });
  // The two sides stand apart on one wide panel, each its item's view over its grid.
  constexpr engine::vec2 SIDE{580.0f, 600.0f};
  // Works out at 1190 by 620: two sides of 580, with 10 before, between and after them.
  constexpr engine::vec2 PANEL{2.0f * SIDE.x + 30.0f, SIDE.y + 20.0f};
  constexpr engine::vec2 VIEW{520.0f, 360.0f};
  // Five by two cells, 450 by 180. Centred in a side it starts at x 65, and placed at y 415 it
  // ends at 595, just inside the side's height of 600.
  constexpr engine::vec2 GRID{5.0f * CELL.x, 2.0f * CELL.y};
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), ns_ui::at::MIDDLE, {0.0f, 0.0f}, PANEL);
  // The left side stands at x 10 and the right one at 600, ending at 1180.
  float x = 10.0f;
  for (const char* side : {"compare_left", "compare_right"}) {
    engine::game_object* panel = ns_hero_ui::node(in_root, side);
    ns_popup::place_on_panel(*panel, x, 10.0f, SIDE, PANEL);
    x += SIDE.x + 10.0f;
    panel->set_active(false);  // its parts in place before it wakes
    build_contents<contents_have>(*panel);
    ns_popup::place_on_panel(*panel->find_child("contents"), (SIDE.x - VIEW.x) / 2.0f, 50.0f, VIEW, SIDE);
    // Whole cells only: a cell cut by the grid's edge would take no tap.
    engine::game_object* grid = ns_hero_ui::node(*panel, "list");
    ns_popup::place_on_panel(*grid, (SIDE.x - GRID.x) / 2.0f, 55.0f + VIEW.y, GRID, SIDE);
    grid->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
    panel->add_component<compare>();
    // Waking the side runs compare's awake, which finds the view, the list and the close button by
    // name, so this has to come after all of them are built.
    panel->set_active(true);
  }
  ns_equipment::add_close_button(in_root, *in_root.add_component<equipment_overview_have_compare>());
  // Spans x 1090 to 1180 and y 8 to 42, clear of the right side's view, which begins at y 60.
  ns_popup::place_on_panel(*in_root.find_child("btn_close"), PANEL.x - 100.0f, 8.0f, {90.0f, 34.0f}, PANEL);
}

}  // namespace ns_equipment::overview::compare
