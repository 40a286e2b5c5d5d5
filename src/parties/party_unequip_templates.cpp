/*
 * Builds the popup's object tree in code: a fixed panel with title and help text at the top left,
 * the hero tapped last at the top right, then the options, the hero grid and a row of buttons. The
 * components find their parts by name, so the object names here must match those lookups, and a
 * component is added after the children it searches for. Registration hands over the popup's
 * builder; the two item templates are registered when that builder first runs.
 */
#include "parties/party_unequip_templates.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_unequip.h"
#include "parties/party_unequip_parts.h"
#include "parties/popup_template_nodes.h"
#include "ui/check_box.h"
#include "ui/part_looks.h"
#include "ui/pic_units.h"
#include "parties/party_tab_template_kit.h"
#include "ui/grid_place.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_party::unequip {

namespace {

using templates::image_node;
using templates::node;

using namespace ns_ui::at;

constexpr engine::vec2 PANEL{1000.0f, 600.0f};
constexpr float EDGE = 20.0f;
constexpr float GAP = 8.0f;
constexpr engine::vec2 HERO_BOX{100.0f, 100.0f};
constexpr engine::vec2 OPTION_SIZE{240.0f, 40.0f};
constexpr float OVERVIEW_X = 640.0f;
// Clears both blocks above it: the help text ends at 68 + 60 = 128 and the overview at 20 + 100 =
// 120.
constexpr float OPTIONS_TOP = 132.0f;
// 132 + 40 + 16 = 188, which leaves two gaps under the options row.
constexpr float GRID_TOP = OPTIONS_TOP + OPTION_SIZE.y + 2.0f * GAP;
constexpr engine::vec2 BUTTON_SIZE{160.0f, 44.0f};
// 600 - 20 - 44 = 536, so the button row ends one EDGE above the panel's bottom.
constexpr float BUTTONS_TOP = PANEL.y - EDGE - BUTTON_SIZE.y;
constexpr engine::color DARK_TINT{0.0f, 0.0f, 0.0f, 0.45f};

// A hero picture filling its parent: the portrait and the level along its top.
ns_pic::pic_hero* hero_pic(engine::game_object* in_parent) {
  auto* pic = templates::picture_node<ns_pic::pic_hero>(in_parent);
  engine::text* lv = ns_popup::build_text(*pic->owner(), "txt_lv")->get_component<engine::text>();
  ns_ui::pin_in_parent(*lv->owner(), TOP, {0.0f, -2.0f}, {HERO_BOX.x, 22.0f});
  pic->set_txt_lv(lv, true);
  return pic;
}

void build_select_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  engine::image* mark = image_node(&in_root, "img_check");
  engine::text* label = ns_popup::build_text(in_root, "txt")->get_component<engine::text>();
  // select_group::init() looks for the check_box on the instance's root, so it sits there and not
  // on a child. The click handler keeps a plain pointer to it; button and box share one object.
  auto* box = in_root.add_component<check_box>();
  box->set_refs(mark, label);
  in_root.add_component<engine::button>()->add_on_click([box] { box->onClick(); });
  templates::place_check_row(in_root, OPTION_SIZE);
}

// A hero cell: it takes the tap (its picture and marks are decoration); a
// ticked hero is tinted and darkened.
void build_hero_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(HERO_BOX);
  in_root.add_component<engine::image>()->set_raycast_target(true);
  in_root.get_component<engine::image>()->set_color(tab_template::SLOT_GROUND);
  in_root.add_component<engine::button>();
  ns_ui::stretch_over_parent(*hero_pic(&in_root)->owner());
  engine::image* dark = image_node(&in_root, "img_dark");
  ns_ui::stretch_over_parent(*dark->owner());
  dark->set_color(DARK_TINT);
  ns_ui::make_selection_frame(*image_node(&in_root, "img_select"));
  for (const char* name : {"pic", "img_dark", "img_select"}) ns_ui::make_decoration(*in_root.find_child(name));
  // Added after the children, since item::init() looks up "pic", "img_dark" and "img_select" by
  // name.
  in_root.add_component<item>();
}

void on_panel(engine::game_object& in_obj, float in_x, float in_top, engine::vec2 in_size) {
  ns_popup::place_on_panel(in_obj, in_x, in_top, in_size, PANEL);
}

// The hero last tapped at the top right: its picture (a tap opens its
// overview), its name beside it and the help button under the name.
void build_overview(engine::game_object& in_root) {
  engine::game_object* last = node(&in_root, "overview");
  // The width is 1000 - 640 - 20 = 340. The name starts at 100 + 8 = 108 and is 220 wide, so it
  // ends at 328, inside the box. Name and help button are 40 high each and leave 20 free between
  // them in the height of 100.
  on_panel(*last, OVERVIEW_X, EDGE, {PANEL.x - OVERVIEW_X - EDGE, HERO_BOX.y});
  ns_pic::pic_hero* pic = hero_pic(last);
  ns_ui::pin_in_parent(*pic->owner(), LEFT, {0.0f, 0.0f}, HERO_BOX);
  ns_ui::make_cell(*pic->owner()->add_component<engine::image>())->set_raycast_target(true);
  // overview::awake() binds a click on "pic", so the button is in place before the overview
  // component is added.
  pic->owner()->add_component<engine::button>();
  ns_ui::pin_in_parent(*ns_popup::build_text(*last, "txt_name"), TOP_LEFT, {HERO_BOX.x + GAP, 0.0f}, {220.0f, 40.0f});
  ns_ui::pin_in_parent(*ns_popup::build_button(*last, "btn_help"), BOTTOM_LEFT, {HERO_BOX.x + GAP, 0.0f}, {120.0f, 40.0f});
  last->add_component<overview>();
}

void build_party_unequip(engine::game_object& in_root) {
  // Registered before the widgets are built, because select_group::init() gives up without its
  // template. The check keeps a second build of the popup from registering it again.
  if (!engine::has_template(select_group::ITEM_TEMPLATE)) engine::register_template(select_group::ITEM_TEMPLATE, build_select_item);
  if (!engine::has_template(list::ITEM_TEMPLATE)) engine::register_template(list::ITEM_TEMPLATE, build_hero_item);
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL);
  // The width is 640 - 40 = 600, so title and help text end at 620, one EDGE short of the
  // overview.
  on_panel(*ns_popup::build_text(in_root, "txt_title"), EDGE, EDGE, {OVERVIEW_X - 2.0f * EDGE, 40.0f});
  on_panel(*ns_popup::build_text(in_root, "txt_help"), EDGE, EDGE + 48.0f, {OVERVIEW_X - 2.0f * EDGE, 60.0f});
  // The three options side by side, apart.
  engine::game_object* options = node(&in_root, "select_group");
  on_panel(*options, EDGE, OPTIONS_TOP, {PANEL.x - 2.0f * EDGE, OPTION_SIZE.y});
  engine::game_object* contents = node(options, "contents");
  ns_ui::stretch_over_parent(*contents);
  // Three boxes of 240 with two gaps of 16 take 752 of the 960 available; a wider label box or a
  // fourth option has to fit in what remains.
  contents->add_component<ns_ui::grid_place>()->set_grid(3, OPTION_SIZE, 2.0f * GAP);
  options->add_component<select_group>();
  // The owned heroes in rows from the top left.
  engine::game_object* grid = node(&in_root, "inven");
  // The height is 536 - 188 - 8 = 340, which ends the grid one GAP above the buttons.
  on_panel(*grid, EDGE, GRID_TOP, {PANEL.x - 2.0f * EDGE, BUTTONS_TOP - GRID_TOP - GAP});
  engine::game_object* heroes = node(grid, "list");
  ns_ui::stretch_over_parent(*heroes);
  auto* rows = heroes->add_component<list>();
  rows->templates = {std::string(list::ITEM_TEMPLATE)};
  rows->padding = {GAP, GAP, 0.0f};
  grid->add_component<inven>();
  build_overview(in_root);
  // The left edges fall at 20, 188, 356 and 524, and the last button ends at 684.
  float x = EDGE;
  for (const char* name : {"btn_select_all", "btn_select_none", "btn_unequip", "btn_close"}) {
    on_panel(*ns_popup::build_button(in_root, name), x, BUTTONS_TOP, BUTTON_SIZE);
    x += BUTTON_SIZE.x + GAP;
  }
  // Comes last, since party_unequip::init() looks up the texts, widgets and buttons built above.
  in_root.add_component<party_unequip>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {{ns_popup::popup_enum::index::PARTY_UNEQUIP, build_party_unequip}};

}  // namespace

int register_party_unequip_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_party::unequip
