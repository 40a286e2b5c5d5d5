/*
 * Moves one element sideways as the screen turns: waking and the manager's refresh event both end
 * in apply, which looks the orientation up in a small table, scales the manager's inset by the
 * sign found and writes the x. An orientation without a row leaves the element where it stands.
 */
#include "ui/position_resizer.h"

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "ui/safe_area_mgr.h"
#include "ui/tween_move2.h"

namespace lib_safe_area {
namespace {

// The inset's sign per orientation and edge (LEFT, RIGHT); 0: no shift.
struct shift_row {
  engine::screen_orientation orientation;
  float sign[2];
};
constexpr shift_row k_shifts[] = {
    {engine::screen_orientation::landscape_left, {1.0f, 0.0f}},
    {engine::screen_orientation::landscape_right, {0.0f, -1.0f}},
};

}  // namespace

void position_resizer::awake() {
  add_event();
  // Recorded before the first refresh, because set_pos counts from this x; repeated shifts
  // therefore replace each other instead of adding up.
  if (const auto* rt = get_component<engine::rect_transform>()) default_x_ = rt->anchored_position().x;
  refresh();
}

bool position_resizer::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(safe_area_mgr::instance().event_refresh, this, &position_resizer::onRefresh);
  return true;
}

bool position_resizer::refresh() { return apply(engine::services().orientation()); }

bool position_resizer::set_pos(float in_shift) {
  engine::rect_transform* rt = get_component<engine::rect_transform>();
  if (!rt) return false;
  rt->set_anchored_position({default_x_ + in_shift, rt->anchored_position().y});
  return true;
}

void position_resizer::onRefresh(engine::screen_orientation in_orientation) {
  // A tween left running would go on moving the element after the shift.
  if (tween_move2* mover = get_component<tween_move2>()) mover->stop_tween();
  apply(in_orientation);
}

bool position_resizer::find_shift(engine::screen_orientation in_orientation, float& out_shift) const {
  for (const shift_row& row : k_shifts)
    if (row.orientation == in_orientation) {
      // With an inset of 44, a LEFT element gets 44 in landscape left and 0 in landscape right,
      // which puts it back at its default x.
      out_shift = row.sign[dir_] * safe_area_mgr::instance().offset_x();
      return true;
    }
  return false;
}

bool position_resizer::apply(engine::screen_orientation in_orientation) {
  float shift = 0.0f;
  if (!find_shift(in_orientation, shift)) return false;
  return set_pos(shift);
}

}  // namespace lib_safe_area
