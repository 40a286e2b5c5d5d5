#include "world_map/stage_select_templates.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/click_bg.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"
#include "world_map/enemy_list_view.h"
#include "world_map/stage_panel.h"
#include "world_map/stage_panel_info.h"
#include "world_map/stage_reward_view.h"
#include "world_map/stage_select.h"
#include "world_map/stage_select_auto.h"
#include "world_map/stage_select_buttons.h"
#include "world_map/stage_select_tab_party.h"
#include "world_map/team_overview.h"

namespace map::stage_select {
namespace {

// The popup's panel is wider than a dialog's: the stage's picture and cards
// above, the start buttons at the right, the info tabs below.
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
using namespace ns_ui::at;
constexpr engine::vec2 TAB_SIZE{150.0f, 36.0f};
constexpr float TAB_STEP = 158.0f;
constexpr float EDGE = 20.0f;
constexpr engine::vec2 CARD_ITEM_SIZE{80.0f, CARD_ROW_HEIGHT};
constexpr float CARD_ITEM_GAP = 8.0f;

constexpr engine::vec2 MARK_SIZE{12.0f, 12.0f};

// A tab's or switch's check mark and alarm, pinned once their owner has its
// size (pins are read against the parent's rectangle when made): the mark at
// its left edge, clear of the label, the alarm in its top right corner.
void place_marks(engine::game_object& io_owner) {
  if (engine::game_object* mark = io_owner.find_child("img_check"))
    ns_ui::pin_in_parent(*mark, {0.0f, 0.5f}, {6.0f, 0.0f}, MARK_SIZE);
  if (engine::game_object* alarm = io_owner.find_child("img_alarm"))
    ns_ui::pin_in_parent(*alarm, ns_ui::at::TOP_RIGHT, {-4.0f, -4.0f}, MARK_SIZE);
}

// The tabs of a row side by side from its left.
void place_tabs(engine::game_object& io_row) {
  float x = 0.0f;
  for (engine::game_object* tab : io_row.children()) {
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    place_marks(*tab);
    x += TAB_STEP;
  }
}

void place_mid(engine::game_object& io_mid) {
  ns_ui::pin_in_parent(io_mid, TOP_LEFT, {EDGE, -70.0f}, {CONTENTS_SIZE.x - 2.0f * EDGE, 320.0f});
  ns_ui::pin_in_parent(*io_mid.find_child("overview"), TOP_LEFT, {0.0f, 0.0f}, {600.0f, 220.0f});
  ns_ui::pin_in_parent(*io_mid.find_child("card"), BOTTOM_LEFT, {0.0f, 0.0f}, {600.0f, 90.0f});
  ns_ui::pin_in_parent(*io_mid.find_child("btn_start"), BOTTOM_RIGHT, {0.0f, 0.0f}, {240.0f, 64.0f});
  engine::game_object& stay = *io_mid.find_child("btn_stay");
  ns_ui::pin_in_parent(stay, BOTTOM_RIGHT, {0.0f, 76.0f}, {240.0f, 48.0f});
  // Its title over its clear time, each a line of the button's width.
  ns_ui::pin_in_parent(*stay.find_child("txt_title"), ns_ui::at::TOP, {0.0f, -2.0f}, {232.0f, 22.0f});
  ns_ui::pin_in_parent(*stay.find_child("txt_time"), ns_ui::at::BOTTOM, {0.0f, 2.0f}, {232.0f, 22.0f});
  // Its help stands left of it, in the free band beside the team preview.
  ns_ui::pin_in_parent(*stay.find_child("btn_help"), {0.0f, 0.5f}, {-52.0f, 0.0f}, {44.0f, 44.0f});
  ns_ui::pin_in_parent(*io_mid.find_child("auto_select"), TOP_RIGHT, {0.0f, 0.0f}, {240.0f, 48.0f});
  engine::game_object* selector = io_mid.find_child("auto_select");
  place_marks(*selector);
  // The help stands left of the selector while its list is open.
  ns_ui::pin_in_parent(*selector->find_child("btn_help"), {0.0f, 0.5f}, {-52.0f, 0.0f}, {44.0f, 44.0f});
}

void place_btm(engine::game_object& io_btm) {
  ns_ui::pin_in_parent(io_btm, BOTTOM_LEFT, {EDGE, EDGE}, {CONTENTS_SIZE.x - 2.0f * EDGE, 240.0f});
  engine::game_object* tabs = io_btm.find_child("tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {3.0f * TAB_STEP, TAB_SIZE.y});
  place_tabs(*tabs);
  const engine::vec2 part_size{CONTENTS_SIZE.x - 2.0f * EDGE, 190.0f};
  // The parts were built before they had their size: their own parts are put back at their anchors.
  for (const char* name : {"info", "reward", "enemy"})
    ns_ui::repin_in_parent(*io_btm.find_child(name), BOTTOM_LEFT, {0.0f, 0.0f}, part_size);
}

// Lays the popup's parts out in its panel.
void place_stage_select(engine::game_object& io_root) {
  ns_ui::pin_in_parent(*io_root.find_child(ns_popup::PANEL_NAME), {0.5f, 0.5f}, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = io_root.find_child("contents");
  ns_ui::pin_in_parent(*contents, {0.5f, 0.5f}, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* tabs = contents->find_child("tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {EDGE, -EDGE}, {2.0f * TAB_STEP, TAB_SIZE.y});
  place_tabs(*tabs);
  engine::game_object* stage = contents->find_child("stage");
  ns_ui::stretch_over_parent(*stage);
  place_mid(*stage->find_child("mid"));
  place_btm(*stage->find_child("btm"));
  // The formation editor takes the space below the tabs.
  if (engine::game_object* party = contents->find_child("party")) {
    ns_ui::stretch_over_parent(*party);
    party->get_component<engine::rect_transform>()->set_size_delta({0.0f, -70.0f});
    party->get_component<engine::rect_transform>()->set_anchored_position({0.0f, -35.0f});
  }
}

engine::template_builder& party_part_builder() {
  static engine::template_builder builder;
  return builder;
}

engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// A small check mark of a tab or switch (placed with it, place_marks).
engine::game_object* check_mark(engine::game_object& in_parent) {
  engine::game_object* mark = child(in_parent, "img_check");
  ns_ui::make_check_mark(*mark->add_component<engine::image>());
  return mark;
}

template <class Tab>
void build_tab(engine::game_object& in_tabs, const char* in_name) {
  engine::game_object* tab = ns_popup::build_button(in_tabs, in_name);
  check_mark(*tab);
  tab->add_component<Tab>();
}

void build_stay_button(engine::game_object& in_mid) {
  engine::game_object* stay = ns_popup::build_label_button(in_mid, "btn_stay");
  ns_popup::build_text(*stay, "txt_title");
  ns_popup::build_text(*stay, "txt_time");
  ns_popup::build_button(*stay, "btn_help");
  stay->add_component<stage::mid::btn_stay>();
}

void build_auto_select(engine::game_object& in_mid) {
  engine::game_object* selector = ns_popup::build_label_button(in_mid, "auto_select");
  // In front of the popup's background catcher, with its help, and its list in front of it.
  ns_ui::put_in_front(*selector);
  check_mark(*selector);
  ns_popup::build_button(*selector, "btn_help");
  map::drop_down::build_list(*selector, {240.0f, 40.0f})->add_component<stage::mid::auto_select_sub>();
  selector->add_component<stage::mid::auto_select>();
}

void build_card_item(engine::game_object& in_root) {
  build_card_item_parts(in_root);
  in_root.add_component<stage::mid::card_item>();
}

void build_mid(engine::game_object& in_panel) {
  engine::game_object* mid = child(in_panel, "mid");
  build_overview(*mid);
  build_card_list(*child(*mid, "card"));
  ns_popup::build_button(*mid, "btn_start")->add_component<stage::mid::btn_start>();
  build_stay_button(*mid);
  build_auto_select(*mid);
  mid->add_component<stage::mid::stage_mid>();
}

void build_info(engine::game_object& in_btm) {
  engine::game_object* info = child(in_btm, "info");
  build_stage_info_widgets(*info);
  info->add_component<stage::part_info>();
}

// A tab part holding one horizontal "list" of in_item_template's items.
template <class Part, class List>
void build_list_part(engine::game_object& in_btm, const char* in_name, std::string_view in_item_template) {
  engine::game_object* part = child(in_btm, in_name);
  engine::game_object* view = child(*part, "list");
  view->get_component<engine::rect_transform>()->set_size_delta({720.0f, 160.0f});
  ns_ui::make_ground(*view->add_component<engine::image>());
  view->add_component<List>()->templates = {std::string(in_item_template)};
  part->add_component<Part>();
}

void build_stage_panel(engine::game_object& in_contents) {
  engine::game_object* panel = child(in_contents, "stage");
  build_mid(*panel);
  engine::game_object* btm = child(*panel, "btm");
  engine::game_object* tabs = child(*btm, "tab");
  for (const char* name : {"item_info", "item_reward", "item_enemy"}) build_tab<tab_abstract>(*tabs, name);
  build_info(*btm);
  build_list_part<stage::part_reward::part_reward, stage::part_reward::list>(*btm, "reward",
                                                                             stage::part_reward::list::ITEM_TEMPLATE);
  build_list_part<stage::enemy::enemy, stage::enemy::list>(*btm, "enemy", stage::enemy::list::ITEM_TEMPLATE);
  panel->add_component<stage::stage>();
}

// Every button named "btn_start" under the object carries the start button part.
void add_start_buttons(engine::game_object& io_obj) {
  if (io_obj.name() == "btn_start" && !io_obj.get_component<stage::mid::btn_start>())
    io_obj.add_component<stage::mid::btn_start>();
  for (engine::game_object* child_obj : io_obj.children()) add_start_buttons(*child_obj);
}

void build_stage_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = child(in_root, "contents");
  engine::game_object* tabs = child(*contents, "tab");
  build_tab<tab_abstract>(*tabs, "item_stage");
  build_tab<tab_party>(*tabs, "item_party");
  ns_ui::make_badge(*child(*tabs->find_child("item_party"), "img_alarm")->add_component<engine::image>());
  build_stage_panel(*contents);
  engine::game_object* party = party_part_builder() ? child(*contents, "party") : nullptr;
  place_stage_select(in_root);
  // Pins are read against the parent's rectangle when made, so the editor is built in its placed part.
  if (party) party_part_builder()(*party);
  // The editor's start button is a start button of this popup: it names the
  // stage and starts the battle (the editor, below the map, cannot make one).
  if (party) add_start_buttons(*party);
  auto* select = in_root.add_component<stage_select>();
  // Over the whole popup and under the auto-repeat list, whose canvas sorts
  // in front: a tap beside the open list closes it.
  build_click_bg(in_root, *select)->owner()->set_as_last_sibling();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::STAGE_SELECT, build_stage_select},
};

}  // namespace

engine::game_object* build_overview_parts(engine::game_object& in_mid) {
  engine::game_object* overview = child(in_mid, "overview");
  // The backdrop and the field fill the preview, behind the teams on the land.
  for (const char* name : {"bg", "field"}) ns_ui::stretch_over_parent(*child(*overview, name));
  overview->find_child("bg")->add_component<stage::mid::bg>();
  overview->find_child("field")->add_component<stage::mid::field>();
  child(*overview, "land")->get_component<engine::rect_transform>()->set_size_delta({600.0f, 240.0f});
  return overview;
}

void build_overview(engine::game_object& in_mid) { build_overview_parts(in_mid)->add_component<stage::mid::overview>(); }

namespace {

// The rectangle covers its parent's less the insets from each edge.
void inset_in_parent(engine::game_object& io_obj, float in_left, float in_right, float in_top, float in_bottom) {
  auto* rect = ns_ui::stretch_over_parent(io_obj);
  rect->set_size_delta({-(in_left + in_right), -(in_top + in_bottom)});
  rect->set_anchored_position({(in_left - in_right) / 2.0f, (in_bottom - in_top) / 2.0f});
}

}  // namespace

engine::game_object* build_stage_info_parts(engine::game_object& io_info, float in_right_inset) {
  constexpr float LINE = 30.0f;
  constexpr float GAP = 6.0f;
  engine::game_object* lv = child(io_info, "stage_lv");
  auto* line = ns_ui::stretch_over_parent(*lv);
  line->set_anchor_min({0.0f, 1.0f});
  line->set_size_delta({-in_right_inset, LINE});
  line->set_anchored_position({-in_right_inset / 2.0f, -LINE / 2.0f});
  ns_ui::add_pinned(*lv, "img_battle_type", LEFT, {0.0f, 0.0f}, {LINE, LINE})->add_component<engine::image>();
  // The name and level right of the battle type icon, beside it and never over it.
  engine::game_object* name = ns_popup::build_text(*lv, "txt");
  inset_in_parent(*name, LINE + GAP, 0.0f, 0.0f, 0.0f);
  name->get_component<engine::text>()->set_alignment(engine::text_anchor::middle_left);
  lv->add_component<stage::stage_lv>();
  engine::game_object* text = child(io_info, "stage_info");
  inset_in_parent(*text, 0.0f, in_right_inset, LINE + GAP, 0.0f);
  ns_ui::stretch_over_parent(*ns_popup::build_text(*text, "txt"));
  return text;
}

void build_stage_info_widgets(engine::game_object& io_info) {
  build_stage_info_parts(io_info, 0.0f)->add_component<stage::stage_info_ui>();
}

void build_card_item_parts(engine::game_object& io_root) {
  ns_ui::pin_in_parent(io_root, LEFT, {0.0f, 0.0f}, CARD_ITEM_SIZE);
  // An empty slot shows the cell; a card drawn over it covers it.
  ns_ui::make_cell(*io_root.add_component<engine::image>())->set_raycast_target(true);
  io_root.add_component<engine::button>();
  ns_ui::stretch_over_parent(*child(io_root, "contents"));
  engine::game_object* back = child(io_root, "img_back");
  ns_ui::stretch_over_parent(*back);
  back->add_component<engine::image>();
  ns_ui::make_decoration(*back);
}

void build_card_row(engine::game_object& io_card) {
  io_card.add_component<engine::horizontal_layout_group>()->set_spacing(CARD_ITEM_GAP);
}

void build_card_list(engine::game_object& io_card) {
  build_card_row(io_card);
  io_card.add_component<stage::mid::card_list>()->set_prefab_item(std::string(stage::mid::card_list::PREFAB_ITEM));
}

void set_party_part_builder(engine::template_builder in_builder) { party_part_builder() = std::move(in_builder); }

int register_stage_select_templates() {
  return ns_popup::register_popup_builders(BUILDERS) + stage::mid::register_auto_select_templates() +
         stage::part_reward::register_item_template() + stage::enemy::register_item_template() +
         engine::register_template(stage::mid::card_list::PREFAB_ITEM, build_card_item);
}

}  // namespace map::stage_select
