/*
 * Builds and places widgets for popups: pictures, a check box, lines of text, a centred row and a
 * grid of stat rows. The functions keep no state of their own. The caller holds the vector of stat
 * rows, which add_stat_row extends and clear_rows empties, and its length decides which grid cell
 * comes next.
 */
#include "item_screens/equipment/action_popup_parts.h"

#include "abilities/stat_item.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "ui/check_box.h"
#include "ui/pic_items.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment::action {

void set_shown(engine::component* in_widget, bool in_is_shown) {
  if (in_widget) in_widget->owner()->set_active(in_is_shown);
}

ns_pic::pic_equipment* build_picture(engine::game_object& in_parent, const char* in_name, engine::vec2 in_size) {
  engine::game_object* pic = ns_hero_ui::node(in_parent, in_name, in_size);
  // The picture fills its node at whatever size the node is pinned.
  return ns_pic::build_pic_equipment(*pic);
}

ns_pic::pic_equipment* build_pic(engine::game_object& in_parent, const char* in_name) {
  ns_pic::pic_equipment* out = build_picture(in_parent, in_name, {100.0f, 100.0f});
  out->owner()->add_component<engine::button>();
  return out;
}

check_box* build_check_box(engine::game_object& in_parent, const char* in_name, const char* in_key, engine::vec2 in_anchor,
                           engine::vec2 in_offset, engine::vec2 in_size) {
  // Placed before its tick box is made: a part pinned to an edge keeps its point when its parent is resized later.
  engine::game_object* obj = ns_popup::build_captioned_button(in_parent, in_name, in_key);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  return make_tick_box(*obj);
}

void place_panel_lines(engine::game_object& in_root, std::initializer_list<panel_line> in_lines) {
  constexpr float EDGE = 20.0f;
  constexpr float CLOSE_ROOM = 200.0f;
  const engine::vec2 panel = ns_popup::PANEL_SIZE;
  bool first = true;
  for (const panel_line& line : in_lines) {
    engine::game_object* label = ns_popup::build_text(in_root, line.name);
    label->get_component<engine::text>()->set_best_fit(true);
    // The line is centred, so the room left for the close button comes off both sides. On a panel
    // 800 wide the first line is 800 - 40 - 200 = 560 wide and starts at 120; later lines are 760
    // wide and start at 20.
    const float room = panel.x - 2.0f * EDGE - (first ? CLOSE_ROOM : 0.0f);
    ns_popup::place_on_panel(*label, (panel.x - room) / 2.0f, line.top, {room, line.height});
    ns_ui::make_decoration(*label);
    first = false;
  }
}

void lay_in_row(const std::vector<engine::game_object*>& in_objs, float in_pitch) {
  // The size is unsigned, so an empty list must not reach the subtraction. Three objects at pitch
  // 100 stand at -100, 0 and 100; four stand at -150, -50, 50 and 150.
  const float first = -0.5f * in_pitch * static_cast<float>(in_objs.size() > 0 ? in_objs.size() - 1 : 0);
  float x = first;
  for (engine::game_object* obj : in_objs) {
    if (auto* rect = obj ? obj->get_component<engine::rect_transform>() : nullptr)
      ns_ui::pin_in_parent(*obj, ns_ui::at::MIDDLE, {x, 0.0f}, rect->size_delta());
    // x moves on even for a null object or one without a rect_transform, which leaves a gap and
    // keeps the others in their places.
    x += in_pitch;
  }
}

void clear_rows(std::vector<engine::ref<engine::game_object>>& io_rows) {
  for (const engine::ref<engine::game_object>& obj : io_rows)
    if (obj) engine::destroy(obj.get());
  // The refs must go along with the objects, because add_stat_row counts them to find the next
  // cell.
  io_rows.clear();
}

ns_stat::stat_item_diff* add_stat_row(engine::game_object& io_parent, std::string_view in_template,
                                      std::vector<engine::ref<engine::game_object>>& io_rows, int in_columns,
                                      engine::vec2 in_cell) {
  engine::game_object* obj = engine::instantiate(in_template, &io_parent);
  auto* row = obj ? obj->get_component<ns_stat::stat_item_diff>() : nullptr;
  if (!row) {
    // An instance without the wanted component is destroyed, so no stray object stays under the
    // parent.
    if (obj) engine::destroy(obj);
    return nullptr;
  }
  // Rows fill the parent from its top left corner, column by column. The
  // row keeps its pivot at its centre: its parts stand about that point.
  if (auto* rt = obj->get_component<engine::rect_transform>()) {
    const int i = static_cast<int>(io_rows.size());
    const engine::vec2 size = rt->size();
    rt->set_anchor_min(ns_ui::at::TOP_LEFT);
    rt->set_anchor_max(ns_ui::at::TOP_LEFT);
    rt->set_anchored_position({static_cast<float>(i % in_columns) * in_cell.x + size.x / 2.0f,
                               -static_cast<float>(i / in_columns) * in_cell.y - size.y / 2.0f});
  }
  io_rows.emplace_back(obj);
  return row;
}

}  // namespace ns_equipment::action
