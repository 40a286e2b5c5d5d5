#pragma once
// The tween library: animations of one property of a game object (a value
// handed to a callback, the world position, the material alpha of its
// renderer, the rotation, the local scale, a shake of the position) over a
// duration, with a loop type and an ease curve.
//
// Time base: a tween advances by the scaled frame time (the game speed;
// nothing moves while the game is paused), or with tween_params::is_unscaled
// by the unscaled frame time (a pan timed in real seconds, whatever the game
// speed). That choice is made in one place, tween_delta_time(); the UI alpha
// fades of src/ui step by the scaled time too.
//
// Frame order: tweens advance once a frame in the app's tick_phase::tweens
// (after the late updates), in the order they were made. A tween made during
// frame N (or between frames N and N+1) first advances in frame N+1, so its
// time counts from the frame it was made in, whatever the phase. A tween made
// by a callback of another tween therefore follows it without a gap.
//
// Passes: one pass takes `duration` seconds. tween_loop::none ends on the
// frame whose advance brings the pass time to or past the duration: the
// property takes its exact end value, the tween is removed (so the object no
// longer counts it), then on_complete runs. tween_loop::loop restarts each
// pass from the start value and ping_pong runs the next pass backwards; both
// run until stopped and never complete. Time left over at the end of a pass
// carries into the next, so looping tweens never drift.
//
// Lifetime: a tween ends silently when its object is destroyed. Callbacks run
// only while the listener component (when one is given) still exists. Tweens
// run whether or not their object is active. Stopping leaves the property
// where it is and calls nothing (a shake first takes its offset back).
// Main thread only.
#include <cstdint>
#include <functional>

#include "engine/color.h"
#include "engine/tween_ease.h"
#include "engine/vec.h"

namespace engine {

class component;
class game_object;

enum class tween_loop : int32_t { none, loop, ping_pong, END };

struct tween_params {
  // Seconds of one pass; 0 or less: the end value at the first advance.
  float duration = 1.0f;
  tween_loop loop = tween_loop::none;
  tween_ease ease = tween_ease::linear;
  // Seconds of tween time that pass before the first pass begins; the
  // property is not touched meanwhile. Time left over carries into the pass.
  float delay = 0.0f;
  // The component the callbacks belong to: once it is destroyed they are
  // skipped (the tween itself runs on). Null: no such check.
  component* listener = nullptr;
  // Runs once when a tween_loop::none tween ends; never for looping tweens.
  std::function<void()> on_complete;
  // Duration and delay are unscaled seconds: the game speed neither hurries nor pauses the tween.
  bool is_unscaled = false;
};

// Every start answers the tween's id (> 0), 0 when there is no app or the
// object is being destroyed, and -1 for bad arguments: a null object, a
// non-finite number, a loop or ease out of its enumeration.

// A number from in_from to in_to, handed to in_on_update (may be empty) after
// every advance, the last time with exactly in_to. in_owner is the object the
// tween belongs to (stopped with it, gone with it).
int tween_value(game_object* in_owner, float in_from, float in_to, tween_params in_params,
                std::function<void(float)> in_on_update);
// The object's world position, from where it is now to in_position.
int tween_move(game_object* in_object, vec3 in_position, tween_params in_params);
// The alpha of the material colour of the object's renderer (engine/renderer.h),
// from its alpha now to in_alpha. 0 (refused) when the object has no renderer;
// a renderer removed later makes the tween change nothing.
int tween_fade(game_object* in_object, float in_alpha, tween_params in_params);
// The material colour (all four channels) of the object's renderer, from its
// colour now to in_color. 0 (refused) when the object has no renderer.
int tween_color(game_object* in_object, color in_color, tween_params in_params);
// The world rotation, from where it is now to in_euler_degrees.z. The
// transform is 2D, so x and y have nothing to turn and are ignored. The angle
// is interpolated as given (no shortest path): 0 to 720 turns twice.
int tween_rotate(game_object* in_object, vec3 in_euler_degrees, tween_params in_params);
// The local scale, from what it is now to in_scale.
int tween_scale(game_object* in_object, vec3 in_scale, tween_params in_params);
// Shakes the world position around wherever the object is: each advance the
// previous offset is taken back and a new one drawn from the presentation
// random source, up to +-in_amount per axis, shrinking to 0 along the ease
// curve over each pass. The position carries no offset after the end.
int tween_shake(game_object* in_object, vec3 in_amount, tween_params in_params);

// The seconds tweens advance by in this frame: the scaled frame time, or
// with in_is_unscaled the unscaled one.
float tween_delta_time(bool in_is_unscaled = false) noexcept;

// Stops every tween of the object. Answers how many were running (0 for none,
// a null object or no app).
int stop_tweens(game_object* in_object);
// Stops one tween. 1 when it was running, 0 otherwise.
int stop_tween(int in_id);
// Tweens of the object that are running now.
int tween_count(const game_object* in_object);
// Tweens running now, all objects.
int tween_count();

}  // namespace engine
