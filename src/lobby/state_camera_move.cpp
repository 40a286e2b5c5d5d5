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
  engine::stop_tweens(camera_object());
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
engine::game_object* state_camera_move<O>::camera_object() const {
  const ns_scroll::scroll* held = scroll_.get();
  engine::camera* camera = held != nullptr ? held->target_camera() : nullptr;
  return camera != nullptr ? camera->owner() : nullptr;
}

template <class O>
bool state_camera_move<O>::move_left() {
  engine::game_object* camera = camera_object();
  if (camera == nullptr) return false;
  engine::stop_tweens(camera);
  const engine::vec3 at = camera->position();
  engine::tween_params params;
  params.duration = MOVE_LEFT_TIME;
  params.ease = engine::tween_ease::out_quad;
  engine::tween_move(camera, {scroll_->move_left(), at.y, at.z}, params);
  set_step(MOVE_LEFT, MOVE_LEFT_TIME);
  return true;
}

template class state_camera_move<scene_lobby>;

}  // namespace ns_scene_lobby
