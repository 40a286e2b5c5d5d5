/*
 * Builds the warehouse popup's object tree in code and registers it together with the row
 * templates of its lists. build_warehouse() lays out the close button, the contents, the tabs from
 * TAB_ROWS and one part for each tab, then adds warehouse_manage, which finds them by name. The
 * names used here must therefore match TAB_ROWS and the look-ups in warehouse_manage::init(). The
 * part builders keep a part inactive until its list and its component are in place.
 */
#include "items/warehouse_templates.h"

#include <iterator>
#include <string>

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "items/warehouse_cell.h"
#include "items/warehouse_manage.h"
#include "items/warehouse_material_lists.h"
#include "items/warehouse_obj_make_inven.h"
#include "items/warehouse_reward_box_inven.h"
#include "items/warehouse_tab_rows.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_warehouse::manage {
namespace {

// The tabs in a row under the close button's strip, the shown part below them.
constexpr float PAD = 20.0f;
constexpr float GAP = 4.0f;
// The panel less PAD on each side, and 40 more in height for the close button's strip: a panel of
// 1000 by 600 would leave 960 by 520.
constexpr engine::vec2 AREA{ns_popup::PANEL_SIZE.x - 2.0f * PAD, ns_popup::PANEL_SIZE.y - 2.0f * PAD - 40.0f};
constexpr float TAB_HEIGHT = 36.0f;
// Takes the height the tabs leave: of 520, 36 go to the tabs and 8 to two gaps, which makes 476.
// The part is pinned to the bottom, so both gaps lie between it and the tabs.
constexpr engine::vec2 PART_SIZE{AREA.x, AREA.y - TAB_HEIGHT - 2.0f * GAP};

engine::game_object* add_tab_part(engine::game_object& in_contents, const char* in_name) {
  return ns_ui::add_pinned(in_contents, in_name, ns_ui::at::BOTTOM, {0.0f, 0.0f}, PART_SIZE);
}

// The list fills its part, its items in rows from the top left.
template <class List>
List* add_list(engine::game_object& in_part) {
  engine::game_object* rows = ns_ui::add_part(in_part, "list");
  ns_ui::stretch_over_parent(*rows);
  auto* items = rows->add_component<List>();
  items->padding = {ITEM_GAP, ITEM_GAP, 0.0f};
  return items;
}

// A part over one list; the part is added last, once its list exists.
template <class Part, class List>
void build_list_part(engine::game_object& in_contents, const char* in_name) {
  engine::game_object* part = add_tab_part(in_contents, in_name);
  // Stays inactive while it is put together, so that neither the list nor the part starts before
  // the templates are set.
  part->set_active(false);
  // The same constant is used when the row template is registered, so the list and its template
  // cannot drift apart in name.
  add_list<List>(*part)->templates = {std::string(List::ITEM_TEMPLATE)};
  part->add_component<Part>();
  part->set_active(true);
}

// A material tab; its list reads its rows at set-up.
template <class Part>
void build_material_part(engine::game_object& in_contents, const char* in_name, list::material_list::keys_fn in_keys) {
  engine::game_object* part = add_tab_part(in_contents, in_name);
  part->set_active(false);
  auto* rows = add_list<list::material_list>(*part);
  rows->templates = {std::string(list::material_list::ITEM_TEMPLATE)};
  // Has to happen before the part is made active: material_list::Init() reads the keys when it
  // runs, and without them the list has no rows.
  rows->set_keys(in_keys);
  part->add_component<Part>();
  part->set_active(true);
}

void build_warehouse(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_close_button(in_root);
  engine::game_object* contents = ns_ui::add_pinned(in_root, "contents", ns_ui::at::MIDDLE, {0.0f, -PAD}, AREA);
  engine::game_object* tabs = ns_ui::add_pinned(*contents, "tab", ns_ui::at::TOP, {0.0f, 0.0f}, {AREA.x, TAB_HEIGHT});
  const float count = static_cast<float>(std::size(TAB_ROWS));
  // Seven tabs have six gaps between them: a width of 724 gives (724 - 24) / 7 = 100 for each. The
  // loop then places them at 0, 104, 208 and so on up to 624, and the last one ends at 724.
  const engine::vec2 tab_size{(AREA.x - (count - 1.0f) * GAP) / count, TAB_HEIGHT};
  float x = 0.0f;
  for (const tab_row& row : TAB_ROWS) {
    engine::game_object* tab = ns_popup::build_button(*tabs, row.tab);
    ns_ui::pin_in_parent(*tab, ns_ui::at::TOP_LEFT, {x, 0.0f}, tab_size);
    tab->add_component<tab_abstract>();
    x += tab_size.x + GAP;
  }
  // The names repeat the part column of TAB_ROWS, which warehouse_manage passes to add_part(). A
  // new tab needs both an entry there and a build call here.
  build_list_part<reward_box_inven::reward_box_inven, reward_box_inven::list>(*contents, "reward_box");
  build_list_part<obj_make_inven::obj_make_inven, obj_make_inven::list>(*contents, "obj_make");
  build_material_part<equipment_ingredient::equipment_ingredient>(*contents, "equipment_ingredient",
                                                                  list::equipment_ingredient_keys);
  build_material_part<card_ingredient::card_ingredient>(*contents, "card_ingredient", list::card_ingredient_keys);
  build_material_part<boss_ingredient::boss_ingredient>(*contents, "boss_ingredient", list::boss_ingredient_keys);
  build_list_part<soul_stone::soul_stone, soul_stone::list>(*contents, "soul_stone");
  build_material_part<etc::etc>(*contents, "etc", list::etc_keys);
  // Must stay last: init() looks up "btn_close", "contents" and "tab", and registers no tabs when
  // the latter two are missing.
  in_root.add_component<warehouse_manage>();
}

// Ties the builder to the popup index that warehouse_mgr::show_manage() opens.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::WAREHOUSE_MANAGE, build_warehouse},
};

}  // namespace

// Adds up what the registrations return. C++ leaves the order of these calls open, so none of them
// may rely on another having run.
int register_warehouse_templates() {
  return reward_box_inven::register_reward_box_item_template() + obj_make_inven::register_obj_make_item_template() +
         register_material_item_templates() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_warehouse::manage
