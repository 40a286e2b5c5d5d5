/*
 * Keeps a playing flag beside the library's tweens, so that on_enable followed by start plays one
 * animation, not two.
 */
#include "ui/library_tween.h"

#include <utility>

bool library_tween::start_tween() {
  if (is_playing_) return false;
  engine::tween_params p;
  p.duration = duration_;
  p.loop = loop_type_;
  p.ease = ease_type_;
  play(std::move(p));
  is_playing_ = true;
  return true;
}

bool library_tween::stop_tween() {
  if (!is_playing_) return false;
  is_playing_ = false;
  engine::stop_tweens(owner());
  return true;
}
