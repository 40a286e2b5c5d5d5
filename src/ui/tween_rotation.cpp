/*
 * Hands the stored rotation to the engine's rotate tween for the owner.
 */
#include "ui/tween_rotation.h"

#include <utility>

#include "engine/game_object.h"

void tween_rotation::play(engine::tween_params in_params) {
  engine::tween_rotate(owner(), value_, std::move(in_params));
}
