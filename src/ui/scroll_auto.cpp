/*
 * Steps the camera object toward the x that the scroll link reports, then raises the refresh event
 * so that a listener can clamp it. Each update passes can_follow, asks for the unit and lets
 * find_dir choose the side. is_moving_ carries the outcome into the next frame, where it picks the
 * margin.
 */
#include "ui/scroll_auto.h"

#include <cmath>

#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "ui/scroll_links.h"
#include "ui/ui_input_links.h"

namespace ns_scroll {

void scroll_auto::awake() {
  // The direction alone decides the sign of a step, so the speed must not be negative.
  vel_ = std::fabs(vel_);
  add_event();
}

bool scroll_auto::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  battle_mgr& battle = battle_mgr::instance();
  listen(battle.event_scroll_manual_start, this, &scroll_auto::onScrollManualStart);
  listen(battle.event_scroll_manual_end, this, &scroll_auto::onScrollManualEnd);
  return true;
}

// The wider standing margin keeps the camera from starting and stopping around one distance.
// Standing at 0, a unit at 1.2 gives NONE and one at 1.31 gives RIGHT; once moving, it goes on
// until the gap is 1.0.
scroll_auto::DIR::value scroll_auto::find_dir(float in_target_x, float in_unit_x) const {
  const float margin = is_moving_ ? MARGIN_MOVING : MARGIN_STANDING;
  if (in_target_x < in_unit_x - margin) return DIR::RIGHT;
  if (in_target_x > in_unit_x + margin) return DIR::LEFT;
  return DIR::NONE;
}

bool scroll_auto::can_follow() const {
  const game_info_mgr& info = game_info_mgr::instance();
  return target_transform_ && is_enable_ && info.is_camera_control_auto() && info.is_game_ing() &&
         !info.is_pause() && !ns_ui::is_tutorial_playing();
}

void scroll_auto::update() {
  if (!can_follow()) return;
  float unit_x = 0.0f;
  const auto& find_unit = scroll_links::instance().auto_scroll_target_x;
  if (!find_unit || !find_unit(unit_x)) {
    is_moving_ = false;
    return;
  }
  engine::game_object* target = target_transform_.get();
  const DIR::value dir = find_dir(target->position().x, unit_x);
  if (dir == DIR::NONE) {
    is_moving_ = false;
    return;
  }
  is_moving_ = true;
  const float step = vel_ * game_mgr::instance().time_elapsed();
  engine::vec3 local = target->local_position();
  local.x += dir == DIR::RIGHT ? step : -step;
  target->set_local_position(local);
  // Raised after the move, because listeners correct the position they find.
  game_event_mgr::instance().dispatch_scroll_refresh();
}

}  // namespace ns_scroll
