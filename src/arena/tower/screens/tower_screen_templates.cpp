/*
 * Builds the object trees of the tower's popups in code and registers a builder for each popup
 * index. A builder makes the root, then the named children with their places, and adds the
 * controlling component last, when the children it looks up exist. Those names are a contract with
 * the screen classes: part_stage, for example, finds "mid", "btm" and "tab" by name. The PARTY
 * part comes from a builder stored here, which has to be set before the select popup is built.
 */
#include "arena/tower/screens/tower_screen_templates.h"

#include <string_view>
#include <utility>

#include "arena/tower/screens/btn_return.h"
#include "arena/tower/screens/infinity_tower_maintenance_popup.h"
#include "arena/tower/screens/infinity_tower_return.h"
#include "arena/tower/screens/infinity_tower_select.h"
#include "arena/tower/screens/select_enemy.h"
#include "arena/tower/screens/select_ranking.h"
#include "arena/tower/screens/select_stage.h"
#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/btn_goods.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_rows.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/ui_place.h"
#include "world_map/stage_select_templates.h"
#include "world_map/team_overview.h"

namespace ns_infinity_tower {
namespace {

using namespace ns_ui::at;
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
constexpr engine::vec2 TAB_SIZE{170.0f, 36.0f};
// A tab's width of 170 plus a gap of 8.
constexpr float TAB_STEP = 178.0f;
constexpr float EDGE = 20.0f;
constexpr float TAB_BAND = 70.0f;
// The width is 1160 - 2 * 20 = 1120, the contents less an edge on both sides.
constexpr engine::vec2 PART_SIZE{CONTENTS_SIZE.x - 2.0f * EDGE, 190.0f};

// The rect_transform is added here because a bare object is not enough for the layout; build_enemy
// fetches it without a null test.
engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// A local static is constructed on first use, so the setter may run before this file's own statics
// would be ready. It stays empty until set_party_part_builder fills it.
engine::template_builder& party_part_builder() {
  static engine::template_builder builder;
  return builder;
}

// Tabs side by side from the row's left, each of the given kind.
template <class Tab>
engine::game_object* build_tabs(engine::game_object& in_parent, std::initializer_list<const char*> in_names) {
  // The tabs are pinned at x = 0, 178, 356 and so on. The row itself gets no size or place here,
  // so the caller has to pin it again afterwards.
  engine::game_object* tabs = child(in_parent, "tab");
  float x = 0.0f;
  for (const char* name : in_names) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    tab->add_component<Tab>();
    x += TAB_STEP;
  }
  return tabs;
}

// The preview, the card row, the start and return buttons.
void build_mid(engine::game_object& in_stage) {
  engine::game_object* mid = child(in_stage, "mid");
  ns_ui::pin_in_parent(*mid, TOP_LEFT, {EDGE, -TAB_BAND}, {CONTENTS_SIZE.x - 2.0f * EDGE, 320.0f});
  map::stage_select::build_overview(*mid);
  // The child is dereferenced unchecked: build_overview must have run on mid first and made an
  // object of this name. The heights 220 and 90 leave 10 of mid's 320 between the preview and the
  // card row.
  ns_ui::pin_in_parent(*mid->find_child("overview"), TOP_LEFT, {0.0f, 0.0f}, {600.0f, 220.0f});
  engine::game_object* card = child(*mid, "card");
  ns_ui::pin_in_parent(*card, BOTTOM_LEFT, {0.0f, 0.0f}, {600.0f, 90.0f});
  map::stage_select::build_card_list(*card);
  engine::game_object* start = ns_popup::build_button(*mid, "btn_start");
  ns_ui::pin_in_parent(*start, BOTTOM_RIGHT, {0.0f, 0.0f}, {240.0f, 64.0f});
  start->add_component<map::stage_select::stage::mid::btn_start>();
  engine::game_object* back = ns_popup::build_button(*mid, "btn_return");
  // The start button below is 64 high, so an offset of 76 leaves a gap of 12 between the two.
  ns_ui::pin_in_parent(*back, BOTTOM_RIGHT, {0.0f, 76.0f}, {240.0f, 48.0f});
  // The caption over the reward the return gives, each on its own line.
  ns_ui::pin_in_parent(*back->find_child("txt"), TOP, {0.0f, -2.0f}, {240.0f, 24.0f});
  ns_ui::pin_in_parent(*ns_popup::build_text(*back, "txt_reward_value"), BOTTOM, {0.0f, 2.0f}, {240.0f, 22.0f});
  back->add_component<btn_return>();
  mid->add_component<select::stage_mid>();
}

void build_info(engine::game_object& in_btm) {
  engine::game_object* info = child(in_btm, "info");
  ns_ui::pin_in_parent(*info, BOTTOM_LEFT, {0.0f, 0.0f}, PART_SIZE);
  map::stage_select::build_stage_info_widgets(*info);
  info->add_component<select::part_info>();
}

void build_enemy(engine::game_object& in_btm) {
  engine::game_object* part = child(in_btm, "enemy");
  ns_ui::pin_in_parent(*part, BOTTOM_LEFT, {0.0f, 0.0f}, PART_SIZE);
  engine::game_object* view = child(*part, "list");
  view->get_component<engine::rect_transform>()->set_size_delta({720.0f, 160.0f});
  ns_ui::make_ground(*view->add_component<engine::image>());
  view->add_component<select::enemy::list>()->templates = {std::string(select::enemy::list::ITEM_TEMPLATE)};
  part->add_component<select::enemy::part_enemy>();
}

// From the top of the 660 high contents, mid takes 70 to 390, and btm, 240 high and 20 above the
// bottom edge, takes 400 to 640, which leaves 10 between them. Change one height and the others
// must follow.
void build_stage(engine::game_object& in_contents) {
  engine::game_object* stage = child(in_contents, "stage");
  ns_ui::stretch_over_parent(*stage);
  build_mid(*stage);
  engine::game_object* btm = child(*stage, "btm");
  ns_ui::pin_in_parent(*btm, BOTTOM_LEFT, {EDGE, EDGE}, {PART_SIZE.x, 240.0f});
  // These are the names part_stage::init passes to add_tab, so a rename has to be made in both
  // places.
  engine::game_object* tabs = build_tabs<tab_abstract>(*btm, {"item_info", "item_enemy"});
  // The row is placed after its tabs were pinned in it: they are put back at their anchors.
  ns_ui::repin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {2.0f * TAB_STEP, TAB_SIZE.y});
  // The parts are 190 high at the bottom of btm's 240, which leaves 50 above them for the 36 high
  // tab row.
  build_info(*btm);
  build_enemy(*btm);
  stage->add_component<select::part_stage>();
}

// The panel's area below the tab row.
void place_below_tabs(engine::game_object& io_panel) {
  auto* rect = ns_ui::stretch_over_parent(io_panel);
  // In the 660 high contents the panel becomes 590 high. Shrinking alone would leave 35 free at
  // the top and 35 at the bottom; moving it down by 35 puts the whole 70 under the tabs.
  rect->set_size_delta({0.0f, -TAB_BAND});
  rect->set_anchored_position({0.0f, -TAB_BAND / 2.0f});
}

void build_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = child(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* tabs = build_tabs<tab_abstract>(*contents, {"item_stage", "item_party", "item_ranking"});
  ns_ui::repin_in_parent(*tabs, TOP_LEFT, {EDGE, -EDGE}, {3.0f * TAB_STEP, TAB_SIZE.y});
  build_stage(*contents);
  // Without a builder no "party" object is made at all.
  if (party_part_builder()) {
    engine::game_object* party = child(*contents, "party");
    place_below_tabs(*party);
    // Pins are read against the parent's rectangle when made, so the editor is built in its placed part.
    party_part_builder()(*party);
  }
  engine::game_object* ranking = child(*contents, "ranking");
  place_below_tabs(*ranking);
  select::ranking::build_part_ranking(*ranking);
  // Added after the tabs and panels, so that it finds them in place.
  in_root.add_component<select::infinity_tower_select>();
}

template <class Goods>
void build_goods_button(engine::game_object& in_root, const char* in_name) {
  // The goods class is the only thing that differs between the two priced buttons of the return
  // popup.
  ns_ui::make_goods_button<Goods>(*ns_popup::build_picture_button(in_root, in_name));
}

// The texts and the reward's picture stack down the panel, the body given
// the room of its four lines (the last the cooldown's); the buttons sit in
// a row at its bottom (popup_place lays out what the builder leaves unplaced).
void build_return(engine::game_object& in_root) {
  constexpr float LINE_H = 30.0f;
  // Four lines at 21 each.
  constexpr float BODY_H = 84.0f;
  constexpr float PIC = 96.0f;
  ns_popup::build_popup_root(in_root);
  ns_popup::popup_rows& rows = ns_popup::popup_rows::of(in_root);
  const float width = ns_popup::PANEL_SIZE.x - 2.0f * EDGE;
  float top = EDGE;
  // Each call places one part at top and then moves top down by the part's height and the line
  // gap, so the order of the calls is the order on the screen.
  const auto stack = [&](engine::game_object& io_part, float in_x, engine::vec2 in_size) {
    rows.add_line(io_part, in_x, top, in_size);
    top += in_size.y + ns_popup::popup_rows::LINE_GAP;
  };
  // The name is wrapped in a string_view so that the characters are compared; two plain char
  // pointers would be compared by address.
  for (const char* name : {"txt_return_count", "txt_desc", "txt_reward_title"})
    stack(*ns_popup::build_text(in_root, name), EDGE, {width, name == std::string_view("txt_desc") ? BODY_H : LINE_H});
  // Half of the width left over goes on each side, which centres the picture.
  stack(*child(in_root, "pic_reward"), (ns_popup::PANEL_SIZE.x - PIC) / 2.0f, {PIC, PIC});
  for (const char* name : {"txt_reward", "txt_return_buff"}) stack(*ns_popup::build_text(in_root, name), EDGE, {width, LINE_H});
  ns_popup::build_button(in_root, "btn_return");
  build_goods_button<btn_type2>(in_root, "btn_return_direct");
  build_goods_button<btn_type1>(in_root, "btn_return_buff");
  ns_scene_ingame::build_bright(in_root);
  in_root.add_component<infinity_tower_return>();
}

void build_maintenance(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_desc");
  ns_popup::build_text(in_root, "txt_version");
  child(in_root, "obj_uid_viewer");
  ns_popup::build_button(in_root, "btn_contact");
  ns_popup::build_close_button(in_root);
  in_root.add_component<infinity_tower_maintenance_popup>();
}

// Ties each popup index to the function that builds it. A new popup of the tower needs a row here
// to be registered with the others.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::INFINITY_TOWER_SELECT, build_select},
    {ns_popup::popup_enum::index::INFINITY_TOWER_RETURN, build_return},
    {ns_popup::popup_enum::index::INFINITY_TOWER_MAINTENANCE_POPUP, build_maintenance},
};

}  // namespace

// The builder is read whenever a select popup is built, so setting it changes later builds and not
// a popup that already exists.
void set_party_part_builder(engine::template_builder in_builder) { party_part_builder() = std::move(in_builder); }

// The sum counts the ranking templates as well as the popups.
int register_tower_screen_templates() {
  return ns_popup::register_popup_builders(BUILDERS) + select::ranking::register_ranking_templates();
}

}  // namespace ns_infinity_tower
