#pragma once
// Base of the unit's brain states: the first thing every per-frame step does
// is advance the owner's timers, all of them, only the buff timers, or none,
// by the state's kind. The concrete states derive from it and add their own
// step after `advance_timers`. The owner forwards `update_cooltime` and
// `update_cooltime_buff` to its brain.

#include "frame/state_machine.h"

namespace ns_unit {

enum class state_timer_step { NONE, ALL, BUFF_ONLY };

template <class O>
class unit_state_base : public state<O> {
 public:
  explicit unit_state_base(state_timer_step in_step) : step_(in_step) {}

  void enter(O*) override {}
  void execute(O* s, float in_time_elapsed) override { advance_timers(s, in_time_elapsed); }
  void exit(O*) override {}
  void dispose() override {}

  state_timer_step timer_step() const { return step_; }

 protected:
  void advance_timers(O* s, float in_time_elapsed) const {
    if (s == nullptr || step_ == state_timer_step::NONE) return;
    if (step_ == state_timer_step::ALL) s->update_cooltime(in_time_elapsed);
    else s->update_cooltime_buff(in_time_elapsed);
  }

 private:
  state_timer_step step_;
};

}  // namespace ns_unit
