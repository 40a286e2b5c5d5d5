#include "parties/obj_make_equipment_select_templates.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "parties/obj_make_equipment_select.h"
#include "parties/party_set_templates.h"
#include "parties/popup_template_nodes.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "parties/party_set_place.h"
#include "parties/party_tab_template_kit.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_obj_make::equipment_select {

namespace {

namespace ps = map::stage_select::party_set;

using ns_party::templates::image_node;
using ns_party::templates::node;

using namespace ns_ui::at;

// The popup's panel: the tab row along the top with the close button at its
// right end; under it the chosen item's detail at the left and the kinds'
// tabs with the chosen kind's list at the right, a grid scrolled sideways.
constexpr engine::vec2 PANEL{1100.0f, 620.0f};
constexpr float EDGE = 20.0f;
constexpr float GAP = 8.0f;
constexpr engine::vec2 TAB_SIZE{110.0f, 36.0f};
constexpr engine::vec2 CELL{100.0f, 100.0f};
constexpr float MANAGE_TOP = EDGE + TAB_SIZE.y + GAP;
constexpr engine::vec2 MANAGE_SIZE{PANEL.x - 2.0f * EDGE, PANEL.y - MANAGE_TOP - EDGE};
constexpr float DETAIL_WIDTH = 320.0f;
constexpr float LV_HEIGHT = 24.0f;
constexpr float INVENTORY_X = DETAIL_WIDTH + 2.0f * GAP;
constexpr engine::vec2 INVENTORY_SIZE{MANAGE_SIZE.x - INVENTORY_X, MANAGE_SIZE.y};

// An equipment picture filling its parent; in_tappable gives it a button of its own.
engine::game_object* equipment_pic(engine::game_object* in_parent, bool in_tappable) {
  engine::game_object* pic = ns_party::templates::node(in_parent, "pic");
  ns_pic::build_pic_equipment(*pic);
  if (in_tappable) pic->add_component<engine::button>();
  return pic;
}

// A list entry: it takes the tap; its picture, new mark and selection tint are decoration.
void build_entry(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(CELL);
  in_root.add_component<engine::image>()->set_raycast_target(true);
  in_root.get_component<engine::image>()->set_color(ns_party::tab_template::SLOT_GROUND);
  in_root.add_component<engine::button>();
  ns_ui::stretch_over_parent(*equipment_pic(&in_root, false));
  engine::image* mark = image_node(&in_root, "symbol_new");
  ns_ui::pin_in_parent(*mark->owner(), TOP_RIGHT, {-4.0f, -4.0f}, {18.0f, 18.0f});
  ns_ui::make_badge(*mark);
  ns_ui::make_selection_frame(*image_node(&in_root, "img_select"));
  for (const char* name : {"pic", "symbol_new", "img_select"}) ns_ui::make_decoration(*in_root.find_child(name));
  in_root.add_component<item>();
}

constexpr const char* TAB_OBJECTS[] = {"item_sword", "item_bow", "item_cane", "item_shield", "item_ring", "item_necklace"};
constexpr const char* PARTS[] = {"sword", "bow", "cane", "shield", "ring", "necklace"};

void place_tab_row(engine::game_object& io_tabs) {
  float x = 0.0f;
  for (engine::game_object* tab : io_tabs.children()) {
    ps::pin_tab(*tab, LEFT, {x, 0.0f}, TAB_SIZE);
    x += TAB_SIZE.x + GAP / 2.0f;
  }
}

void build_inventory(engine::game_object* in_parent) {
  engine::game_object* inv = node(in_parent, "inventory");
  ns_ui::pin_in_parent(*inv, TOP_LEFT, {INVENTORY_X, 0.0f}, INVENTORY_SIZE);
  engine::game_object* tabs = node(inv, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {INVENTORY_SIZE.x, TAB_SIZE.y});
  for (const char* name : TAB_OBJECTS) ps::build_tab_part(*tabs, name);
  place_tab_row(*tabs);
  const float list_top = TAB_SIZE.y + GAP;
  const engine::vec2 part_size{INVENTORY_SIZE.x, INVENTORY_SIZE.y - list_top};
  // The list counts its rows by rounding its height over the pitch: a height
  // of whole rows leaves none cut at its foot.
  const float pitch = CELL.y + GAP;
  const float list_height = std::floor(part_size.y / pitch) * pitch;
  for (const char* name : PARTS) {
    engine::game_object* part = node(inv, name);
    ns_ui::pin_in_parent(*part, TOP_LEFT, {0.0f, -list_top}, part_size);
    engine::game_object* list_obj = node(part, "list");
    ns_ui::pin_in_parent(*list_obj, TOP_LEFT, {0.0f, 0.0f}, {part_size.x, list_height});
    auto* entries = list_obj->add_component<list>();
    entries->templates = {std::string(list::ITEM_TEMPLATE)};
    entries->padding = {GAP, GAP, 0.0f};
    part->add_component<part_equipment>();
  }
  inv->add_component<inventory>();
}

// The chosen item: its picture at the top left with its reinforcement level
// at its foot, the name beside it, the ability text and the stats below, the
// batch button at the foot.
void build_detail(engine::game_object* in_parent) {
  engine::game_object* view = node(in_parent, "detail");
  ns_ui::pin_in_parent(*view, TOP_LEFT, {0.0f, 0.0f}, {DETAIL_WIDTH, MANAGE_SIZE.y});
  engine::game_object* contents = node(view, "contents");
  ns_ui::stretch_over_parent(*contents);
  ns_ui::pin_in_parent(*equipment_pic(contents, true), TOP_LEFT, {0.0f, 0.0f}, CELL);
  const float text_x = CELL.x + GAP;
  ns_ui::pin_in_parent(*ns_popup::build_text(*contents, "txt_name"), TOP_LEFT, {text_x, 0.0f},
                       {DETAIL_WIDTH - text_x, CELL.y});
  engine::game_object* ability = ns_popup::build_text(*contents, "txt_ability");
  ns_ui::pin_in_parent(*ability, TOP_LEFT, {0.0f, -(CELL.y + GAP)}, {DETAIL_WIDTH, 120.0f});
  ability->get_component<engine::text>()->set_alignment(engine::text_anchor::upper_left);
  // The level at the picture's foot, as the item's level, not a number of the detail's.
  ns_ui::pin_in_parent(*node(contents, "reinforcement_lv"), TOP_LEFT, {0.0f, -(CELL.y - LV_HEIGHT)},
                       {CELL.x, LV_HEIGHT});
  ns_ui::pin_in_parent(*node(contents, "stat"), TOP_LEFT, {0.0f, -(CELL.y + 166.0f + GAP)}, {DETAIL_WIDTH, 180.0f});
  ns_ui::pin_in_parent(*ns_popup::build_label_button(*contents, "btn_batch"), BOTTOM, {0.0f, 0.0f},
                       {DETAIL_WIDTH, 48.0f});
  view->add_component<detail>();
}

void build_select(engine::game_object& in_root) {
  if (!engine::has_template(list::ITEM_TEMPLATE)) engine::register_template(list::ITEM_TEMPLATE, build_entry);
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL);
  engine::game_object* contents = node(&in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, PANEL);
  engine::game_object* tabs = node(contents, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {EDGE, -EDGE}, {PANEL.x - 2.0f * EDGE - 100.0f, TAB_SIZE.y});
  ps::build_tab_part(*tabs, "item_manage");
  place_tab_row(*tabs);
  engine::game_object* manage = node(contents, "manage");
  ns_ui::pin_in_parent(*manage, TOP_LEFT, {EDGE, -MANAGE_TOP}, MANAGE_SIZE);
  build_detail(manage);
  build_inventory(manage);
  manage->add_component<part_manage>();
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_popup::place_on_panel(*close, PANEL.x - EDGE - 90.0f, EDGE, {90.0f, TAB_SIZE.y}, PANEL);
  in_root.add_component<obj_make_equipment_select>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::OBJ_MAKE_EQUIPMENT_SELECT, build_select}};

}  // namespace

int register_obj_make_equipment_select_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_obj_make::equipment_select
