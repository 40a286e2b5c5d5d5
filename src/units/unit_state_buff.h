#pragma once
// The states a hit or a buff puts a unit in: HURT, DAZZLE, STUN and FLAT.
// The last three advance only the buff timers, so attacks and skills stay
// frozen while the buffs run out. Leaving any of them restarts a ready
// attack timer and schedules a skill check.

#include "frame/battle_enums.h"
#include "units/unit_state_base.h"

namespace ns_unit {

template <class O>
class unit_state_after_buff : public unit_state_base<O> {
 public:
  static constexpr float CHECK_USE_SKILL_DELAY = 0.01f;
  using unit_state_base<O>::unit_state_base;
  void exit(O* s) override { restart_after_buff(s); }

 protected:
  // The next attack waits a full interval.
  static void restart_after_buff(O* s) {
    if (s == nullptr || s->is_dead()) return;
    if (s->is_attack_cooltime_ok()) s->add_attack_cooltime();
    s->add_cooltime(cooltime_enum::CHECK_USE_SKILL, CHECK_USE_SKILL_DELAY, false, true, false, true);
  }
  static void freeze_attack(O* s) { s->remove_cooltime(cooltime_enum::ATTACK); }
};

template <class O>
class state_hurt : public unit_state_after_buff<O> {
 public:
  state_hurt() : unit_state_after_buff<O>(state_timer_step::ALL) {}
  void enter(O* s) override {
    if (s != nullptr && !s->ani_hurt()) s->set_basic_state();
  }
};

template <class O>
class state_dazzle : public unit_state_after_buff<O> {
 public:
  state_dazzle() : unit_state_after_buff<O>(state_timer_step::BUFF_ONLY) {}
  void enter(O* s) override {
    if (s == nullptr) return;
    s->ani_idle(false, true, false);
    this->freeze_attack(s);
  }
};

template <class O>
class state_stun : public unit_state_after_buff<O> {
 public:
  state_stun() : unit_state_after_buff<O>(state_timer_step::BUFF_ONLY) {}
  void enter(O* s) override {
    if (s == nullptr) return;
    s->ani_stop();
    this->freeze_attack(s);
  }
  void exit(O* s) override {
    if (s == nullptr) return;
    s->ani_resume();
    this->restart_after_buff(s);
  }
};

template <class O>
class state_flat : public unit_state_after_buff<O> {
 public:
  static constexpr float TWEEN_SCALE_DURATION = 0.2f;
  state_flat() : unit_state_after_buff<O>(state_timer_step::BUFF_ONLY) {}
  void enter(O* s) override {
    if (s == nullptr) return;
    s->ani_stop();
    this->freeze_attack(s);
    s->model_tween_scale(1.0f, 0.1f, 1.0f, TWEEN_SCALE_DURATION);
  }
  void exit(O* s) override {
    if (s == nullptr) return;
    s->ani_resume();
    s->model_tween_scale(1.0f, 1.0f, 1.0f, TWEEN_SCALE_DURATION);
    this->restart_after_buff(s);
  }
};

}  // namespace ns_unit
