/*
 * Runs one loop for three walking states: timers, target finder, choice of an attack target,
 * facing, then one step. A step that returns false ends the walk and hands the unit over to the
 * attack state. The speed kind passed in by the concrete state picks where the speed comes from;
 * it also decides whether a clocking target is waited for and whether a unit with no goal goes
 * idle. Entry resets the finder, so its search delay starts anew.
 */
#pragma once
// The offensive moving states: MOVE walks to its target or, without one, in
// the direction of the nearest enemies; MOVE_SQUAD and MOVE_FORMATION share
// the slowest speed of the squad or of the whole side.

#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit_state_base.h"
#include "units/util_unit_move.h"
#include "units/util_find_target.h"
#include "units/util_move.h"

namespace ns_unit {

enum class move_speed_kind { OWN, SQUAD, FORMATION };

template <class O>
class unit_state_move_base : public unit_state_base<O> {
 public:
  static constexpr float IDLE_TO_BASIC_TIME = 1.0f;

  explicit unit_state_move_base(move_speed_kind in_kind) : unit_state_base<O>(state_timer_step::ALL), kind_(in_kind) {}
  void enter(O* s) override {
    if (s == nullptr) return;
    s->ani_walk();
    util_find_target_.reset(s);
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    this->advance_timers(s, in_time_elapsed);
    util_find_target_.update(s, in_time_elapsed);
    // An animation or a teleport holds back only the choice of target and the step; timers and
    // finder have already advanced for this frame.
    if (s->is_ani_ing() || s->is_teleport_ing()) return;
    O* target = util_find_target_.get_target(s);
    s->set_attack_target(target);
    // Without a target, a direction that could be set still leads to the step below, which then
    // receives null as its target.
    if (target == nullptr) {
      if (!walk_direction(s)) return;
    } else if (kind_ == move_speed_kind::OWN && target->is_clocking()) {
      return;
    } else {
      util_unit_move::instance().refresh_target_dir(s, target);
    }
    if (!util_move_.move(s, target, speed(*s), in_time_elapsed, true)) s->set_state_attack();
  }

 private:
  // False when the unit has nowhere to walk this frame.
  bool walk_direction(O* s) {
    const unit_enum::dir to = util_find_target_.get_target_dir(s);
    if (to != unit_enum::dir::NONE) {
      s->set_dir(to, false);
      return true;
    }
    // Squad and formation walkers stay in this state and ask again next frame. A unit at its own
    // speed leaves for IDLE_COOLTIME, which advances all timers, so the 1 s timer added here can
    // run out there.
    if (kind_ != move_speed_kind::OWN) return false;
    s->add_cooltime(cooltime_enum::STATE_CHANGE_IDLE_COOLTIME_TO_BASIC, IDLE_TO_BASIC_TIME, false, true, false, false);
    s->set_state_idle_cooltime();
    return false;
  }
  float speed(const O& s) const {
    const auto* side = battle_mgr::instance().get_team(s.team());
    // A unit whose side is not found falls back on its own speed, whatever the kind.
    if (kind_ == move_speed_kind::OWN || side == nullptr) return s.move_vel();
    return kind_ == move_speed_kind::SQUAD ? side->get_move_vel_squad(&s) : side->get_move_vel_formation();
  }

  move_speed_kind kind_;
  util_find_target util_find_target_;
  util_move util_move_;
};

template <class O>
class state_move : public unit_state_move_base<O> {
 public:
  state_move() : unit_state_move_base<O>(move_speed_kind::OWN) {}
};

template <class O>
class state_move_squad : public unit_state_move_base<O> {
 public:
  state_move_squad() : unit_state_move_base<O>(move_speed_kind::SQUAD) {}
};

template <class O>
class state_move_formation : public unit_state_move_base<O> {
 public:
  state_move_formation() : unit_state_move_base<O>(move_speed_kind::FORMATION) {}
};

}  // namespace ns_unit
