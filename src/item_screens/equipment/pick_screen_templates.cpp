#include "item_screens/equipment/pick_screen_templates.h"

#include <string>

#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/overview_contents.h"
#include "item_screens/equipment/pick_free_popups.h"
#include "item_screens/equipment/pick_results.h"
#include "frame/lang_mgr.h"
#include "ui/btn_goods.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment {
namespace {

using engine::vec2;
namespace at = ns_ui::at;
using index = ns_popup::popup_enum::index;

constexpr vec2 BUTTON_SIZE{180.0f, 44.0f};
constexpr vec2 CELL_SIZE{100.0f, 100.0f};

// A button at the point of the root's panel (ns_popup::pin_on_panel): captioned
// with the key; without one, a button whose popup writes its label.
engine::game_object* button_at(engine::game_object& in_root, const char* in_name, vec2 in_panel, vec2 in_anchor,
                               vec2 in_offset, vec2 in_size = BUTTON_SIZE, const char* in_label_key = nullptr) {
  engine::game_object* btn = in_label_key ? ns_popup::build_captioned_button(in_root, in_name, in_label_key)
                                          : ns_popup::build_label_button(in_root, in_name);
  ns_popup::pin_on_panel(*btn, in_anchor, in_offset, in_size, in_panel);
  return btn;
}

void goods_button(engine::game_object& in_root, vec2 in_anchor, vec2 in_offset) {
  engine::game_object* btn = button_at(in_root, "btn_pick", ns_popup::PANEL_SIZE, in_anchor, in_offset);
  ns_ui::make_goods_button<btn_type2>(*btn);
}

void close_button(engine::game_object& in_root) {
  ns_popup::build_close_button(in_root);
}

// An item's view whose popup closes by its own button: the view's close
// button (a compare panel's) stays hidden.
template <class View>
void build_view(engine::game_object& in_root) {
  overview::build_contents<View>(in_root)->owner()->find_child("btn_close")->set_active(false);
  close_button(in_root);
}

// The item's view over a row of the actions along the panel's bottom, each
// in its own place: pick (with its price), pick again, equip, sell, disassemble.
void build_pick_result(engine::game_object& in_root) {
  constexpr vec2 PANEL{800.0f, 500.0f};
  constexpr vec2 ACTION{140.0f, 44.0f};
  constexpr float GAP = 10.0f;
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), at::MIDDLE, {0.0f, 0.0f}, PANEL);
  build_view<overview::contents_have>(in_root);
  ns_popup::place_on_panel(*in_root.find_child("btn_close"), PANEL.x - GAP - 90.0f, GAP, {90.0f, 40.0f}, PANEL);
  const char* names[] = {"btn_pick", "btn_pick_again", "btn_equip", "btn_sell", "btn_disassemble"};
  const char* keys[] = {nullptr, nullptr, "EQUIP2", "SELL", "DISASSEMBLE"};
  const float left = (PANEL.x - 5.0f * ACTION.x - 4.0f * GAP) / 2.0f;
  for (int i = 0; i < 5; ++i) {
    const vec2 at_bottom{left + static_cast<float>(i) * (ACTION.x + GAP), 2.0f * GAP};
    engine::game_object* btn = button_at(in_root, names[i], PANEL, at::BOTTOM_LEFT, at_bottom, ACTION, keys[i]);
    if (i == 0) ns_ui::make_goods_button<btn_type2>(*btn);
  }
  ns_scene_ingame::build_bright(in_root);
  in_root.add_component<pick_result::equipment_pick_result>();
}

void build_pick_multi_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // Whole cells only: two rows of five show all ten new items.
  engine::game_object* grid = ns_hero_ui::node(in_root, "list");
  ns_ui::pin_in_parent(*grid, at::MIDDLE, {0.0f, 30.0f}, {5.0f * CELL_SIZE.x, 2.0f * CELL_SIZE.y});
  grid->add_component<pick_multi_result::list>()->templates = {std::string(pick_multi_result::list::ITEM_TEMPLATE)};
  // The pick-again price at the middle of the panel's bottom edge.
  goods_button(in_root, at::BOTTOM, {0.0f, 20.0f});
  close_button(in_root);
  in_root.add_component<pick_multi_result::equipment_pick_multi_result>();
}

void build_pick_free(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*ns_hero_ui::node(in_root, "contents"), at::MIDDLE, {0.0f, 0.0f}, {300.0f, 440.0f});
  close_button(in_root);
  in_root.add_component<equipment_pick_free>();
}

// The title along the panel's top, left of the close button; the grid below it.
void build_select_list(engine::game_object& in_root) {
  constexpr vec2 TITLE{500.0f, 40.0f};
  // Whole cells only, three rows of five in view; more rows scroll in.
  constexpr vec2 GRID{5.0f * CELL_SIZE.x, 3.0f * CELL_SIZE.y};
  ns_popup::build_popup_root(in_root);
  engine::text* title = ns_hero_ui::text_of(in_root, "txt_title");
  ns_popup::place_on_panel(*title->owner(), (ns_popup::PANEL_SIZE.x - TITLE.x) / 2.0f, 10.0f, TITLE);
  engine::game_object* grid = ns_hero_ui::node(in_root, "list");
  ns_popup::place_on_panel(*grid, (ns_popup::PANEL_SIZE.x - GRID.x) / 2.0f, 20.0f + TITLE.y, GRID);
  grid->add_component<select_list::list>()->templates = {std::string(select_list::list::ITEM_TEMPLATE)};
  close_button(in_root);
  in_root.add_component<select_list::equipment_select_list>();
}

void build_select_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_view<overview::contents_normal>(in_root);
  // The pick at the middle of the panel's bottom edge.
  button_at(in_root, "btn_pick", ns_popup::PANEL_SIZE, at::BOTTOM, {0.0f, 20.0f}, BUTTON_SIZE, "PICK");
  in_root.add_component<select_overview::equipment_select_overview>();
}

// A grid cell: a button with the item's picture.
template <class Item>
void build_cell(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  ns_ui::make_cell(*in_root.add_component<engine::image>());
  in_root.add_component<engine::button>();
  action::build_picture(in_root, "pic", {90.0f, 90.0f});
  in_root.add_component<Item>();
}

}  // namespace

int register_pick_screen_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {index::EQUIPMENT_PICK_RESULT, build_pick_result},
      {index::EQUIPMENT_PICK_MULTI_RESULT, build_pick_multi_result},
      {index::EQUIPMENT_PICK_FREE, build_pick_free},
      {index::EQUIPMENT_SELECT_LIST, build_select_list},
      {index::EQUIPMENT_SELECT_OVERVIEW, build_select_overview},
  };
  int made = ns_popup::register_popup_builders(BUILDERS);
  if (!engine::has_template(pick_multi_result::list::ITEM_TEMPLATE))
    made += engine::register_template(pick_multi_result::list::ITEM_TEMPLATE, build_cell<pick_multi_result::item>);
  if (!engine::has_template(select_list::list::ITEM_TEMPLATE))
    made += engine::register_template(select_list::list::ITEM_TEMPLATE, build_cell<select_list::item>);
  return made;
}

}  // namespace ns_equipment
