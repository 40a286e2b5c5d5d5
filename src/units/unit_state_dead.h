#pragma once
// The end of a life: DEAD_ANI plays the dead animation and falls back on a
// 1 s limit when its end never comes; DEAD drops the reward, clears the
// unit's buffs and timers and hides it until its side takes it out.

#include "units/unit_state_base.h"

namespace ns_unit {

template <class O>
class state_dead : public unit_state_base<O> {
 public:
  state_dead() : unit_state_base<O>(state_timer_step::NONE) {}
  void enter(O* s) override {
    if (s != nullptr) s->leave_battle_life();
  }
};

template <class O>
class state_dead_ani : public unit_state_base<O> {
 public:
  static constexpr float MAX_DURATION = 1.0f;
  state_dead_ani() : unit_state_base<O>(state_timer_step::NONE) {}
  void enter(O* s) override {
    total_time_ = 0.0f;
    is_time_up_ = false;
    if (s != nullptr && !s->ani_dead()) s->set_state_dead();
  }
  // A unit revived meanwhile goes back to its basic state.
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    if (!s->is_dead()) {
      s->set_basic_state();
      return;
    }
    total_time_ += in_time_elapsed;
    if (is_time_up_ || total_time_ < MAX_DURATION) return;
    is_time_up_ = true;
    s->set_state_dead();
  }

 private:
  float total_time_ = 0.0f;
  bool is_time_up_ = false;
};

}  // namespace ns_unit
