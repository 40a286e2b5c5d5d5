#pragma once
// The definitions of the templates of state_bridge.h, for the files that instantiate
// them for a scene.
#include "battle/stage_battle/state_bridge.h"

#include "battle/stage_battle/stage_battle_sides.h"

namespace ns_scene_game {

template <class S>
void state_bridge<S>::enter(S* in_scene) {
  if (in_scene == nullptr) return;
  total_time_ = 0.0f;
  if (next_state_ == S::state_numbers::NONE || time_ <= 0.0f) in_scene->change_state(next_state_, -1);
}

template <class S>
void state_bridge<S>::execute(S* in_scene, float in_time_elapsed) {
  if (in_scene == nullptr) return;
  total_time_ += use_origin_time_ ? sides::unscaled_time() : in_time_elapsed;
  if (total_time_ >= time_) in_scene->change_state(next_state_, -1);
}

template <class S>
void state_bridge<S>::exit(S*) {
  time_ = 0.0f;
  next_state_ = S::state_numbers::NONE;
}


}  // namespace ns_scene_game
