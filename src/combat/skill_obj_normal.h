#pragma once
// The plain skill objects: no template, a bare object holding the component.
// Two timers of game time run the use: the effect after the settings' effect
// time, completion (with the effect if it has not come) after the complete
// time. What they show are pooled effects or particles: scattered over the
// targets' box (all targets) or one on each target (per target).
#include <cstdint>
#include <optional>

#include "combat/skill_obj_base.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "frame/rect.h"

namespace ns_skill_obj {

class skill_obj_normal : public engine::component, public skill_obj_base {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_normal";

  bool play() override;
  bool reset() override;
  void hide() override { stop_timers(); }
  engine::game_object* get_game_obj() const override { return nullptr; }

  // Nothing once done or completed; else marks it done, shakes the camera and applies the use to all targets.
  virtual bool do_effect();

 protected:
  bool complete() override;
  // What the object shows when it plays.
  virtual void show_effects() = 0;
  // One effect (or particle, by the settings' object type) at a centre with half sizes, after a delay.
  void play_effect(float in_center_x, float in_center_y, float in_width_half, float in_height_half, float in_delay_sec,
                   float in_scale_x, float in_scale_y, engine::game_object* in_parent) const;
  void on_destroy() override { stop_timers(); }

 private:
  void start_timers();
  void stop_timers();

  int32_t effect_timer_id_ = -1;
  int32_t complete_timer_id_ = -1;
};

// One object for all targets; its effects scattered over their box.
class skill_obj_normal_all : public skill_obj_normal {
 public:
  // At least this many effects are shown.
  static constexpr int32_t MIN_EFFECT_COUNT = 10;
  static constexpr float SCATTER_Y_MIN = -2.0f;
  static constexpr float SCATTER_Y_MAX = 0.6f;

  // The box around all present targets, widened by 1 on each side; none without one.
  std::optional<ns_rect::rect> get_target_rect() const;

 protected:
  void show_effects() override;
};

// One effect on each present target, in list order.
class skill_obj_normal_each : public skill_obj_normal {
 protected:
  void show_effects() override;
};

}  // namespace ns_skill_obj
