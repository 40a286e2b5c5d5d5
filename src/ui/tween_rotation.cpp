#include "ui/tween_rotation.h"

#include <utility>

#include "engine/game_object.h"

bool tween_rotation::start_tween() {
  if (is_playing_) return false;
  is_playing_ = true;
  engine::tween_params p;
  p.duration = duration_;
  p.loop = loop_type_;
  p.ease = ease_type_;
  engine::tween_rotate(owner(), value_, std::move(p));
  return true;
}

bool tween_rotation::stop_tween() {
  if (!is_playing_) return false;
  is_playing_ = false;
  engine::stop_tweens(owner());
  return true;
}
