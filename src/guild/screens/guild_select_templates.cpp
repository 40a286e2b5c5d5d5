/*
 * Builds the object tree of the GUILD_SELECT popup and registers its builder together with the
 * card item and defence item templates. build_guild_select puts two panels under one tab row: the
 * stage panel, made of a middle block and a bottom block with its own sub-tabs, and the party
 * panel, filled by the party set builder. The helpers create the child objects first and then add
 * the screen component that works on them. Sizes and offsets are fixed numbers that lean on one
 * another, so a changed one has to be followed through its neighbours. Object names count too:
 * parts are looked up by path, such as "contents/stage".
 */
#include "guild/screens/guild_select_templates.h"

#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "guild/screens/guild_party_set_templates.h"
#include "guild/screens/guild_select.h"
#include "guild/screens/region_defense.h"
#include "guild/screens/region_help.h"
#include "guild/screens/region_info.h"
#include "guild/screens/region_mid.h"
#include "guild/screens/region_panel.h"
#include "guild/screens/region_preview.h"
#include "ui/btn_goods.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"
#include "world_map/enemy_list_view.h"
#include "world_map/stage_select_templates.h"

namespace ns_guild::select {
namespace {

using namespace ns_ui::at;
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
constexpr engine::vec2 TAB_SIZE{130.0f, 34.0f};
// With tabs 130 wide, a step of 136 leaves a gap of 6 between neighbours; the separator lines are
// placed in that gap.
constexpr float TAB_STEP = 136.0f;
constexpr float EDGE = 20.0f;
constexpr float TAB_BAND = 60.0f;
// The width is that of the contents less an EDGE on both sides: 1160 - 2 * 20 = 1120.
constexpr engine::vec2 SUB_SIZE{1120.0f, 200.0f};
// The middle (the preview over the card row) and the sub-tabs below it share
// the panel's height with no overlap.
constexpr float OVERVIEW_HEIGHT = 220.0f;
// The panel below the tabs is 660 - 60 = 600 high. The bottom block takes 10 + 236 of it and the
// middle starts 20 below the top, which leaves 334 for the middle. With the preview at 220, the
// card row can be at most 114 high before the blocks overlap.
constexpr float MID_HEIGHT = OVERVIEW_HEIGHT + map::stage_select::CARD_ROW_HEIGHT;
constexpr float BTM_EDGE = 10.0f;
// The mining buttons' column at a sub-part's right edge, and a gap before it.
constexpr float MINING_COLUMN = 240.0f;

// Fills the parent except for the tab band at its top. The stretched rectangle loses 60 of its
// height and its centre moves down by half of that, so the top edge drops by 60 while the bottom
// edge stays put.
void place_below_tabs(engine::game_object& io_panel) {
  auto* rect = ns_ui::stretch_over_parent(io_panel);
  rect->set_size_delta({0.0f, -TAB_BAND});
  rect->set_anchored_position({0.0f, -TAB_BAND / 2.0f});
}

// Slots count from 0 at the row's left, so slot 2 lies at 272. Two tabs may be given the same
// slot, as the sub-tab row does; they then cover each other unless one of them is inactive.
engine::game_object* build_tab(engine::game_object& io_row, const char* in_name, int in_slot) {
  engine::game_object* tab = ns_popup::build_label_button(io_row, in_name);
  ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {static_cast<float>(in_slot) * TAB_STEP, 0.0f}, TAB_SIZE);
  tab->add_component<tab_abstract>();
  return tab;
}

// Tabs of a row side by side from its left, each a tab with its label.
void build_tab_row(engine::game_object& io_row, std::initializer_list<const char*> in_names) {
  int slot = 0;
  for (const char* name : in_names) build_tab(io_row, name, slot++);
}

// The sub-tab row. A region shows either its enemies or its defenders, so
// those two tabs share one slot, each with its separator line in the gap
// after it (a line over a tab would hide its label).
void build_sub_tab_row(engine::game_object& io_row) {
  // Info and mining take slots 0 and 1, so the shared slot is 2 and the four remaining tabs go on
  // from 3 to 6.
  constexpr int SHARED_SLOT = 2;
  constexpr float LINE_WIDTH = 2.0f;
  build_tab_row(io_row, {"item_info", "item_mining"});
  for (const char* name : {"item_enemy", "item_defense"}) build_tab(io_row, name, SHARED_SLOT);
  int slot = SHARED_SLOT + 1;
  for (const char* name : {"item_rule", "item_score", "item_reward_score", "item_reward_team"}) build_tab(io_row, name, slot++);
  const float gap_middle = static_cast<float>(SHARED_SLOT) * TAB_STEP + TAB_SIZE.x + (TAB_STEP - TAB_SIZE.x) / 2.0f;
  for (const char* line : {"img_tab_line_enemy", "img_tab_line_defense"})
    ns_ui::make_check_mark(
        *ns_ui::add_pinned(io_row, line, {0.0f, 0.5f}, {gap_middle - LINE_WIDTH / 2.0f, 0.0f}, {LINE_WIDTH, TAB_SIZE.y})
             ->add_component<engine::image>());
}

engine::game_object* build_goods_button(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* button = ns_popup::build_picture_button(in_parent, in_name);
  ns_ui::make_goods_button<btn_type2>(*button);
  return button;
}

// The four mining buttons at the part's right edge, top to bottom: scan and
// take show their goods, start and cancel their captions.
void build_mining_buttons(engine::game_object& in_part) {
  // The lambda keeps its own y and moves it down after each button, so the order of the calls
  // below is the order on screen. The tops lie at -10, -56, -102 and -148, and the last button
  // ends at 188 of the part's 200; a fifth one would not fit.
  auto place = [y = -10.0f](engine::game_object* io_btn) mutable {
    ns_ui::pin_in_parent(*io_btn, TOP_RIGHT, {0.0f, y}, {MINING_COLUMN - 40.0f, 40.0f});
    y -= 46.0f;
  };
  place(build_goods_button(in_part, "btn_mining_scan"));
  place(ns_popup::build_captioned_button(in_part, "btn_mining", "MINING_START"));
  place(ns_popup::build_captioned_button(in_part, "btn_mining_cancel", "MINING_CANCEL"));
  place(build_goods_button(in_part, "btn_mining_reward_take"));
}

// Picture and name fill the 200 exactly: 40 for the picture, a gap of 10, then 150 for the text.
// Both sides use this same layout and differ just in the corner they are pinned to.
void build_symbol(engine::game_object& in_overview, const char* in_name, engine::vec2 in_anchor) {
  engine::game_object* symbol = ns_ui::add_part(in_overview, in_name);
  ns_ui::pin_in_parent(*symbol, in_anchor, {0.0f, 0.0f}, {200.0f, 40.0f});
  engine::game_object* img = ns_ui::add_part(*symbol, "img_symbol");
  ns_ui::pin_in_parent(*img, {0.0f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
  img->add_component<engine::image>();
  ns_ui::pin_in_parent(*ns_popup::build_text(*symbol, "txt_name"), {0.0f, 0.5f}, {50.0f, 0.0f}, {150.0f, 40.0f});
  symbol->add_component<stage::guild_symbol>();
}

// The region's land holds both sides at their own places, the defenders'
// crystal 920 from its left: drawn smaller, the whole of it fits the
// preview's width, its lowest figures' feet on the field near the foot.
void place_region_land(engine::game_object& io_land) {
  constexpr engine::vec2 LAND{960.0f, 352.0f};
  // 600 is the preview's width set in build_mid, so the two have to change together. The scale is
  // 0.625, which puts the crystal at 575 of 600.
  constexpr float SCALE = 600.0f / LAND.x;
  constexpr float DROP = 72.0f;  // the land's top below the preview's
  auto* rect = io_land.get_component<engine::rect_transform>();
  rect->set_size_delta(LAND);
  io_land.set_local_scale({SCALE, SCALE, 1.0f});
  // The scaled land is 352 * 0.625 = 220 high, the same as the preview, so the centring term is 0
  // and the offset is just the drop of 72. The land's lowest 72 therefore hang below the preview,
  // where the mask cuts them off.
  rect->set_anchored_position({0.0f, (OVERVIEW_HEIGHT - LAND.y * SCALE) / 2.0f - DROP});
}

void build_mid(engine::game_object& in_panel) {
  engine::game_object* mid = ns_ui::add_part(in_panel, "mid");
  ns_ui::pin_in_parent(*mid, TOP_LEFT, {EDGE, -EDGE}, {CONTENTS_SIZE.x - 2.0f * EDGE, MID_HEIGHT});
  engine::game_object* overview = map::stage_select::build_overview_parts(*mid);
  ns_ui::pin_in_parent(*overview, TOP_LEFT, {0.0f, 0.0f}, {600.0f, OVERVIEW_HEIGHT});
  place_region_land(*overview->find_child("land"));
  // Nothing of the two sides shows past the preview's edges.
  overview->add_component<engine::rect_mask>();
  build_symbol(*overview, "symbol_left", TOP_LEFT);
  build_symbol(*overview, "symbol_right", TOP_RIGHT);
  overview->add_component<stage::overview>();
  engine::game_object* card = ns_ui::add_part(*mid, "card");
  ns_ui::pin_in_parent(*card, BOTTOM_LEFT, {0.0f, 0.0f}, {600.0f, map::stage_select::CARD_ROW_HEIGHT});
  map::stage_select::build_card_row(*card);
  // The name given here has to be the one build_card_item is registered under at the end of the
  // file, or the list could not find its item.
  card->add_component<stage::card_list>()->set_prefab_item(std::string(stage::card_list::PREFAB_ITEM));
  engine::game_object* start = ns_popup::build_button(*mid, "btn_start");
  ns_ui::pin_in_parent(*start, BOTTOM_RIGHT, {0.0f, 0.0f}, {240.0f, 64.0f});
  start->add_component<stage::btn_start>();
  // The column at the right is stacked from the bottom: start takes 0 to 64, give up 76 to 124 and
  // the reward 136 to 184, with gaps of 12. A higher start button would push the other two offsets
  // up.
  ns_ui::pin_in_parent(*ns_popup::build_button(*mid, "btn_give_up"), BOTTOM_RIGHT, {0.0f, 76.0f}, {240.0f, 48.0f});
  engine::game_object* reward = ns_popup::build_picture_button(*mid, "btn_reward_take");
  ns_ui::pin_in_parent(*reward, BOTTOM_RIGHT, {0.0f, 136.0f}, {240.0f, 48.0f});
  ns_guild::reward_take::add_to(*reward);
  ns_ui::pin_in_parent(*ns_popup::build_button(*mid, "btn_help_guild"), TOP_RIGHT, {0.0f, 0.0f}, {48.0f, 36.0f});
  mid->add_component<stage::stage_mid>();
}

// Sub-parts are pinned to the same rectangle and lie on top of one another, so they are readable
// only while a single one is active.
engine::game_object* build_sub_part(engine::game_object& in_btm, const char* in_name) {
  engine::game_object* part = ns_ui::add_part(in_btm, in_name);
  ns_ui::pin_in_parent(*part, BOTTOM_LEFT, {0.0f, 0.0f}, SUB_SIZE);
  return part;
}

// The text is stretched over the whole part, so the help button, where there is one, sits on the
// text's top right corner. The caller adds the component to the returned part.
engine::game_object* build_desc_part(engine::game_object& in_btm, const char* in_name, bool in_with_help) {
  engine::game_object* part = build_sub_part(in_btm, in_name);
  ns_ui::stretch_over_parent(*ns_popup::build_text(*part, "txt_desc"));
  if (in_with_help) ns_ui::pin_in_parent(*ns_popup::build_button(*part, "btn_help"), TOP_RIGHT, {0.0f, 0.0f}, {48.0f, 36.0f});
  return part;
}

// Serves the enemy and the defence tab, which differ in their part, list and item types. The list
// just receives the item template's name; the template itself has to be registered separately.
template <class Part, class List>
void build_list_part(engine::game_object& in_btm, const char* in_name, std::string_view in_item_template) {
  engine::game_object* part = build_sub_part(in_btm, in_name);
  engine::game_object* view = ns_ui::add_part(*part, "list");
  ns_ui::pin_in_parent(*view, {0.0f, 0.5f}, {0.0f, 0.0f}, {900.0f, 160.0f});
  ns_ui::make_ground(*view->add_component<engine::image>());
  view->add_component<List>()->templates = {std::string(in_item_template)};
  part->add_component<Part>();
}

void build_btm(engine::game_object& in_panel) {
  engine::game_object* btm = ns_ui::add_part(in_panel, "btm");
  // Just the tab row over the sub-parts: any taller, it would reach up under the middle's card row.
  ns_ui::pin_in_parent(*btm, BOTTOM_LEFT, {EDGE, BTM_EDGE}, {SUB_SIZE.x, SUB_SIZE.y + TAB_SIZE.y + 2.0f});
  engine::game_object* tabs = ns_ui::add_part(*btm, "tab");
  // Seven steps for eight tabs, because enemy and defence share a slot.
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {7.0f * TAB_STEP, TAB_SIZE.y});
  build_sub_tab_row(*tabs);

  engine::game_object* info = build_sub_part(*btm, "info");
  // The name line and the text as the stage select has them, clear of the mining buttons.
  map::stage_select::build_stage_info_parts(*info, MINING_COLUMN)->add_component<stage::stage_info_ui>();
  build_mining_buttons(*info);
  info->add_component<stage::part_info>();

  engine::game_object* mining = build_sub_part(*btm, "mining");
  // The texts end at 880 = 1120 - 240, where the column of the mining buttons begins.
  ns_ui::pin_in_parent(*ns_popup::build_text(*mining, "txt_title"), TOP_LEFT, {0.0f, 0.0f}, {880.0f, 30.0f});
  ns_ui::pin_in_parent(*ns_popup::build_text(*mining, "txt_desc"), TOP_LEFT, {0.0f, -36.0f}, {880.0f, 160.0f});
  build_mining_buttons(*mining);
  mining->add_component<stage::part_mining>();

  build_list_part<map::stage_select::stage::enemy::enemy, map::stage_select::stage::enemy::list>(
      *btm, "enemy", map::stage_select::stage::enemy::list::ITEM_TEMPLATE);
  build_list_part<stage::defense::defense, stage::defense::list>(*btm, "defense", stage::defense::list::ITEM_TEMPLATE);
  build_desc_part(*btm, "rule", false)->add_component<stage::part_rule>();
  build_desc_part(*btm, "score", true)->add_component<stage::part_score>();
  build_desc_part(*btm, "reward_score", true)->add_component<stage::part_reward_score>();
  build_desc_part(*btm, "reward_team", true)->add_component<stage::part_reward_team>();
}

void build_card_item(engine::game_object& in_root) {
  map::stage_select::build_card_item_parts(in_root);
  in_root.add_component<stage::card_item>();
}

void build_guild_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // The panel is made by build_popup_root and looked up by name without a null check, so that call
  // has to come first.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* tabs = ns_ui::add_part(*contents, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {EDGE, -EDGE}, {2.0f * TAB_STEP, TAB_SIZE.y});
  // The order of the names matches guild_select::type: STAGE is 0 and PARTY is 1.
  build_tab_row(*tabs, {"item_stage", "item_party"});
  engine::game_object* panel = ns_ui::add_part(*contents, "stage");
  place_below_tabs(*panel);
  build_mid(*panel);
  build_btm(*panel);
  panel->add_component<stage::stage>();
  engine::game_object* party = ns_ui::add_part(*contents, "party");
  place_below_tabs(*party);
  party_set::build_party_set_template(*party);
  in_root.add_component<guild_select>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::GUILD_SELECT, build_guild_select},
};

}  // namespace

// Adds up the counts of the three registrations. The language leaves the order of the operands'
// calls open, so none of them may rely on another having run. The enemy list's item template is
// not among them and needs its own call, which the test fixture makes.
int register_guild_select_templates() {
  return ns_popup::register_popup_builders(BUILDERS) + stage::defense::register_item_template() +
         engine::register_template(stage::card_list::PREFAB_ITEM, build_card_item);
}

}  // namespace ns_guild::select
