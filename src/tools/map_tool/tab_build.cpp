/*
 * Lays out the enemy, reward and guild tabs from plain controls at fixed positions. Small helpers
 * each place a control or a group of them, the tab builders stack these from TAB_BAR downwards,
 * and the row builders do the same for one list entry. Rows are not built along with a tab:
 * register_tab_row_templates hands their builders to the engine under the PREFAB names of the two
 * list types. The component that runs a tab, panel or row is added after its children. Child names
 * are part of the contract, since index_field and bind_copy_buttons find their parts by name.
 */
#include "tools/map_tool/tab_build.h"

#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_rect_transform.h"
#include "tools/map_tool/enemy_tab.h"
#include "tools/map_tool/guild_tab.h"
#include "tools/map_tool/panel_layout.h"
#include "tools/map_tool/reward_tab.h"

namespace ns_map_tool::control {

namespace {

using namespace layout;

// Line pitch inside an entry row, which leaves 4 units between boxes of BOX_H; ROW_STEP is the
// wider pitch of a tab's own lines and leaves 12.
constexpr float LINE = 32.0f;
constexpr float BOX_H = 28.0f;
constexpr float ROW_STEP = 40.0f;
// Counted from TAB_BAR, so a list ends at TAB_BAR + 640 wherever its top is.
constexpr float TAB_HEIGHT = 640.0f;

// A dropdown box with the choice component on the same object.
template <class Choice>
Choice* choice_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_pos, float in_width) {
  // Its caption is the choice the list shows, set once it is filled.
  engine::game_object* box = button_at(in_parent, in_name, in_pos, {in_width, BOX_H}, "");
  engine::dropdown* list = dropdown_in(*box);
  Choice* choice = box->add_component<Choice>();
  // For a choice_list such as unit_type, this hooks the change listener and tries the first fill.
  // When can_fill refuses, the box stays empty and a later init or select tries again.
  choice->set_list(list);
  return choice;
}

// An index field: the input box, then its caption beside it.
template <class Field>
Field* index_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_pos, float in_caption_width) {
  // The width is the 60 of the input, a gap of 4 and the caption. index_field::init looks for
  // children called exactly "input" and "txt" and fails until both are there.
  engine::game_object* obj = pin(engine::create_object(in_name, &in_parent), in_pos, {64.0f + in_caption_width, BOX_H});
  field_at(*obj, "input", {0.0f, 0.0f}, {60.0f, BOX_H});
  text_at(*obj, "txt", {64.0f, 0.0f}, {in_caption_width, BOX_H});
  return obj->add_component<Field>();
}

// The tab's entry list: its count, the two add buttons, then the rows.
template <class List>
void list_at(engine::game_object& io_tab, float in_top, float in_row_height) {
  // The height is what remains below in_top: a list starting at TAB_BAR + 120 gets 640 - 120 =
  // 520.
  engine::game_object* obj = pin(engine::create_object("list", &io_tab), {EDGE, in_top}, {464.0f, TAB_HEIGHT - in_top + TAB_BAR});
  text_at(*obj, "txt_count", {0.0f, 0.0f}, {140.0f, BOX_H});
  button_at(*obj, "btn_add", {148.0f, 0.0f}, {140.0f, BOX_H}, "Add");
  button_at(*obj, "btn_add_clone", {296.0f, 0.0f}, {140.0f, BOX_H}, "Add+Clone");
  List* list = obj->add_component<List>();
  // The cast drops the fraction, so only rows that fit whole below the header count towards the
  // capacity.
  list->set_capacity(static_cast<int>((TAB_HEIGHT - in_top + TAB_BAR - List::HEADER) / in_row_height));
}

// The copy and paste buttons of a tab, in one line.
void copy_buttons(engine::game_object& io_tab, float in_top, bool in_with_lists) {
  // The names and their order match bind_copy_buttons, and the letters in the captions match
  // COPY_KEYS; change them together.
  const std::array<std::pair<const char*, const char*>, 4> buttons{{{"btn_copy", "Copy (F)"},
                                                                   {"btn_paste", "Paste (G)"},
                                                                   {"btn_list_copy", "List copy (E)"},
                                                                   {"btn_list_paste", "List paste (R)"}}};
  // Without lists only the first two entries are made, so the array must keep the plain copy and
  // paste buttons in front.
  for (size_t i = 0; i < (in_with_lists ? 4u : 2u); ++i)
    button_at(io_tab, buttons[i].first, {EDGE + static_cast<float>(i) * 116.0f, in_top}, {110.0f, BOX_H}, buttons[i].second);
}

// The five numbers of an enemy entry, with their names below.
void entry_numbers(engine::game_object& io_panel) {
  static constexpr std::array<const char*, 5> NAMES{"input_stage_lv", "input_count_min", "input_count_max",
                                                    "input_lv_start", "input_lv_add"};
  // Five fields at a pitch of 62 end at 4 * 62 + 58 = 306, which leaves room for the names at 312.
  for (size_t i = 0; i < NAMES.size(); ++i) field_at(io_panel, NAMES[i], {static_cast<float>(i) * 62.0f, LINE}, {58.0f, BOX_H});
  text_at(io_panel, "txt_names", {312.0f, LINE}, {150.0f, BOX_H}, "lv / min / max / lv / add");
}

// A panel is three lines high: the top one is left to the caller, the numbers take the second, and
// the third is used by the tower panel alone.
engine::game_object* panel(engine::game_object& io_row, const char* in_name) {
  engine::game_object* obj = pin(engine::create_object(in_name, &io_row), {0.0f, 0.0f}, {464.0f, 3 * LINE});
  entry_numbers(*obj);
  return obj;
}

// Both panels start at the row's origin and cover the same area, each with its own set of number
// fields. The normal panel's index field ends at 116 + 64 + 220 = 400, just before the remove
// button at 404.
void build_enemy_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  choice_at<enemy::type::unit_type>(in_root, "unit_type", {0.0f, 0.0f}, 110.0f);
  engine::game_object* normal = panel(in_root, "sub_normal");
  index_at<enemy::type::unit_index>(*normal, "unit_index", {116.0f, 0.0f}, 220.0f);
  normal->add_component<enemy::type::item_sub_normal>();
  engine::game_object* tower = panel(in_root, "sub_tower");
  // This second "unit_type" does not clash with the one on the root, because it is a child of the
  // tower panel; lookups have to start from the right parent.
  choice_at<enemy::type::unit_type>(*tower, "unit_type", {0.0f, 2 * LINE}, 110.0f);
  index_at<enemy::type::unit_index>(*tower, "unit_index", {116.0f, 2 * LINE}, 160.0f);
  field_at(*tower, "input_tower_floor", {344.0f, 2 * LINE}, {56.0f, BOX_H});
  tower->add_component<enemy::type::item_sub_tower>();
  button_at(in_root, "btn_remove", {404.0f, 0.0f}, {56.0f, BOX_H}, "X");
  in_root.add_component<enemy::type::item>();
}

// The first line is filled up to 208 + 64 + 130 = 402, so a wider caption would run into the
// remove button at 404.
void build_reward_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  choice_at<reward::type::appear_type>(in_root, "appear_type", {0.0f, 0.0f}, 70.0f);
  choice_at<reward::type::reward_type>(in_root, "reward_type", {74.0f, 0.0f}, 130.0f);
  index_at<reward::type::reward_index>(in_root, "reward_index", {208.0f, 0.0f}, 130.0f);
  button_at(in_root, "btn_remove", {404.0f, 0.0f}, {56.0f, BOX_H}, "X");
  field_at(in_root, "input_reward_value", {0.0f, LINE}, {120.0f, BOX_H});
  field_at(in_root, "input_stage_lv", {124.0f, LINE}, {60.0f, BOX_H});
  text_at(in_root, "txt_names", {188.0f, LINE}, {200.0f, BOX_H}, "value / stage lv");
  in_root.add_component<reward::type::item>();
}

}  // namespace

void build_enemy_tab(engine::game_object& io_tab) {
  text_at(io_tab, "txt_names", {EDGE, TAB_BAR}, {464.0f, BOX_H}, "count start / add / max, lv start / add, lv 11 start / add");
  // One field per entry of INPUTS, in that order, so the names text above has to follow the same
  // order. The temporary string lives until field_at returns, which keeps the c_str pointer valid
  // during the call.
  for (size_t i = 0; i < enemy::enemy::INPUTS.size(); ++i)
    field_at(io_tab, std::string(enemy::enemy::INPUTS[i]).c_str(), {EDGE + static_cast<float>(i) * 66.0f, TAB_BAR + ROW_STEP},
             {60.0f, BOX_H});
  copy_buttons(io_tab, TAB_BAR + 2 * ROW_STEP, true);
  list_at<enemy::type::list>(io_tab, TAB_BAR + 3 * ROW_STEP, enemy::type::list::ROW_HEIGHT);
  io_tab.add_component<enemy::enemy>();
}

void build_reward_tab(engine::game_object& io_tab) {
  copy_buttons(io_tab, TAB_BAR, true);
  list_at<reward::type::list>(io_tab, TAB_BAR + ROW_STEP, reward::type::list::ROW_HEIGHT);
  io_tab.add_component<reward::reward>();
}

void build_guild_tab(engine::game_object& io_tab) {
  // Indexed by group number. A group added without a label here would leave a null pointer in the
  // array.
  static constexpr std::array<const char*, guild::guild::GROUP_COUNT> LABELS{"지역", "채굴 1", "채굴 2",
                                                                             "채굴 3", "채굴 4", "채굴 5"};
  for (int g = 0; g < guild::guild::GROUP_COUNT; ++g) {
    const std::string& prefix = guild::guild::group_names()[static_cast<size_t>(g)];
    // Each group takes two lines of 36, so group 2 starts at TAB_BAR + 144 and its second line at
    // TAB_BAR + 180.
    const float top = TAB_BAR + static_cast<float>(g) * 2 * (LINE + 4.0f);
    text_at(io_tab, ("txt_label_" + std::to_string(g)).c_str(), {EDGE, top}, {76.0f, BOX_H}, LABELS[static_cast<size_t>(g)]);
    choice_at<reward::type::reward_type>(io_tab, (prefix + "reward_type").c_str(), {88.0f, top}, 150.0f);
    index_at<reward::type::reward_index>(io_tab, (prefix + "reward_index").c_str(), {242.0f, top}, 160.0f);
    const float second = top + LINE + 4.0f;
    text_at(io_tab, ("txt_" + prefix + "reward_value").c_str(), {88.0f, second}, {150.0f, BOX_H});
    field_at(io_tab, ("input_" + prefix + "reward_value_period").c_str(), {242.0f, second}, {100.0f, BOX_H});
    // The region group's amount is labelled per 30 minutes, the other groups' per hour.
    text_at(io_tab, ("txt_unit_" + std::to_string(g)).c_str(), {346.0f, second}, {110.0f, BOX_H},
            g == guild::guild::REGION ? "/ 30분" : "/ 1시간");
  }
  // The buff line takes the place where one more group would start, so it moves down by itself
  // when GROUP_COUNT grows.
  const float buff = TAB_BAR + static_cast<float>(guild::guild::GROUP_COUNT) * 2 * (LINE + 4.0f);
  text_at(io_tab, "txt_label_buff", {EDGE, buff}, {76.0f, BOX_H}, "버프");
  choice_at<guild::guild_buff>(io_tab, "guild_buff", {88.0f, buff}, 150.0f);
  field_at(io_tab, "input_buff_value", {242.0f, buff}, {100.0f, BOX_H});
  copy_buttons(io_tab, buff + ROW_STEP, false);
  io_tab.add_component<guild::guild>();
}

// A name the engine already knows is skipped and adds nothing to the count, so calling this again
// does not register a row twice.
int register_tab_row_templates() {
  int count = 0;
  if (!engine::has_template(enemy::type::list::PREFAB))
    count += engine::register_template(enemy::type::list::PREFAB, build_enemy_row);
  if (!engine::has_template(reward::type::list::PREFAB))
    count += engine::register_template(reward::type::list::PREFAB, build_reward_row);
  return count;
}

}  // namespace ns_map_tool::control
