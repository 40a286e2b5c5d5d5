/*
 * Allows one library move at a time, tracked by a flag that completion, refusal and stopping all
 * clear.
 */
#include "ui/tween_move_abstract.h"

#include <utility>

#include "engine/game_object.h"

bool tween_move_abstract::start_tween_internal(engine::tween_loop in_loop_type, engine::vec3 in_pos) {
  if (is_playing_) return false;
  // Set before the library call, so that a completion arriving during that call would not be
  // overwritten afterwards.
  is_playing_ = true;
  engine::tween_params p;
  p.duration = duration_;
  p.loop = in_loop_type;
  p.ease = ease_type_;
  p.listener = this;
  p.on_complete = [this] { onArrived(); };
  // A move the library refuses (a position not finite) would never arrive.
  if (engine::tween_move(owner(), in_pos, std::move(p)) > 0) return true;
  is_playing_ = false;
  return false;
}

bool tween_move_abstract::stop_tween() {
  if (!is_playing_) return false;
  is_playing_ = false;
  engine::stop_tweens(owner());
  return true;
}

void tween_move_abstract::onArrived() { is_playing_ = false; }

void tween_move_abstract::dispose() {
  // Unsubscribing comes first, so no event can start another move after the stop.
  ComponentCustomCallback::dispose();
  stop_tween();
}
