/*
 * Turns hub events into jumps or slides of a panel between its shown and hidden places. awake
 * starts a routine that reads the shown place at the end of the first frame and only then
 * subscribes, so earlier events have no effect. Showing and hiding stop a running move first,
 * because the base refuses a new one while playing.
 */
#include "ui/tween_move2.h"

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"

void tween_move2::awake() { first_frame_ = start_routine(read_default_pos_later()); }

engine::routine tween_move2::read_default_pos_later() {
  // Layouts place the panel during its first frame.
  co_await engine::end_of_frame();
  set_default_pos(false);
  add_event();
}

bool tween_move2::add_event() {
  if (!tween_move_abstract::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_move_tween_start, this, &tween_move2::onTweenStart);
  listen(hub.event_tween_default_pos_refresh, this, &tween_move2::onDefaultPosRefresh);
  return true;
}

bool tween_move2::remove_event() { return tween_move_abstract::remove_event(); }

void tween_move2::onTweenStart(bool in_is_show, bool in_is_direct) {
  if (!is_active_and_enabled()) return;
  if (in_is_show)
    show_tween(in_is_direct);
  else
    hide_tween(in_is_direct);
}

bool tween_move2::show_tween(bool in_is_direct) {
  stop_tween();
  return in_is_direct ? set_pos(default_pos_) : start_tween(target_pos_, default_pos_);
}

bool tween_move2::hide_tween(bool in_is_direct) {
  stop_tween();
  return in_is_direct ? set_pos(target_pos_) : start_tween(default_pos_, target_pos_);
}

bool tween_move2::set_pos(engine::vec2 in_pos) {
  auto* rect = get_component<engine::rect_transform>();
  if (!rect) return false;
  rect->set_anchored_position(in_pos);
  current_pos_ = in_pos;
  return true;
}

bool tween_move2::start_tween(engine::vec2 in_src_pos, engine::vec2 in_dest_pos) {
  if (in_dest_pos == current_pos_) return false;
  auto* rect = get_component<engine::rect_transform>();
  if (!rect) return false;
  // The library moves in world space: learn where the destination lies.
  rect->set_anchored_position(in_dest_pos);
  const engine::vec3 world_dest = owner()->position();
  // Puts the panel back at its source before the library takes over; otherwise the slide would
  // begin where it should end.
  rect->set_anchored_position(in_src_pos);
  // Names the destination from the moment the slide begins, not from its arrival.
  current_pos_ = in_dest_pos;
  return start_tween_internal(engine::tween_loop::none, world_dest);
}

bool tween_move2::set_default_pos(bool in_is_x_only) {
  const auto* rect = get_component<engine::rect_transform>();
  if (!rect) return false;
  const engine::vec2 now = rect->anchored_position();
  default_pos_.x = now.x;
  if (!in_is_x_only) default_pos_.y = now.y;
  return true;
}

void tween_move2::onDefaultPosRefresh() {
  // A running slide heads for a world position worked out before the change, so it is stopped
  // before x is read.
  stop_tween();
  set_default_pos(true);
}
