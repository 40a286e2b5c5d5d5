#pragma once
// Tweens by kind (engine/tween.h): every tween carries the kind of start that
// made it, so one kind of an object (its shakes, its moves) can be stopped,
// paused and resumed apart from the others, on the object alone or on the
// object and every object under it. Main thread only.
#include <cstdint>

namespace engine {

class game_object;

enum class tween_kind : int32_t { value, move, fade, color, rotate, scale, shake };

// Stops the tweens of that kind of the object and, with in_with_children, of
// every object under it. Answers how many were running.
int stop_tweens(game_object* in_object, tween_kind in_kind, bool in_with_children);
// A paused tween keeps its place and its time until resumed; stopping and the
// object's destruction end it as usual. Both answer how many tweens changed.
int pause_tweens(game_object* in_object, tween_kind in_kind, bool in_with_children);
int resume_tweens(game_object* in_object, tween_kind in_kind, bool in_with_children);

}  // namespace engine
