/*
 * Assembles the operator scene in code as a tree of objects. build_scene_op_tool registers the row
 * templates, makes root and canvas, and hands the control area to build_user, build_coupon and
 * build_guild, which each add a container with an inner tab bar and its panels. Panels lay out
 * their controls with a column, and some end in a list_area whose rows come from the templates. A
 * container's component goes on after its panels, which tab_frame finds by child name.
 */
#include "tools/op_tool/scene_op_tool.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "tools/op_tool/containers.h"
#include "tools/op_tool/controller.h"
#include "tools/op_tool/coupon_generate.h"
#include "tools/op_tool/coupon_reward.h"
#include "tools/op_tool/coupon_type.h"
#include "tools/op_tool/guild_basic_info.h"
#include "tools/op_tool/guild_grade_move.h"
#include "tools/op_tool/op_tool_widgets.h"
#include "tools/op_tool/row_scroll.h"
#include "ui/ui_place.h"

namespace ns_op_tool {

namespace {

using widgets::column;

// The top tab bar, the inner tab bar below it, then the panels' content.
constexpr float TOP_BAR = widgets::EDGE;
constexpr float INNER_BAR = 52.0f;
// Leaves 48 pixels below INNER_BAR for the inner tabs; panels cover their whole container, so
// columns and lists have to start from here to clear both bars.
constexpr float CONTENT_TOP = 100.0f;
constexpr float SMALL = 90.0f;
constexpr float WIDE = 420.0f;

// A list under the panel's controls down to the panel's bottom, rows from
// its top; the wheel scrolls a longer list, and the list cuts what lies past it.
template <class List>
void list_area(engine::game_object& in_panel, float in_top) {
  engine::game_object* obj = widgets::area(in_panel, "list");
  engine::rect_transform* rt = obj->get_component<engine::rect_transform>();
  // The area is stretched over the panel, so this size is a difference from the panel's. With
  // in_top 140 the height shrinks by 140, 70 at each end, and the shift of 70 down puts the top
  // edge 140 below the panel's top and the bottom edge back on the panel's bottom. EDGE works the
  // same way across and leaves its gap on the left only.
  rt->set_size_delta({-widgets::EDGE, -in_top});
  rt->set_anchored_position({widgets::EDGE / 2.0f, -in_top / 2.0f});
  obj->add_component<engine::rect_mask>();
  // Has to sit on the list object itself: row_scroll moves its owner's children and measures its
  // owner's rectangle.
  obj->add_component<widgets::row_scroll>();
  obj->add_component<List>();
}

void build_coupon_type_row(engine::game_object& in_root) {
  // row_scroll::place pins a row with this size delta, so the width and height given here are the
  // ones it keeps in the list.
  in_root.add_component<engine::rect_transform>()->set_size_delta({1000.0f, widgets::ROW_HEIGHT});
  column c{in_root, 0.0f, 0.0f};
  c.field("input_name");
  c.dropdown("list_use_type");
  c.field("input_date");
  c.button("btn_update", "save", SMALL);
  c.button("btn_remove", "remove", SMALL);
  in_root.add_component<coupon::coupon_type::item>();
}

void build_coupon_reward_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({1200.0f, widgets::ROW_HEIGHT});
  column c{in_root, 0.0f, 0.0f};
  c.dropdown("list_reward_type");
  c.field("input_reward_index", SMALL);
  c.text("txt_reward", 300.0f);
  c.field("input_reward_value", SMALL);
  c.button("btn_update", "save", SMALL);
  c.button("btn_remove", "remove", SMALL);
  in_root.add_component<coupon::reward::item>();
}

void build_grade_move_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({1200.0f, widgets::ROW_HEIGHT});
  column c{in_root, 0.0f, 0.0f};
  c.text("txt_name", 240.0f);
  // Name, five figures and grade take 240 + 6 * 90 = 780 of the 1200 pixels, before any gaps.
  for (const char* name : {"txt_win", "txt_lose", "txt_attack", "txt_score", "txt_rank"}) c.text(name, SMALL);
  c.field("input_grade", SMALL);
  in_root.add_component<guild::grade_move::item>();
}

// tab_frame looks panels up by child name and registers nothing for one it does not find, so a
// name changed here must change in the tab rows too.
engine::game_object* panel(engine::game_object& in_container, const char* in_name) {
  return widgets::area(in_container, in_name);
}

void build_user(engine::game_object& in_control) {
  engine::game_object* container = widgets::area(in_control, "user");
  widgets::tab_bar(*container, {"item_basic", "item_goods"}, INNER_BAR);
  panel(*container, "basic")->add_component<user::basic::part_basic>();
  panel(*container, "goods")->add_component<user::goods::part_goods>();
  // Goes on last, when the tab bar and both panels already stand under the container.
  container->add_component<user::user>();
}

void build_coupon_type(engine::game_object& in_coupon) {
  engine::game_object* p = panel(in_coupon, "coupon_type");
  column c{*p, CONTENT_TOP};
  c.button("btn_refresh", "reload", SMALL);
  c.button("btn_add", "add", SMALL);
  // One ROW_STEP below the buttons' line, so the list starts under them: 100 + 40 = 140 pixels
  // from the panel's top.
  list_area<coupon::coupon_type::list>(*p, CONTENT_TOP + widgets::ROW_STEP);
  p->add_component<coupon::coupon_type::part_coupon_type>();
}

void build_reward(engine::game_object& in_coupon) {
  engine::game_object* p = panel(in_coupon, "reward");
  column c{*p, CONTENT_TOP};
  c.dropdown("list_coupon_type");
  c.button("btn_refresh", "reload", SMALL);
  c.button("btn_add", "add", SMALL);
  list_area<coupon::reward::list>(*p, CONTENT_TOP + widgets::ROW_STEP);
  p->add_component<coupon::reward::part_reward>();
}

void build_generate(engine::game_object& in_coupon) {
  engine::game_object* p = panel(in_coupon, "generate");
  column c{*p, CONTENT_TOP};
  c.dropdown("list_coupon_type_info");
  c.field("input_count", SMALL);
  c.button("btn_generate", "generate", SMALL);
  c.button("btn_reset", "reset", SMALL);
  c.next_row();
  c.field("input_coupon", WIDE);
  p->add_component<coupon::part_generate>();
}

void build_coupon(engine::game_object& in_control) {
  engine::game_object* container = widgets::area(in_control, "coupon");
  widgets::tab_bar(*container, {"item_coupon_type", "item_reward", "item_generate", "item_use_info"}, INNER_BAR);
  build_coupon_type(*container);
  build_reward(*container);
  build_generate(*container);
  panel(*container, "use_info")->add_component<coupon::part_use_info>();
  container->add_component<coupon::coupon>();
}

void build_basic_info(engine::game_object& in_guild) {
  engine::game_object* p = panel(in_guild, "basic_info");
  column c{*p, CONTENT_TOP};
  for (const char* name : {"input_state", "input_version", "input_season", "input_end_time"}) c.field(name);
  c.button("btn_reset", "reset", SMALL);
  p->add_component<guild::basic_info::part_basic_info>();
}

// Wraps a dropdown in an object of its own that takes one place in the column. Both selectors can
// then name their dropdown "list" without clashing, and each Selector component sits right above
// its own. The column comes by reference, so the caller's next control follows on from this one.
template <class Selector>
void selector(column& io_column, const char* in_name) {
  engine::game_object* obj = io_column.place(engine::create_object(in_name, &io_column.parent));
  column inner{*obj, 0.0f, 0.0f};
  inner.dropdown("list");
  obj->add_component<Selector>();
}

void build_grade_move(engine::game_object& in_guild) {
  engine::game_object* p = panel(in_guild, "grade_move");
  column c{*p, CONTENT_TOP};
  selector<guild::grade_move::obj_grade>(c, "obj_grade");
  selector<guild::grade_move::obj_team>(c, "obj_team");
  c.button("btn_load", "load", SMALL);
  c.button("btn_apply", "apply", SMALL);
  c.button("btn_reset", "reset", SMALL);
  list_area<guild::grade_move::list>(*p, CONTENT_TOP + widgets::ROW_STEP);
  p->add_component<guild::grade_move::part_grade_move>();
}

void build_guild(engine::game_object& in_control) {
  engine::game_object* container = widgets::area(in_control, "guild");
  widgets::tab_bar(*container, {"item_basic_info", "item_grade_move"}, INNER_BAR);
  build_basic_info(*container);
  build_grade_move(*container);
  container->add_component<guild::guild>();
}

}  // namespace

void register_op_tool_templates() {
  const auto add = [](std::string_view in_path, engine::template_builder in_builder) {
    // Building the scene again keeps the template already under the path instead of registering it
    // twice.
    if (!engine::has_template(in_path)) engine::register_template(in_path, std::move(in_builder));
  };
  add(coupon::coupon_type::list::PREFAB_ITEM, build_coupon_type_row);
  add(coupon::reward::list::PREFAB_ITEM, build_coupon_reward_row);
  add(guild::grade_move::list::PREFAB_ITEM, build_grade_move_row);
}

engine::game_object* build_scene_op_tool(bool in_with_event_system) {
  // Comes first, so that the templates exist before any list component is added that could ask for
  // a row.
  register_op_tool_templates();
  engine::game_object* root = engine::create_object(std::string(SCENE_NAME));
  if (in_with_event_system) engine::create_object("event_system", root)->add_component<engine::event_system>();
  engine::game_object* canvas = engine::create_object("canvas", root);
  canvas->add_component<engine::rect_transform>();
  // Fitted now: the tool's parts are pinned in the screen's rectangle.
  canvas->add_component<engine::canvas>()->fit_to_screen();
  canvas->add_component<engine::graphic_raycaster>();

  engine::game_object* control_obj = widgets::area(*canvas, "control");
  widgets::tab_bar(*control_obj, {"item_user", "item_coupon", "item_guild"}, TOP_BAR);
  build_user(*control_obj);
  build_coupon(*control_obj);
  build_guild(*control_obj);
  control_obj->add_component<control>();
  root->add_component<controller>();
  // The root is the canvas's parent, so a caller that needs the whole scene goes up one level.
  return canvas;
}

}  // namespace ns_op_tool
