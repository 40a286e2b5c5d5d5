/*
 * Plays a flip as two chained scale tweens: tween_start flattens the owner, and its completion
 * calls tween_back, which widens it again.
 */
#include "hero_screens/ingame/contents.h"

#include "engine/game_object.h"
#include "engine/tween.h"

namespace ns_hero_ui::ingame {

bool contents::tween_start() {
  if (is_playing_) return false;
  // Stays true across both halves, until the second completes or a tween cannot start.
  is_playing_ = true;
  engine::tween_params params;
  params.duration = TWEEN_TIME;
  params.listener = this;
  params.on_complete = [this] { tween_back(); };
  // Without the tween library (no app) no flip can end, so none starts.
  if (engine::tween_scale(owner(), {0.0f, 1.0f, 1.0f}, std::move(params)) <= 0) is_playing_ = false;
  return is_playing_;
}

void contents::tween_back() {
  engine::tween_params params;
  params.duration = TWEEN_TIME;
  params.listener = this;
  params.on_complete = [this] { is_playing_ = false; };
  // Cleared here too, or each later tween_start would be refused.
  if (engine::tween_scale(owner(), {1.0f, 1.0f, 1.0f}, std::move(params)) <= 0) is_playing_ = false;
}

}  // namespace ns_hero_ui::ingame
