/*
 * Moves a target object while the pointer lies outside an inner screen rectangle. awake builds
 * that rectangle from the border offsets, and each update asks is_allowed and then step.
 * is_moving_ remembers the last outcome, so the manual start and end events alternate instead of
 * repeating each frame.
 */
#include "ui/scroll_border.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_screen.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/conf.h"
#include "ui/ui_input_links.h"

namespace ns_scroll {

void scroll_border::awake() {
  border_offset_h_ = std::fabs(border_offset_h_);
  border_offset_v_ = std::fabs(border_offset_v_);
  const engine::vec2 screen = engine::screen_size();
  // Screen y grows upward, so top is the larger value. On a 1600 x 1000 screen the default offsets
  // give left 150, right 1450, top 900 and bottom 100.
  rect_ = ns_rect::rect(border_offset_h_, screen.x - border_offset_h_, screen.y - border_offset_v_, border_offset_v_);
}

bool scroll_border::is_mouse_pressed() const {
  return engine::input::key(engine::key_code::mouse0) || engine::input::key(engine::key_code::mouse1);
}

// The edge itself belongs to the inside: with a left edge of 150, x 149 is LEFT and 150 is NONE.
scroll_border::STATE_HORIZONTAL::value scroll_border::find_horizontal(float in_x) const {
  if (in_x < rect_.left()) return STATE_HORIZONTAL::LEFT;
  if (in_x > rect_.right()) return STATE_HORIZONTAL::RIGHT;
  return STATE_HORIZONTAL::NONE;
}

scroll_border::STATE_VERTICAL::value scroll_border::find_vertical(float in_y) const {
  if (in_y > rect_.top()) return STATE_VERTICAL::TOP;
  if (in_y < rect_.bottom()) return STATE_VERTICAL::BTM;
  return STATE_VERTICAL::NONE;
}

bool scroll_border::is_allowed() const {
  const auto& popup = ns_ui::input_links::instance().is_popup_show_anything;
  return target_transform_ && !conf::is_mobile && game_info_mgr::instance().is_scroll_enable() &&
         !is_mouse_pressed() && !(popup && popup()) && !ns_ui::is_tutorial_playing();
}

// Relies on is_allowed having found the target, which is used here without another check.
bool scroll_border::step() {
  const engine::vec2 pointer = engine::input::pointer_position();
  float dx = 0.0f;
  float dy = 0.0f;
  if (is_enable_horizontal_) {
    const auto h = find_horizontal(pointer.x);
    if (h == STATE_HORIZONTAL::RIGHT) dx = move_offset_;
    if (h == STATE_HORIZONTAL::LEFT) dx = -move_offset_;
    if (is_invert_horizontal_) dx = -dx;
  }
  if (is_enable_vertical_) {
    const auto v = find_vertical(pointer.y);
    if (v == STATE_VERTICAL::TOP) dy = move_offset_;
    if (v == STATE_VERTICAL::BTM) dy = -move_offset_;
    if (is_invert_vertical_) dy = -dy;
  }
  // Inverting a resting axis gives minus zero, which still compares equal to zero and counts as no
  // move.
  if (dx == 0.0f && dy == 0.0f) return false;
  engine::game_object* target = target_transform_.get();
  engine::vec3 local = target->local_position();
  local.x += dx;
  local.y += dy;
  target->set_local_position(local);
  return true;
}

void scroll_border::update() {
  if (is_allowed() && step()) {
    game_event_mgr::instance().dispatch_scroll_refresh();
    if (!is_moving_) {
      is_moving_ = true;
      battle_mgr::instance().dispatch_scroll_manual_start();
    }
    return;
  }
  // Also reached when movement is no longer allowed, so a popup or a pressed button in the middle
  // of a move still raises the end event.
  if (is_moving_) {
    is_moving_ = false;
    battle_mgr::instance().dispatch_scroll_manual_end();
  }
}

}  // namespace ns_scroll
