/*
 * Answers questions about frame time by forwarding to the current app. The per-frame getters go
 * through current_time(), so one place decides what they read without an app, while the scale
 * calls ask the app itself and the target frame rate goes to the services.
 */
#include "engine/time.h"

#include "engine/app.h"

namespace engine {

const frame_time& current_time() noexcept {
  // Static because a reference to it is returned; its member defaults are the values before the
  // first frame.
  static const frame_time before_start;
  app* a = app::current();
  return a ? a->time() : before_start;
}

float delta_time() noexcept { return current_time().delta; }
float unscaled_delta_time() noexcept { return current_time().unscaled_delta; }

float time_scale() noexcept {
  app* a = app::current();
  return a ? a->time_scale() : 1.0f;
}

int set_time_scale(float in_scale) noexcept {
  app* a = app::current();
  return a ? a->set_time_scale(in_scale) : -1;
}

double time_since_start() noexcept { return current_time().time; }
double realtime_since_startup() noexcept { return current_time().realtime; }
double wall_time_since_startup() noexcept { return current_time().wall_time; }
int64_t frame_count() noexcept { return current_time().frame_count; }

int target_frame_rate() noexcept { return services().target_frame_rate(); }
void set_target_frame_rate(int in_fps) noexcept { services().set_target_frame_rate(in_fps); }

}  // namespace engine
