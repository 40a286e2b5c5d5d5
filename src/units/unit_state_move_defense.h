/*
 * Brings a defending unit to its waiting place and then resets its basic state to the matching
 * waiting state. The line walk looks up both the line and the target again while it runs, so its
 * goal can switch between them from one frame to the next. Ending at the line leads to
 * READY_DEFENSE_LINE, ending at a target leads to the attack state. The crystal walk fixes its
 * goal on entry, looks for no enemy on the way and ends in READY_DEFENSE.
 */
#pragma once
// The defensive moving states: MOVE_DEFENSE_LINE walks to the own defense
// line (long-range units keep back from it) or to a nearer target;
// MOVE_DEFENSE_CRYSTAL walks back to the own crystal. Both then wait.

#include <cmath>

#include "units/unit_state_base.h"
#include "units/util_unit_move.h"
#include "units/util_find_target.h"
#include "units/util_move.h"

namespace ns_unit {

template <class O>
class state_move_defense_line : public unit_state_base<O> {
 public:
  static constexpr float LONG_ADD_SLOW = 1.5f, LONG_ADD_FAST = 3.0f, SLOW_ATTACK_SPEED_MAX = 50.0f;

  state_move_defense_line() : unit_state_base<O>(state_timer_step::ALL) {}
  void enter(O* s) override {
    if (s == nullptr) return;
    s->ani_walk();
    // Worked out once per stay: a change of attack speed during the walk counts only at the next
    // entry.
    add_range_offset_ = get_add_range_offset(*s);
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    this->advance_timers(s, in_time_elapsed);
    util_find_target_.update(s, in_time_elapsed);
    if (s->is_ani_ing() || s->is_teleport_ing()) return;
    O* target = util_find_target_.get_target_when_defense(s, false);
    O* line = util_move::find_own_game_obj(s, util_move::GAME_OBJ_DEFENSE_LINE);
    O* dest = get_move_target(*s, target, line);
    // With neither a line nor a target the unit stands still and looks again next frame.
    if (dest == nullptr) return;
    util_unit_move::instance().refresh_target_dir(s, dest);
    // The attack target is the enemy, or null, even while the unit faces the line and walks to it.
    s->set_attack_target(target);
    if (dest == line) {
      if (util_move_.move_to_defense_line(s, line, in_time_elapsed, add_range_offset_)) return;
      s->reset_basic_state(unit_enum::state_type::READY_DEFENSE_LINE, true, true);
      return;
    }
    if (!util_move_.move(s, target, in_time_elapsed, true)) s->set_state_attack();
  }
  void exit(O*) override { add_range_offset_ = 0.0f; }
  float add_range_offset() const { return add_range_offset_; }

 private:
  static float get_add_range_offset(const O& s) {
    if (s.data() == nullptr || s.data()->range_type() != unit_enum::range_type::LONG) return 0.0f;
    // Missing stats count as speed 0 and get the larger offset: a speed of 50 gives 1.5, while 0
    // and 51 both give 3.
    const float speed = s.stat() != nullptr ? s.stat()->attack_speed() : 0.0f;
    return speed > 0.0f && speed <= SLOW_ATTACK_SPEED_MAX ? LONG_ADD_SLOW : LONG_ADD_FAST;
  }
  // The line, or the target when it is strictly nearer in x.
  static O* get_move_target(const O& s, O* in_target, O* in_line) {
    if (in_target == nullptr) return in_line;
    if (in_line == nullptr) return in_target;
    // Distance counts in x alone and to either side. For a unit at 0 with the line at -3, a target
    // at 2 wins, but one at 3 ties and the line stays the goal.
    return std::abs(in_target->x() - s.x()) < std::abs(in_line->x() - s.x()) ? in_target : in_line;
  }

  float add_range_offset_ = 0.0f;
  util_find_target util_find_target_;
  util_move util_move_;
};

template <class O>
class state_move_defense_crystal : public unit_state_base<O> {
 public:
  state_move_defense_crystal() : unit_state_base<O>(state_timer_step::ALL) {}
  void enter(O* s) override {
    if (s == nullptr) return;
    s->ani_walk();
    target_ = util_move::find_own_game_obj(s, util_move::GAME_OBJ_CRYSTAL);
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    // Without a crystal the unit goes straight to READY_DEFENSE, and its timers do not advance in
    // that step.
    if (target_ != nullptr) {
      this->advance_timers(s, in_time_elapsed);
      if (s->is_ani_ing() || s->is_teleport_ing()) return;
      util_unit_move::instance().refresh_target_dir(s, target_);
      if (util_move_.move(s, target_, in_time_elapsed, false)) return;
    }
    s->reset_basic_state(unit_enum::state_type::READY_DEFENSE, true, true);
  }
  // The state does not own the crystal; it drops the pointer here and looks it up again on entry.
  void exit(O*) override { target_ = nullptr; }

 private:
  O* target_ = nullptr;
  util_find_target util_find_target_;
  util_move util_move_;
};

}  // namespace ns_unit
