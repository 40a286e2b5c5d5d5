/*
 * Counts a battle's time down from the value given to reset, which must run before the first
 * update.
 */
#include "battle/frame/util_battle_time.h"

#include <cmath>

#include "frame/game_event_mgr.h"
#include "units/stat_round.h"

namespace ns_scene_ingame {

bool util_battle_time::reset(float in_time) {
  const float time = in_time < 1.0f ? DEFAULT_TIME : in_time;
  total_time_ = time;
  time_ = time;
  prev_time_int_ = -1;
  return true;
}

bool util_battle_time::update(float in_time_elapsed) {
  if (in_time_elapsed <= 0.0f) return false;
  time_ -= in_time_elapsed;
  // From 300, a step of 0.5 gives 299.5 and raises 299; a further 0.25 gives 299.25, still 299, so
  // nothing is raised.
  const auto whole = static_cast<int32_t>(std::floor(time_));
  if (whole != prev_time_int_) {
    prev_time_int_ = whole;
    game_event_mgr::instance().dispatch_battle_time_refresh(whole);
  }
  return time_ <= TIME_UP;
}

int32_t util_battle_time::clear_time() const { return ns_unit::round_half_even_int(total_time_ - time_); }

}  // namespace ns_scene_ingame
