#pragma once
// Frame time, as the current engine::app advanced it at the start of this
// frame. Every value is fixed for the whole frame. Without an app the values
// read as before the first frame (zero times, scale 1).
#include <cstdint>

namespace engine {

struct frame_time {
  float delta = 0.0f;           // scaled frame time: unscaled_delta * scale
  float unscaled_delta = 0.0f;  // the frame's time at normal speed, seconds
  float scale = 1.0f;           // game speed; 0 pauses scaled time
  double time = 0.0;            // scaled seconds since start
  double unscaled_time = 0.0;   // unscaled seconds since start
  double realtime = 0.0;        // unscaled seconds of the frames run, as of this frame's start
  double wall_time = 0.0;       // wall-clock seconds since start, as of this frame's start
  int64_t frame_count = 0;      // frames begun; 1 during the first frame
};

// The current frame's values.
const frame_time& current_time() noexcept;
float delta_time() noexcept;
float unscaled_delta_time() noexcept;
// The game speed set last (current_time().scale is the one this frame runs at).
float time_scale() noexcept;
// Sets the game speed; it takes effect at the next frame's time advance. Refused (0) for a negative or
// non-finite value; 1 when set; -1 without an app.
int set_time_scale(float in_scale) noexcept;
double time_since_start() noexcept;
// Seconds since start, unaffected by game speed or pause. The app advances
// it by each frame's unscaled time, so under the paced loop it is the wall
// time at the frame's start, and under the unpaced loop or a test's fixed
// step it is exactly steps * step: what the game shows and decides on it
// happens in the same frames however fast the frames run.
double realtime_since_startup() noexcept;
// Wall-clock seconds since start, as of this frame's start, in every loop:
// the unpaced loop advances it by the time that really passed. What waits
// for a server is measured on it (a server answers in real time, not in
// frames). Under a test's step() it advances by the step's time.
double wall_time_since_startup() noexcept;
int64_t frame_count() noexcept;

// The frame rate the loop aims for; -1 is the platform default (60 here).
// Kept by the application services (engine/app_services.h).
int target_frame_rate() noexcept;
void set_target_frame_rate(int in_fps) noexcept;

}  // namespace engine
