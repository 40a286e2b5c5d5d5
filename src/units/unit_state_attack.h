#pragma once
// The attacking states: ATTACK (hits its target while it stays usable),
// ATTACK_MAKE (the making kind makes on every ready attack timer) and
// DEFENSE (holds and checks its target every 2 s).

#include "units/unit_state_base.h"
#include "units/util_unit_move.h"
#include "units/util_move_during_attack.h"

namespace ns_unit {

template <class O>
class state_attack : public unit_state_base<O> {
 public:
  state_attack() : unit_state_base<O>(state_timer_step::ALL) {}
  void enter(O* s) override {
    if (s == nullptr) return;
    s->ani_idle(false, true, false);
    move_during_attack_.reset();
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    this->advance_timers(s, in_time_elapsed);
    // Asked once a frame: nothing before the blow starts or ends the attack
    // timer or changes the attack speed.
    const bool ready = s->is_attack_force() || s->is_attack_cooltime_ok();
    if (!is_attack_allowed(*s, ready)) return;
    O* target = s->target_unit();
    if (target != nullptr && target != s && target->is_hurt_enable() && s->is_in_attack_range(*target)) {
      move_during_attack_.move(s, target, in_time_elapsed);
      if (ready) hit(*s, *target);
      return;
    }
    // A lost target: the running attack animation ends first.
    if (s->is_attack_ani_ing()) return;
    s->reset_target();
    s->set_basic_state();
  }
  void exit(O* s) override {
    if (s == nullptr) return;
    s->attack_state_end();
    s->set_attack_force(false);
  }

 private:
  // `in_ready`: forced, or the attack timer is over.
  static bool is_attack_allowed(const O& s, bool in_ready) {
    if (s.is_attack_force()) return true;
    if (!in_ready && s.is_attack_ani_ing()) return false;
    return !s.is_skill_ani_ing() && !s.is_hurt_ani_ing();
  }
  static void hit(O& s, O& in_target) {
    if (s.is_attack_ani_ing()) s.attack_during_attack_ing(&in_target);
    s.set_attack_force(false);
    s.add_attack_cooltime();
    s.attack(&in_target, true);
  }

  util_move_during_attack move_during_attack_;
};

template <class O>
class state_attack_make : public unit_state_base<O> {
 public:
  state_attack_make() : unit_state_base<O>(state_timer_step::ALL) {}
  void enter(O*) override {}
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    this->advance_timers(s, in_time_elapsed);
    if (!s->is_attack_cooltime_ok()) return;
    s->add_attack_cooltime();
    if (!s->attack(nullptr, false)) s->set_basic_state();
  }
  void exit(O* s) override {
    if (s == nullptr) return;
    s->attack_target_reset();
    s->set_attack_force(false);
  }
};

template <class O>
class state_defense : public unit_state_base<O> {
 public:
  static constexpr float MOVE_CHECK_SEC = 2.0f;
  state_defense() : unit_state_base<O>(state_timer_step::ALL) {}
  void enter(O* s) override {
    move_check_time_ = 0.0f;
    if (s != nullptr) s->ani_using_name("defense_ready", false, true);
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    this->advance_timers(s, in_time_elapsed);
    move_check_time_ += in_time_elapsed;
    if (move_check_time_ < MOVE_CHECK_SEC) return;
    move_check_time_ = 0.0f;
    O* target = s->target_unit();
    if (target == nullptr || target->is_dead()) {
      s->set_basic_state();
      return;
    }
    util_unit_move::instance().refresh_target_dir(s, target);
    if (!s->is_in_attack_range(*target)) s->set_basic_state();
  }

 private:
  float move_check_time_ = 0.0f;
};

}  // namespace ns_unit
