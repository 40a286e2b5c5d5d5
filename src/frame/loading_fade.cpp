/*
 * Drives an alpha value from a routine on the host component, advancing once a frame and calling
 * the completion after the last value is set.
 */
#include "frame/loading_fade.h"

#include "engine/time.h"

namespace ns_loading {

int loading_fade::begin(engine::component& in_host, float in_src_alpha, float in_dest_alpha, float in_duration,
                        std::function<void()> in_on_complete) {
  // The negated comparison also refuses NaN. Refusing before the stop leaves a running fade and
  // its completion untouched.
  if (!(in_duration > 0.0f) || in_src_alpha == in_dest_alpha) return 0;
  stop();
  alpha_ = in_src_alpha;
  on_complete_ = std::move(in_on_complete);
  handle_ = in_host.start_routine(run(in_src_alpha, in_dest_alpha, in_duration));
  return handle_.running() ? 1 : 0;
}

void loading_fade::stop() { handle_.stop(); }

engine::routine loading_fade::run(float in_src_alpha, float in_dest_alpha, float in_duration) {
  float elapsed = 0.0f;
  while (elapsed < in_duration) {
    co_await engine::next_frame();
    elapsed += engine::delta_time();
    // Capping at 1 prevents overshoot: from 0 to 1 over 1 second, 0.25 elapsed gives 0.25 and 1.03
    // gives 1.
    const float t = elapsed >= in_duration ? 1.0f : elapsed / in_duration;
    alpha_ = in_src_alpha + (in_dest_alpha - in_src_alpha) * t;
  }
  // Moved out first: the completion may start another fade on this holder.
  auto done = std::move(on_complete_);
  on_complete_ = {};
  if (done) done();
}

}  // namespace ns_loading
