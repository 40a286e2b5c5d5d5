#include "lobby/state_camera_move.h"

#include "engine/game_object.h"
#include "engine/tween.h"
#include "frame/game_event_mgr.h"
#include "frame/game_mgr.h"
#include "lobby/scene_lobby.h"

namespace ns_scene_lobby {

template <class O>
void state_camera_move<O>::enter(O* in_owner) {
  time_ = 0.0f;
  scroll_ = in_owner != nullptr ? in_owner->scroll() : nullptr;
  ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr) {
    set_step(COMPLETE, -1.0f);
    return;
  }
  held->set_enabled(false);
  held->reset_bound_right();
  held->reset_camera_pos_right();
  set_step(READY_LEFT, READY_LEFT_TIME);
}

template <class O>
void state_camera_move<O>::execute(O*, float) {
  // Game speed never hurries the pan.
  time_ += game_mgr::instance().time_elapsed_origin();
  update_step();
  if (current_step_ != COMPLETE) return;
  current_step_ = COMPLETE_DISPATCH;
  game_event_mgr::instance().dispatch_camera_move_complete();
}

template <class O>
void state_camera_move<O>::exit(O*) {
  ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr) return;
  engine::stop_tweens(held->camera_object());
  held->reset_camera_pos();
}

template <class O>
void state_camera_move<O>::set_step(step in_step, float in_target_time) {
  current_step_ = in_step;
  target_time_ = in_target_time;
}

template <class O>
void state_camera_move<O>::update_step() {
  if (target_time_ < 0.0f || time_ < target_time_) return;
  time_ = 0.0f;
  switch (current_step_) {
    case READY_LEFT:
      if (!move_left()) set_step(COMPLETE, -1.0f);
      break;
    case MOVE_LEFT: set_step(COMPLETE, -1.0f); break;
    default: break;
  }
}

template <class O>
bool state_camera_move<O>::move_left() {
  const ns_scroll::scroll* held = scroll_.get();
  if (held == nullptr || !held->pan_camera(held->move_left(), MOVE_LEFT_TIME)) return false;
  set_step(MOVE_LEFT, MOVE_LEFT_TIME);
  return true;
}

template class state_camera_move<scene_lobby>;

}  // namespace ns_scene_lobby
