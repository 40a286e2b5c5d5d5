/*
 * Keeps an emitter's settings and works out from the clock whether it is alive each time it is
 * asked, so no update per frame is needed. A play records the start time that is_alive_self
 * measures from. The forms with children apply the single form to each system found.
 */
#include "engine/particle_system.h"

#include <cmath>
#include <utility>

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {

namespace {

// NaN, infinities and negative values all become 0.
float non_negative(float in_value) noexcept { return std::isfinite(in_value) && in_value > 0.0f ? in_value : 0.0f; }

}  // namespace

void particle_system::set_duration(float in_seconds) noexcept { duration_ = non_negative(in_seconds); }

void particle_system::set_start_lifetime(float in_seconds) noexcept { start_lifetime_ = non_negative(in_seconds); }

int particle_system::set_start_size(float in_min, float in_max) noexcept {
  // Checked before anything is stored, so a refused call leaves the old range in place.
  if (!std::isfinite(in_min) || !std::isfinite(in_max)) return 0;
  if (in_min > in_max) std::swap(in_min, in_max);
  start_size_min_ = in_min;
  start_size_max_ = in_max;
  return 1;
}

void particle_system::play(bool in_with_children) {
  if (!in_with_children) {
    playing_ = true;
    play_time_ = time_since_start();
    return;
  }
  for (particle_system* p : owner()->get_components_in_children<particle_system>(true)) p->play(false);
}

void particle_system::stop(bool in_with_children) {
  if (!in_with_children) {
    playing_ = false;
    return;
  }
  for (particle_system* p : owner()->get_components_in_children<particle_system>(true)) p->stop(false);
}

bool particle_system::is_alive_self() const {
  if (!playing_) return false;
  if (loop_) return true;
  // With both at 1 second, the system is alive at 1.9 and no longer at 2.0. playing_ stays set
  // after that, until stop.
  return time_since_start() - play_time_ < double(duration_) + double(start_lifetime_);
}

bool particle_system::is_alive(bool in_with_children) const {
  if (!in_with_children) return is_alive_self();
  for (const particle_system* p : owner()->get_components_in_children<particle_system>(true))
    if (p->is_alive_self()) return true;
  return false;
}

}  // namespace engine
