/*
 * Builds the panels' widgets from the popup templates and positions them by fixed steps. Every
 * column builder creates its child and passes it to place(), which pins it at the running x and
 * moves x on, so the order of calls is the order on screen. Tab bars and list rows work out their
 * positions on their own. Names given here are the ones on_click() later looks up.
 */
#include "tools/op_tool/op_tool_widgets.h"

#include <string>

#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "tools/map_tool/panel_layout.h"
#include "engine/ui_rect_transform.h"
#include "tools/map_tool/panel_widgets.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_op_tool::widgets {

namespace {

constexpr engine::vec2 TAB_SIZE{120.0f, 36.0f};

}  // namespace

engine::game_object* column::place(engine::game_object* in_obj, float in_width) {
  // Offsets count down from the top, hence the minus: with the default top of 8, row 2 lies at -(8
  // + 80) = -88. A child 180 wide at x 8 puts the next one at 196.
  ns_ui::pin_in_parent(*in_obj, ns_ui::at::TOP_LEFT, {x, -top - ROW_STEP * static_cast<float>(row)},
                       {in_width, ROW_HEIGHT});
  x += in_width + EDGE;
  return in_obj;
}

void column::next_row() {
  // Nothing wraps by itself, so the caller ends each row. x goes back to EDGE even when the column
  // was started at another x.
  ++row;
  x = EDGE;
}

engine::text* column::text(const char* in_name, float in_width) {
  return place(ns_popup::build_text(parent, in_name), in_width)->get_component<engine::text>();
}

engine::input_field* column::field(const char* in_name, float in_width) {
  return ns_map_tool::control::layout::field_in(*place(ns_popup::build_input_box(parent, in_name), in_width));
}

engine::dropdown* column::dropdown(const char* in_name, float in_width) {
  // Built on a label button, whose "txt" child shows the chosen entry.
  engine::game_object* obj = place(ns_popup::build_label_button(parent, in_name), in_width);
  engine::dropdown* list = obj->add_component<engine::dropdown>();
  obj->add_component<ns_map_tool::control::dropdown_box>();
  return list;
}

engine::button* column::button(const char* in_name, std::string_view in_caption, float in_width) {
  engine::game_object* obj = place(ns_popup::build_label_button(parent, in_name), in_width);
  obj->find_child("txt")->get_component<engine::text>()->set_text(in_caption);
  return obj->get_component<engine::button>();
}

void place_row(engine::game_object& io_row, int in_index) {
  engine::rect_transform* rt = io_row.get_component<engine::rect_transform>();
  // A row keeps its own size and only moves. Without a rect transform it falls back to width 0 and
  // the standard height.
  const engine::vec2 size = rt ? rt->size_delta() : engine::vec2{0.0f, ROW_HEIGHT};
  // Index 3 lands at -120; rows of 34 in steps of 40 leave a gap of 6.
  ns_ui::pin_in_parent(io_row, ns_ui::at::TOP_LEFT, {0.0f, -ROW_STEP * static_cast<float>(in_index)}, size);
}

engine::game_object* area(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  ns_ui::stretch_over_parent(*obj);
  return obj;
}

engine::game_object* tab_bar(engine::game_object& in_parent, std::initializer_list<const char*> in_names,
                             float in_top) {
  engine::game_object* bar = area(in_parent, "tab");
  // Tabs start at 8, 136, 264 and so on: 120 wide with 8 between them.
  float x = EDGE;
  for (const char* name : in_names) {
    engine::game_object* tab = ns_popup::build_button(*bar, name);
    ns_ui::pin_in_parent(*tab, ns_ui::at::TOP_LEFT, {x, -in_top}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    x += TAB_SIZE.x + EDGE;
  }
  return bar;
}

bool on_click(const engine::game_object* in_owner, std::string_view in_name, std::function<void()> in_action) {
  engine::button* btn = child<engine::button>(in_owner, in_name);
  // A missing child or button drops the action and tells the caller by false.
  if (btn == nullptr) return false;
  btn->add_on_click(std::move(in_action));
  return true;
}

}  // namespace ns_op_tool::widgets
