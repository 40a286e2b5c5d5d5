/*
 * Assembles the map tool's control panel from nested game objects, with positions taken from fixed
 * arithmetic. build_panel drives it: tab bar, tab areas, the half-transparent block, then the
 * bottom buttons. The normal and story tabs are laid out here through the rows cursor, while the
 * enemy, reward and guild builders get a stretched, named object to fill. Object names double as
 * lookup paths, such as "normal/name_type/list", so renaming one breaks whatever finds widgets by
 * path.
 */
#include "tools/map_tool/panel_build.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/vec.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/normal.h"
#include "tools/map_tool/normal_selectors.h"
#include "tools/map_tool/panel_layout.h"
#include "tools/map_tool/tab_build.h"
#include "tools/map_tool/story.h"
#include "tools/map_tool/story_chooser.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_map_tool::control {

namespace {

namespace at = ns_ui::at;

constexpr float EDGE = 8.0f;
constexpr float ROW_STEP = 40.0f;
constexpr engine::vec2 ROW_SIZE{464.0f, 34.0f};
constexpr engine::vec2 TAB_SIZE{86.0f, 36.0f};
constexpr engine::vec2 BUTTON_SIZE{110.0f, 34.0f};
constexpr int BUTTONS_PER_ROW = 4;
// The tab bar's height above the tabs' area, and the button rows' below it.
constexpr float TAB_BAR = layout::TAB_BAR;
// Comes to 208, room for five button rows: the first sits at y 160 and the fifth at 0, so a sixth
// would fall below the panel's bottom edge.
constexpr float BUTTON_AREA = 5 * ROW_STEP + EDGE;

// A column of rows from the top of a tab's area.
struct rows {
  engine::game_object& parent;
  int next = 0;
  // Each call uses up one row, so call order is the order on screen: the first lands at y -52, the
  // second at -92. TAB_BAR is subtracted because the tab object spans the whole panel, bar
  // included.
  engine::game_object* place(engine::game_object* in_obj) {
    ns_ui::pin_in_parent(*in_obj, at::TOP_LEFT, {EDGE, -TAB_BAR - ROW_STEP * static_cast<float>(next++)}, ROW_SIZE);
    return in_obj;
  }
  engine::text* text(const char* in_name) {
    return place(ns_popup::build_text(parent, in_name))->get_component<engine::text>();
  }
  // A box that takes the keyboard focus on a click and shows what is typed.
  engine::input_field* field(const char* in_name) {
    return layout::field_in(*place(ns_popup::build_input_box(parent, in_name)));
  }
};

using layout::dropdown_in;

engine::game_object* tab_part(engine::game_object& io_control, const char* in_name) {
  engine::game_object* tab = engine::create_object(in_name, &io_control);
  ns_ui::stretch_over_parent(*tab);
  return tab;
}

// Also serves stage_sub_type, which is no selector_base: the template needs only a component with
// set_list. That component sits on the row object, the dropdown on its "list" child.
template <class Selector>
Selector* selector(rows& io_rows, const char* in_name) {
  engine::game_object* obj = io_rows.place(engine::create_object(in_name, &io_rows.parent));
  engine::game_object* list = ns_popup::build_label_button(*obj, "list");
  ns_ui::stretch_over_parent(*list);
  Selector* out = obj->add_component<Selector>();
  out->set_list(dropdown_in(*list));
  return out;
}

void build_normal_tab(engine::game_object& io_control) {
  rows r{*tab_part(io_control, "normal")};
  normal::widgets w;
  w.txt_index = r.text("txt_index");
  w.input_stage = r.field("input_stage");
  w.txt_full_name = r.text("txt_full_name");
  w.input_max_lv = r.field("input_max_lv");
  w.txt_exp_start = r.text("txt_exp_start");
  w.txt_exp_add = r.text("txt_exp_add");
  w.txt_gold_start = r.text("txt_gold_start");
  w.txt_gold_add = r.text("txt_gold_add");
  auto* tab = r.parent.add_component<normal>();
  tab->set_widgets(w);
  tab->set_name_list(selector<name_type>(r, "name_type"));
  auto* kind = selector<stage_type>(r, "stage_type");
  // Even while hidden it holds row 10, so battle_type stays at row 11 (y -492) whether or not sub
  // types are shown.
  stage_sub_type* sub_type = selector<stage_sub_type>(r, "stage_sub_type");
  sub_type->hide();
  kind->set_sub_type(sub_type);
  selector<battle_type>(r, "battle_type");
}

// Unlike in selector, the button, the dropdown and the chooser share one object, with no "list"
// child between them.
template <class Chooser>
Chooser* chooser(rows& io_rows, const char* in_name) {
  engine::game_object* obj = io_rows.place(ns_popup::build_label_button(io_rows.parent, in_name));
  engine::dropdown* list = dropdown_in(*obj);
  Chooser* c = obj->add_component<Chooser>();
  c->set_list(list);
  return c;
}

void build_story_tab(engine::game_object& io_control) {
  rows r{*tab_part(io_control, "story")};
  auto* part = r.parent.add_component<story::story>();
  part->set_choosers(chooser<story::story_event>(r, "event"), chooser<story::story_toon>(r, "toon"));
}

void build_tab_bar(engine::game_object& io_control) {
  engine::game_object* bar = engine::create_object("tab", &io_control);
  ns_ui::stretch_over_parent(*bar);
  int at_index = 0;
  for (const control::tab_row& row : control::tabs()) {
    engine::game_object* tab = ns_popup::build_button(*bar, std::string(row.tab).c_str());
    // Tabs start 94 apart: x 8, 102, 196. At height 36 with an edge above, they end 8 short of the
    // bar's 52.
    const float x = EDGE + static_cast<float>(at_index++) * (TAB_SIZE.x + EDGE);
    ns_ui::pin_in_parent(*tab, at::TOP_LEFT, {x, -EDGE}, TAB_SIZE);
    tab->add_component<tab_abstract>();
  }
}

// The action buttons in rows of four, then the filter and find boxes, from
// the bottom edge up.
void build_buttons(engine::game_object& io_control) {
  int at_index = 0;
  // Reads at_index by reference but leaves it alone; the code below advances it, by one after a
  // button and by two after the filter box.
  auto place = [&](engine::game_object* in_obj, float in_width) {
    const int row = at_index / BUTTONS_PER_ROW;
    const int col = at_index % BUTTONS_PER_ROW;
    const engine::vec2 at_pos{EDGE + static_cast<float>(col) * (BUTTON_SIZE.x + EDGE),
                              BUTTON_AREA - EDGE - ROW_STEP * static_cast<float>(row + 1)};
    ns_ui::pin_in_parent(*in_obj, at::BOTTOM_LEFT, at_pos, {in_width, BUTTON_SIZE.y});
    return in_obj;
  };
  for (const control::button_row& row : control::buttons()) {
    engine::game_object* btn = place(ns_popup::build_label_button(io_control, std::string(row.name).c_str()), BUTTON_SIZE.x);
    btn->find_child("txt")->get_component<engine::text>()->set_text(row.caption);
    ++at_index;
  }
  // Rounds up to the start of a row so the filter box begins at the left: 9 becomes 12, while 12
  // stays 12.
  at_index = (at_index + BUTTONS_PER_ROW - 1) / BUTTONS_PER_ROW * BUTTONS_PER_ROW;
  // Two buttons and the gap between them, 228, so the find box at column 2 (x 244) clears the
  // filter box, which ends at 236.
  const float half = 2 * BUTTON_SIZE.x + EDGE;
  dropdown_in(*place(ns_popup::build_label_button(io_control, std::string(control::FILTER).c_str()), half));
  at_index += BUTTONS_PER_ROW / 2;
  layout::field_in(*place(ns_popup::build_input_box(io_control, std::string(control::FIND).c_str()), half));
}

}  // namespace

engine::game_object* build_panel(engine::game_object& io_control) {
  build_tab_bar(io_control);
  build_normal_tab(io_control);
  build_enemy_tab(*tab_part(io_control, "enemy"));
  build_reward_tab(*tab_part(io_control, "reward"));
  build_guild_tab(*tab_part(io_control, "guild"));
  build_story_tab(io_control);
  // Over the tabs' area only: the buttons (add, load, reset...) stay usable
  // while nothing is selected.
  engine::game_object* block = engine::create_object("img_block", &io_control);
  engine::rect_transform* rt = ns_ui::stretch_over_parent(*block);
  // Cuts 260 off the height. Centred, that would take 130 from each end; the shift up by 78 below
  // makes it 208 at the bottom and 52 at the top.
  rt->set_size_delta({0.0f, -(BUTTON_AREA + TAB_BAR)});
  rt->set_anchored_position({0.0f, (BUTTON_AREA - TAB_BAR) / 2.0f});
  block->add_component<engine::image>()->set_color(engine::color{0.0f, 0.0f, 0.0f, 0.5f});
  build_buttons(io_control);
  return block;
}

}  // namespace ns_map_tool::control
