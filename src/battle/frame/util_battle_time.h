#pragma once
// The count-down of one battle: raises battle_time_refresh once per whole
// second left and reports the time up one second before the count reaches 0.
#include <cstdint>

namespace ns_scene_ingame {

class util_battle_time {
 public:
  static constexpr float DEFAULT_TIME = 300.0f;
  static constexpr float TIME_UP = 1.0f;

  // Durations below 1 s fall back to DEFAULT_TIME.
  bool reset(float in_time);
  // True when the time is up; false (nothing changes) for a frame time of 0 or less.
  bool update(float in_time_elapsed);
  // Seconds the battle took, rounded.
  int32_t clear_time() const;

  float total_time() const { return total_time_; }
  float time() const { return time_; }

 private:
  float total_time_ = 0.0f;
  float time_ = 0.0f;
  int32_t prev_time_int_ = -1;
};

}  // namespace ns_scene_ingame
