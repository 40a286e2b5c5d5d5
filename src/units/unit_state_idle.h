#pragma once
// The waiting states: IDLE (only left when changed from outside),
// IDLE_COOLTIME (timers run; its idle-to-basic timer leads back) and APPEAR
// (the entrance; its animation's end leads to the basic state).

#include "units/unit_state_base.h"

namespace ns_unit {

// Both waiting states play the idle animation even while it is refused otherwise.
template <class O>
class unit_state_forced_idle : public unit_state_base<O> {
 public:
  using unit_state_base<O>::unit_state_base;
  void enter(O* s) override {
    if (s != nullptr) s->ani_idle(true, true, false);
  }
};

template <class O>
class state_idle : public unit_state_forced_idle<O> {
 public:
  state_idle() : unit_state_forced_idle<O>(state_timer_step::NONE) {}
};

template <class O>
class state_idle_cooltime : public unit_state_forced_idle<O> {
 public:
  state_idle_cooltime() : unit_state_forced_idle<O>(state_timer_step::ALL) {}
};

template <class O>
class state_appear : public unit_state_base<O> {
 public:
  state_appear() : unit_state_base<O>(state_timer_step::NONE) {}
  // A unit that is already dead dies again instead of appearing.
  void enter(O* s) override {
    if (s == nullptr) return;
    if (s->is_dead()) {
      s->dead(false, true, false);
      return;
    }
    // The list hid the model until now; hidden, its animation would never end.
    if (s->view() != nullptr) s->view()->set_model_visible(true);
    if (!s->ani_appear()) s->set_basic_state();
  }
};

}  // namespace ns_unit
