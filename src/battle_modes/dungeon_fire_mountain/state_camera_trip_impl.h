/*
 * Runs the trip as a chain of timed steps. The enter method places the camera and sets the first
 * wait; execute then adds unscaled frame time, and update_step moves to the next step once the
 * current one's target time is reached. When the chain gets to COMPLETE, execute dispatches the
 * game start.
 */
#pragma once
// The definitions of state_camera_trip.h, for the states file.
#include "battle/stage_battle/stage_battle_sides.h"
#include "battle_modes/dungeon_fire_mountain/state_camera_trip.h"
#include "battle_modes/pattern/mode_states_impl.h"
#include "frame/game_enum.h"
#include "frame/game_event_mgr.h"

namespace ns_scene_dungeon_fire_mountain {

template <class S>
void state_camera_trip<S>::enter(S* in_scene) {
  base::enter(in_scene);
  // No scroll: the trip completes on its first frame, as in every mode.
  ns_scroll::scroll* held = base::scroll_.get();
  if (held == nullptr || base::current_step_ != base::READY_RIGHT) return;
  held->reset_camera_pos_right();
  base::set_step(base::READY_LEFT, READY_LEFT_TIME);
}

template <class S>
void state_camera_trip<S>::execute(S* in_scene, float) {
  if (in_scene == nullptr) return;
  base::time_ += ns_scene_game::sides::unscaled_time();
  update_step();
  if (base::current_step_ != base::COMPLETE) return;
  // The step leaves COMPLETE before the dispatch, so later frames do not send the game start
  // again.
  base::current_step_ = base::COMPLETE_DISPATCH;
  game_event_mgr::instance().dispatch_game_start();
}

template <class S>
bool state_camera_trip<S>::move_left() {
  const ns_scroll::scroll* held = base::scroll_.get();
  if (held == nullptr || !held->pan_camera(held->move_left(), MOVE_LEFT_TIME)) return false;
  base::set_step(base::MOVE_LEFT, MOVE_LEFT_TIME);
  return true;
}

template <class S>
void state_camera_trip<S>::update_step() {
  // A negative target time marks a step without a timer, such as COMPLETE set with -1.
  if (base::target_time_ < 0.0f || base::time_ < base::target_time_) return;
  base::time_ = 0.0f;
  switch (base::current_step_) {
    // If the pan cannot start, the step stays READY_LEFT with its clock at 0, so it is tried again
    // after another 1.5 s.
    case base::READY_LEFT: move_left(); break;
    case base::MOVE_LEFT:
      game_event_mgr::instance().dispatch_text_show(game_enum::START);
      base::set_complete();
      break;
    case base::COMPLETE_READY: base::set_step(base::COMPLETE, -1.0f); break;
    default: break;
  }
}

}  // namespace ns_scene_dungeon_fire_mountain
