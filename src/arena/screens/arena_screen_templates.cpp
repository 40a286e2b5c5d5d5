/*
 * Builds the arena popups' object trees in code and registers them with the item templates their
 * lists draw from. For the select popup, one function lays down the frame, the tab row and the
 * panels, handing a shared "contents" object from helper to helper. Objects are made by name and
 * containers first, with the screen components added once the children they work on exist. A list
 * holds the name of its item template, so that name has to be registered here too. The party panel
 * comes from a builder set from outside, read each time the popup is built.
 */
#include "arena/screens/arena_screen_templates.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "arena/pvp/free_count.h"
#include "arena/screens/free_count_template.h"
#include "arena/screens/part_battle_log.h"
#include "arena/screens/part_ranking.h"
#include "arena/screens/part_stage.h"
#include "arena/screens/party_list_template.h"
#include "arena/screens/stage_mid.h"
#include "arena/screens/stage_parts.h"
#include "arena/screens/pvp_basic_result_template.h"
#include "arena/screens/pvp_basic_select.h"
#include "arena/screens/season_popup_templates.h"
#include "arena/screens/tab_team.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"
#include "world_map/stage_select_tab_party.h"
#include "world_map/stage_select_templates.h"

namespace ns_pvp_basic {
namespace {

using namespace ns_ui::at;
// Five tabs across the top, the panel below them.
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
// A width of 170 in steps of 178 leaves 8 between neighbouring tabs; a wider tab needs a wider
// TAB_STEP or the tabs overlap.
constexpr engine::vec2 TAB_SIZE{170.0f, 36.0f};
constexpr float TAB_STEP = 178.0f;
constexpr float EDGE = 20.0f;
// Height kept free for the tab row: the 20 edge plus the 36 tab make 56, which leaves 14 before
// the panel starts.
constexpr float TAB_BAND = 70.0f;
// Used both as the template the counter's list makes its marks from and as the name registered at
// the end of the file; the two have to stay the same.
constexpr const char* FREE_COUNT_MARK = "prefab/popup/pvp/free_count_item";
// A list row: rank, name, score, party, party state.
constexpr engine::vec2 ROW_SIZE{1100.0f, 60.0f};
// Holds my 60 high row, raised 10 from the bottom, with 10 left between it and the list above.
constexpr float MY_RECORD_BAND = 80.0f;

// Gives the new object its rect transform at once, so callers can pin or stretch it straight away.
engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// The one slot shared by set_party_part_builder, which writes through the reference, and
// build_pvp_basic_select, which reads it. As a function-local static it is constructed on first
// use, so a setter called early in the program's start still finds it ready. It is empty until
// set.
engine::template_builder& party_part_builder() {
  static engine::template_builder builder;
  return builder;
}

// The panel's area below the tab row.
void place_below_tabs(engine::game_object& io_panel) {
  auto* rect = ns_ui::stretch_over_parent(io_panel);
  // On a stretched rectangle the size delta counts against the parent, so in the 660 high contents
  // the panel becomes 590 high. The cut takes 35 from both ends; moving down by 35 puts the bottom
  // edge back on the parent's and leaves the whole 70 free at the top.
  rect->set_size_delta({0.0f, -TAB_BAND});
  rect->set_anchored_position({0.0f, -TAB_BAND / 2.0f});
}

void build_tabs(engine::game_object& in_contents) {
  engine::game_object* tabs = child(in_contents, "tab");
  // Five steps of 178 make 890, which fits the 1160 wide contents with the edge taken off.
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {EDGE, -EDGE}, {5.0f * TAB_STEP, TAB_SIZE.y});
  float x = 0.0f;
  // The order of the names is the order on screen, at x 0, 178, 356, 534 and 712. A sixth name
  // would also need the factor 5 in the row's width raised.
  for (const char* name : {"item_stage", "item_party", "item_ranking", "item_battle_result", "item_hall_of_fame"}) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    x += TAB_STEP;
    // The conversion to std::string makes this compare characters; two const char* would be
    // compared by address. The party tab differs from the others in its alarm badge and its own
    // tab component.
    if (std::string(name) == "item_party") {
      engine::game_object* alarm = child(*tab, "img_alarm");
      ns_ui::pin_in_parent(*alarm, TOP_RIGHT, {-4.0f, -4.0f}, {14.0f, 14.0f});
      ns_ui::make_badge(*alarm->add_component<engine::image>());
      tab->add_component<map::stage_select::tab_party>();
    } else {
      tab->add_component<tab_abstract>();
    }
  }
}

// The field with my team over my card row, at the panel's top left; the
// row as tall as its cards, so they end above the sub-tabs below.
void build_stage_mid(engine::game_object& in_panel) {
  // With the panel 590 high, 20 of edge, this 320, the bottom block's 230 and its 20 of edge add
  // up to exactly 590. Raising this height makes the two blocks overlap unless BTM_SIZE shrinks by
  // as much.
  constexpr float MID_HEIGHT = 320.0f;
  constexpr float GAP = 6.0f;
  engine::game_object* mid = child(in_panel, "mid");
  ns_ui::pin_in_parent(*mid, TOP_LEFT, {EDGE, -EDGE}, {600.0f, MID_HEIGHT});
  map::stage_select::build_overview(*mid);
  // build_overview makes the "overview" child, so it has to run first. The field gets whatever
  // height the card row and the gap leave over, so a change of CARD_ROW_HEIGHT moves the border
  // between them and keeps the total.
  ns_ui::pin_in_parent(*mid->find_child("overview"), TOP_LEFT, {0.0f, 0.0f},
                       {600.0f, MID_HEIGHT - map::stage_select::CARD_ROW_HEIGHT - GAP});
  engine::game_object* card = child(*mid, "card");
  ns_ui::pin_in_parent(*card, BOTTOM_LEFT, {0.0f, 0.0f}, {600.0f, map::stage_select::CARD_ROW_HEIGHT});
  map::stage_select::build_card_list(*card);
  mid->add_component<pvp_basic_select_stage::stage_mid>();
}

void build_season_end_time(engine::game_object& in_panel) {
  engine::game_object* label = ns_popup::build_text(in_panel, "season_end_time");
  ns_ui::pin_in_parent(*label, TOP_RIGHT, {-EDGE, -EDGE}, {300.0f, 36.0f});
  // The component sits on the label object itself and is handed that object's own text to write
  // to.
  label->add_component<pvp_basic_select_stage::season_end_time>()->set_parts(label->get_component<engine::text>());
}

// A sub-panel with its description filling it, and a help button when asked.
engine::game_object* build_desc_part(engine::game_object& in_btm, const char* in_name, engine::vec2 in_size,
                                     bool in_with_help) {
  // The caller adds the component that drives the part, which is why the part is returned. The
  // description fills the whole part, so a caller that puts something beside the text has to
  // narrow it afterwards, as the reward part does.
  engine::game_object* part = child(in_btm, in_name);
  ns_ui::pin_in_parent(*part, BOTTOM_LEFT, {0.0f, 0.0f}, in_size);
  ns_ui::stretch_over_parent(*ns_popup::build_text(*part, "txt_desc"));
  if (in_with_help) ns_ui::pin_in_parent(*ns_popup::build_button(*part, "btn_help"), TOP_RIGHT, {0.0f, 0.0f}, {48.0f, 36.0f});
  return part;
}

void build_stage_btm(engine::game_object& in_panel) {
  // From the 20 edge this block ends at x 880, while the 240 wide start button begins at 900, so
  // widening it by more than 20 runs it under the button.
  constexpr engine::vec2 BTM_SIZE{860.0f, 230.0f};
  // 180 of the 230 leaves 50 on top for the sub-tabs: 36 for the tabs and 14 of space.
  constexpr engine::vec2 SUB_SIZE{BTM_SIZE.x, 180.0f};
  engine::game_object* btm = child(in_panel, "btm");
  ns_ui::pin_in_parent(*btm, BOTTOM_LEFT, {EDGE, EDGE}, BTM_SIZE);
  engine::game_object* tabs = child(*btm, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {4.0f * TAB_STEP, TAB_SIZE.y});
  float x = 0.0f;
  for (const char* name : {"item_info", "item_rule", "item_score", "item_reward"}) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    x += TAB_STEP;
  }
  // The info, rule, score and reward parts cover the same rectangle, so just one of them can be
  // read at a time.
  engine::game_object* info = child(*btm, "info");
  ns_ui::pin_in_parent(*info, BOTTOM_LEFT, {0.0f, 0.0f}, SUB_SIZE);
  map::stage_select::build_stage_info_widgets(*info);
  info->add_component<pvp_basic_select_stage::part_info>();
  build_desc_part(*btm, "rule", SUB_SIZE, false)->add_component<pvp_basic_select_stage::part_rule>();
  build_desc_part(*btm, "score", SUB_SIZE, true)->add_component<pvp_basic_select_stage::part_score>();
  engine::game_object* reward = build_desc_part(*btm, "reward", SUB_SIZE, true);
  auto* desc = reward->find_child("txt_desc")->get_component<engine::rect_transform>();
  // Makes room for the picture at the left: the text shrinks from 860 to 740 and moves 60 right,
  // so it starts at 120 and still ends at the right edge. The picture runs from 10 to 106, which
  // leaves 14 between them.
  desc->set_size_delta({-120.0f, 0.0f});
  desc->set_anchored_position({60.0f, 0.0f});
  ns_ui::pin_in_parent(*child(*reward, "pic_obj_transform"), {0.0f, 0.5f}, {10.0f, 0.0f}, {96.0f, 96.0f});
  reward->add_component<pvp_basic_select_stage::part_reward>();
}

void build_stage_part(engine::game_object& in_contents) {
  engine::game_object* stage = child(in_contents, "stage");
  place_below_tabs(*stage);
  build_stage_mid(*stage);
  build_season_end_time(*stage);
  build_stage_btm(*stage);
  engine::game_object* start = ns_popup::build_button(*stage, "btn_start");
  ns_ui::pin_in_parent(*start, BOTTOM_RIGHT, {-EDGE, EDGE}, {240.0f, 64.0f});
  // The counter's bottom lies at EDGE + 80 = 100, and the start button reaches from 20 to 84, so
  // 16 stays between them. A taller button has to be matched in build_free_count, which fixes the
  // 80.
  ns_arena_ui::build_free_count<ns_pvp::free_count, ns_pvp::free_count_list, ns_pvp::free_count_time>(*stage, FREE_COUNT_MARK, EDGE);
  stage->add_component<pvp_basic_select_stage::part_stage>();
}

// A row of texts left to right, each {name, x, width}.
struct row_label {
  // The name is what the row's component looks its text up by; x is measured from the row's left
  // edge.
  const char* name;
  float x, width;
};
void build_row_labels(engine::game_object& in_row, std::initializer_list<row_label> in_labels) {
  // my_record arrives from child() with a rect transform already on it, while an item template's
  // root may come without one, hence get or add.
  in_row.get_or_add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  for (const row_label& each : in_labels)
    ns_ui::pin_in_parent(*ns_popup::build_text(in_row, each.name), {0.0f, 0.5f}, {each.x, 0.0f}, {each.width, 40.0f});
}

// The row's labels left to right, the party state last; on my record the
// state is the party toggle's own caption.
void build_ranking_row(engine::game_object& in_row, bool in_with_toggle) {
  // The columns run 0 to 80, 90 to 350 and 360 to 520, so the party list at 530 keeps the same gap
  // of 10.
  build_row_labels(in_row, {{"txt_rank", 0.0f, 80.0f}, {"txt_name", 90.0f, 260.0f}, {"txt_score", 360.0f, 160.0f}});
  pvp_basic_select_ranking::build_party_list(in_row, {0.0f, 0.5f}, {530.0f, 0.0f});
  // The object's name changes with its kind, so code that looks up the party state has to know
  // which of the two rows it is on.
  engine::game_object* state = in_with_toggle ? ns_popup::build_label_button(in_row, "btn_party_state")
                                              : ns_popup::build_text(in_row, "txt_party_state");
  ns_ui::pin_in_parent(*state, {1.0f, 0.5f}, {-EDGE, 0.0f}, {200.0f, 40.0f});
}

void build_ranking_item(engine::game_object& in_root) {
  build_ranking_row(in_root, false);
  in_root.add_component<pvp_basic_select_ranking::item>();
}

void build_ranking_part(engine::game_object& in_contents) {
  engine::game_object* panel = child(in_contents, "ranking");
  place_below_tabs(*panel);
  engine::game_object* rows = child(*panel, "list");
  auto* rect = ns_ui::stretch_over_parent(*rows);
  // Frees 80 at the bottom by the same half shift as place_below_tabs, this time upwards: the list
  // is 510 high in the 590 panel and keeps its top edge.
  rect->set_size_delta({0.0f, -MY_RECORD_BAND});
  rect->set_anchored_position({0.0f, MY_RECORD_BAND / 2.0f});
  auto* view = rows->add_component<pvp_basic_select_ranking::list>();
  view->templates = {std::string(pvp_basic_select_ranking::list::ITEM_TEMPLATE)};
  engine::game_object* mine = child(*panel, "my_record");
  ns_ui::pin_in_parent(*mine, BOTTOM, {0.0f, 10.0f}, ROW_SIZE);
  build_ranking_row(*mine, true);
  mine->add_component<pvp_basic_select_ranking::my_record>();
  panel->add_component<pvp_basic_select_ranking::part_ranking>();
}

void build_battle_result_item(engine::game_object& in_root) {
  // The last column ends at 860 + 220 = 1080, inside the 1100 wide row. The names are the ones the
  // battle item's init searches for.
  build_row_labels(in_root, {{"txt_result", 0.0f, 60.0f},
                             {"txt_attack_type", 70.0f, 120.0f},
                             {"txt_score", 200.0f, 260.0f},
                             {"txt_enemy_name", 470.0f, 380.0f},
                             {"txt_time", 860.0f, 220.0f}});
  in_root.add_component<pvp_basic_select_battle_result::item>();
}

void build_hall_of_fame_item(engine::game_object& in_root) {
  build_row_labels(in_root, {{"txt_period", 0.0f, 160.0f},
                             {"txt_name", 170.0f, 360.0f},
                             {"txt_win", 540.0f, 150.0f},
                             {"txt_lose", 700.0f, 150.0f},
                             {"txt_score", 860.0f, 220.0f}});
  in_root.add_component<pvp_basic_select_hof::item>();
}

// A tab's panel over one list filling it.
template <class Part, class List>
void build_list_panel(engine::game_object& in_contents, const char* in_name) {
  // Part goes on the panel and List on its "list" child, the name under which the parts look for
  // their list. List has to offer ITEM_TEMPLATE, the same constant used for registering its item.
  engine::game_object* panel = child(in_contents, in_name);
  place_below_tabs(*panel);
  engine::game_object* rows = child(*panel, "list");
  ns_ui::stretch_over_parent(*rows);
  rows->add_component<List>()->templates = {std::string(List::ITEM_TEMPLATE)};
  panel->add_component<Part>();
}

void build_pvp_basic_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // build_popup_root makes the panel that is looked up here, so it comes first. Panel and contents
  // get the same size and centre, which keeps the contents exactly over the background.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = child(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  build_tabs(*contents);
  build_stage_part(*contents);
  build_ranking_part(*contents);
  build_list_panel<pvp_basic_select_battle_result::part_battle_result, pvp_basic_select_battle_result::list>(
      *contents, "battle_result");
  build_list_panel<pvp_basic_select_hof::part_hall_of_fame, pvp_basic_select_hof::list>(*contents, "hall_of_fame");
  // An unset builder leaves the popup without a "party" object. As the slot is read here, the
  // builder may be set after registration but must be set before the popup is made.
  if (party_part_builder()) {
    engine::game_object* party = child(*contents, "party");
    place_below_tabs(*party);
    // Pins are read against the parent's rectangle when made, so the editor is built in its placed part.
    party_part_builder()(*party);
    // The arena keeps two sets, attack and defence, in place of the numbered ones.
    build_arena_tab_team(*party);
  }
  // Added last, when the tabs and panels it steers already stand below it.
  in_root.add_component<pvp_basic_select>();
}

// Ties a popup's index to the function that fills its root; a new arena popup gets its row here.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::PVP_BASIC_SELECT, build_pvp_basic_select},
    {ns_popup::popup_enum::index::PVP_BASIC_RESULT, build_pvp_basic_result},
    {ns_popup::popup_enum::index::PVP_BASIC_SEASON_RESULT, build_pvp_basic_season_result},
    {ns_popup::popup_enum::index::PVP_BASIC_REWARD_STANDARD, build_pvp_basic_reward_standard},
};

}  // namespace

// Replaces the earlier builder; an empty one takes the party part out of popups built from then
// on.
void set_party_part_builder(engine::template_builder in_builder) { party_part_builder() = std::move(in_builder); }

int register_arena_screen_templates() {
  // Sums what the single registrations report. The operands of + may be evaluated in any order, so
  // no registration here may depend on another having run.
  return ns_popup::register_popup_builders(BUILDERS) + engine::register_template(FREE_COUNT_MARK, ns_arena_ui::build_free_count_mark<ns_pvp::free_count_item>) +
         engine::register_template(pvp_basic_select_ranking::list::ITEM_TEMPLATE, build_ranking_item) +
         engine::register_template(pvp_basic_select_battle_result::list::ITEM_TEMPLATE, build_battle_result_item) +
         engine::register_template(pvp_basic_select_hof::list::ITEM_TEMPLATE, build_hall_of_fame_item) +
         register_reward_standard_item_template();
}

}  // namespace ns_pvp_basic
