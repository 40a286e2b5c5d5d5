/*
 * Chains two tweens on the owner: start moves it up, and that tween's completion starts the move
 * down, which has no callback, so the motion ends there.
 */
#include "ui/move_child.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/tween.h"

namespace {
constexpr float MOVE_SECONDS = 3.0f;
constexpr float TOP_Y = 3.0f;
}  // namespace

void move_child::start() {
  engine::tween_params p;
  p.duration = MOVE_SECONDS;
  p.listener = this;
  p.on_complete = [this] { onComplete(); };
  engine::tween_move(owner(), {POS_X, TOP_Y, 0.0f}, std::move(p));
}

void move_child::onComplete() {
  engine::tween_params p;
  p.duration = MOVE_SECONDS;
  engine::tween_move(owner(), {POS_X, 0.0f, 0.0f}, std::move(p));
}
