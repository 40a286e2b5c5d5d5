#pragma once
// The skills with a play of their own: four code-only objects for all
// targets (the Kenji slash, the dragon's fire sweep, the fire line, the
// fireball rain) and the dragon's claw, a per-target template object that
// hits its target up to three times.
#include <cstdint>

#include "combat/skill_obj_actor_spine.h"
#include "combat/skill_obj_normal.h"

namespace ns_skill_obj {

// Shared by the sweeps: the step between two effects and their scale.
struct skill_obj_sweep {
  static constexpr float STEP = 1.25f;
  static constexpr float SCALE = 1.5f;
  static constexpr int32_t ROWS = 7;
  // With a positive step: current at or right of end; else at or left of it.
  static bool check_arrived(float in_current, float in_end, float in_step) {
    return in_step > 0.0f ? in_current >= in_end : in_current <= in_end;
  }
  // Rightward only: current at or beyond end.
  static bool check_arrived(float in_current, float in_end) { return in_current >= in_end; }
};

class skill_obj_kenji : public skill_obj_normal_all {
 public:
  static constexpr float EFFECT_DELAY_SEC = 0.3f;
  static constexpr float EFFECT_SCALE = 4.0f;
  static constexpr float BLINK_SEC = 0.7f;

 protected:
  void show_effects() override;
};

// Columns of seven across the camera's view, from the user's side to the other.
class skill_obj_dragon_fire : public skill_obj_normal_all {
 protected:
  void show_effects() override;
};

// A line of effects from the user's skill-hit point (its front without one),
// 10 long in its facing.
class skill_obj_fire_line : public skill_obj_normal_all {
 public:
  static constexpr float FRONT_GAP = 0.5f;
  static constexpr float LENGTH = 10.0f;

 protected:
  void show_effects() override;
};

// Seven rows across the camera's view, each from the left edge to the first
// effect at or past the right.
class skill_obj_fireball_type3 : public skill_obj_normal_all {
 public:
  static constexpr int32_t MAX_PER_ROW = 50;

 protected:
  void show_effects() override;
};

class skill_obj_dragons_claw : public skill_obj_actor_spine_each {
 public:
  static constexpr int32_t MAX_COUNT = 3;

  bool reset() override;
  bool do_effect() override;
  int32_t count() const { return count_; }

 private:
  int32_t count_ = -1;
};

}  // namespace ns_skill_obj
