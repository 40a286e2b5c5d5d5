/*
 * Keeps one pixel offset for the list and pins the active rows from it. Wheel input changes the
 * offset in update; late_update then calls place, so rows switched on, off or remade in between
 * are laid out with it. Both paths hold the offset between 0 and max_offset.
 */
#include "tools/op_tool/row_scroll.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_rect_transform.h"
#include "tools/op_tool/op_tool_widgets.h"
#include "ui/ui_place.h"

namespace ns_op_tool::widgets {
namespace {

int active_rows(const engine::game_object& in_list) {
  int count = 0;
  for (const engine::game_object* row : in_list.children())
    if (row->active_self()) ++count;
  return count;
}

}  // namespace

void row_scroll::scroll_by(float in_rows) { offset_ = std::clamp(offset_ + in_rows * ROW_STEP, 0.0f, max_offset()); }

int row_scroll::place() {
  // Clamped again because the active rows or the list's height may have changed since the last
  // scroll.
  offset_ = std::clamp(offset_, 0.0f, max_offset());
  int at = 0;
  for (engine::game_object* row : owner()->children()) {
    if (!row->active_self()) continue;
    const engine::rect_transform* rt = row->get_component<engine::rect_transform>();
    const engine::vec2 size = rt ? rt->size_delta() : engine::vec2{0.0f, ROW_HEIGHT};
    // Inactive rows take no slot, since at counts only active ones. With an offset of 2 * ROW_STEP
    // the row at 2 stands at y 0, the list's top, and the row at 0 two steps above it.
    ns_ui::pin_in_parent(*row, ns_ui::at::TOP_LEFT, {0.0f, offset_ - ROW_STEP * static_cast<float>(at)}, size);
    ++at;
  }
  return at;
}

void row_scroll::update() {
  const float wheel = engine::input::wheel();
  // The wheel turned away from the player shows earlier rows.
  if (wheel != 0.0f && is_pointer_over()) scroll_by(-wheel);
}

float row_scroll::max_offset() const {
  const engine::rect_transform* rt = owner()->get_component<engine::rect_transform>();
  const float view = rt ? rt->size().y : 0.0f;
  return std::max(0.0f, ROW_STEP * static_cast<float>(active_rows(*owner())) - view);
}

bool row_scroll::is_pointer_over() const {
  const engine::rect_transform* rt = owner()->get_component<engine::rect_transform>();
  if (!rt) return false;
  const auto corners = rt->world_corners();
  const engine::vec2 at = engine::input::pointer_position();
  return at.x >= corners[0].x && at.x <= corners[2].x && at.y >= corners[0].y && at.y <= corners[2].y;
}

}  // namespace ns_op_tool::widgets
