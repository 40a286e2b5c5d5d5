/*
 * Builds three waiting states on one shared step, `find`, which advances timers and finder, sets
 * the attack target and turns the unit to it. Each class then applies its own test for going over
 * to the attack state. The line variant has to check its place before it defends, so it advances
 * timers and finder itself and tells `defend` not to do so again; otherwise the frame's time would
 * count twice. A unit sent back to its line skips defending in that frame.
 */
#pragma once
// The waiting states: READY stands until an enemy is in horizontal reach;
// READY_DEFENSE also steps vertically towards it and spreads off overlaps;
// READY_DEFENSE_LINE holds the own defense line and walks back to it when a
// short-range unit was pushed away.

#include "frame/battle_enums.h"
#include "units/unit_state_base.h"
#include "units/util_find_target.h"
#include "units/util_move.h"
#include "units/util_move_during_attack.h"
#include "units/util_unit_collision.h"
#include "units/util_unit_move.h"

namespace ns_unit {

template <class O>
class state_ready : public unit_state_base<O> {
 public:
  state_ready() : unit_state_base<O>(state_timer_step::ALL) {}
  void enter(O* s) override {
    if (s != nullptr) s->ani_idle(false, true, false);
  }
  void execute(O* s, float in_time_elapsed) override {
    // `find` also returns null for a null unit, so the code after it can use `s` once there is a
    // target.
    O* target = find(s, in_time_elapsed, true);
    if (target != nullptr && util_unit_collision::instance().is_collision_horizontal_using_range(s, target, true))
      s->set_state_attack();
  }

 protected:
  // Timers and finder (unless the caller ran them), then facing; the target
  // to check, or null while waiting.
  O* find(O* s, float in_time_elapsed, bool in_need_update) {
    if (s == nullptr) return nullptr;
    if (in_need_update) {
      this->advance_timers(s, in_time_elapsed);
      util_find_target_.update(s, in_time_elapsed);
    }
    // The finder has already been updated, so its search delay keeps running during an animation.
    if (s->is_ani_ing()) return nullptr;
    O* target = util_find_target_.get_target_when_defense(s, true);
    if (target == nullptr) return nullptr;
    s->set_attack_target(target);
    util_unit_move::instance().refresh_target_dir(s, target);
    return target;
  }

  util_find_target util_find_target_;
};

template <class O>
class state_ready_defense : public state_ready<O> {
 public:
  void enter(O* s) override {
    is_use_move_during_attack_ = true;
    state_ready<O>::enter(s);
    util_move_during_attack_.reset();
  }
  void execute(O* s, float in_time_elapsed) override { defend(s, in_time_elapsed, true); }
  bool is_use_move_during_attack() const { return is_use_move_during_attack_; }

 protected:
  void defend(O* s, float in_time_elapsed, bool in_need_update) {
    O* target = this->find(s, in_time_elapsed, in_need_update);
    if (target == nullptr) return;
    // Attack is tested before spreading, so a unit that can already hit does not shift away first.
    if (check_attack(s, target, in_time_elapsed)) {
      s->set_state_attack();
      return;
    }
    if (is_use_move_during_attack_) util_move_during_attack_.move(s, target, in_time_elapsed);
  }
  bool check_attack(O* s, O* in_target, float in_time_elapsed) {
    // A frame without time neither attacks nor steps, and it keeps the spreading flag of the frame
    // before.
    if (in_time_elapsed <= 0.0f) return false;
    is_use_move_during_attack_ = true;
    const auto& collision = util_unit_collision::instance();
    const auto& mover = util_unit_move::instance();
    // A unit that cannot move vertically towards the target needs only horizontal reach; asking
    // for full reach could leave it waiting forever in another row.
    if (!mover.is_enable_move_vertical(s, in_target))
      return collision.is_collision_horizontal_using_range(s, in_target, true);
    if (collision.is_collision_using_range(s, in_target, true)) return true;
    // The step is speed times time, for example 2 * 0.02 = 0.04. When `check_move_y` accepts it,
    // spreading is switched off for this frame so that the two movements do not mix; a unit with
    // speed 0 skips this and may still spread.
    if (s->move_vel() > 0.0f && mover.check_move_y(s, s->move_vel() * in_time_elapsed, in_target))
      is_use_move_during_attack_ = false;
    return false;
  }

  util_move_during_attack util_move_during_attack_;
  bool is_use_move_during_attack_ = true;
};

template <class O>
class state_ready_defense_line : public state_ready_defense<O> {
 public:
  static constexpr float CHECK_MOVE_TIME = 1.5f;

  void enter(O* s) override {
    state_ready_defense<O>::enter(s);
    check_move_time_ = 0.0f;
    if (s == nullptr || s->data() == nullptr) return;
    if (s->data()->range_type() == unit_enum::range_type::SHORT)
      s->data()->set_range_offset_add(unit_enum::RANGE_OFFSET_ADD_SHORT_RANGE_WHEN_DEFENSE_LINE_EXIST);
    // Looked up on entry: if there is no line at that moment, the walk-back check stays off for
    // the whole stay.
    need_check_line_exception_ = util_move::find_own_game_obj(s, util_move::GAME_OBJ_DEFENSE_LINE) != nullptr;
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr) return;
    this->advance_timers(s, in_time_elapsed);
    this->util_find_target_.update(s, in_time_elapsed);
    // On true the basic state has just been reset to the walk, so defending now could still switch
    // the unit to attack.
    if (update_check_move(s, in_time_elapsed)) return;
    this->defend(s, in_time_elapsed, false);
  }
  float check_move_time() const { return check_move_time_; }

 private:
  // True when a short-range unit pushed off its line turned back to it.
  bool update_check_move(O* s, float in_time_elapsed) {
    if (!need_check_line_exception_) return false;
    check_move_time_ += in_time_elapsed;
    if (check_move_time_ < CHECK_MOVE_TIME) return false;
    // The surplus is dropped, not carried over: with frames of 0.4 s the check comes at 1.6 s and
    // counting restarts from 0.
    check_move_time_ = 0.0f;
    // Long-range units keep back from the line, so being out of touch with it is normal for them
    // and must not send them walking.
    if (s->data() == nullptr || s->data()->range_type() == unit_enum::range_type::LONG) return false;
    O* line = util_move::find_own_game_obj(s, util_move::GAME_OBJ_DEFENSE_LINE);
    if (line == nullptr) {
      // Once the line is gone the lookup is not repeated until the state is entered again.
      need_check_line_exception_ = false;
      return false;
    }
    // Still in horizontal reach of the line means the unit holds its place; only beyond that does
    // it walk back.
    if (util_unit_collision::instance().is_collision_horizontal_using_range(s, line, false)) return false;
    s->reset_basic_state(unit_enum::state_type::MOVE_DEFENSE_LINE, true, false);
    return true;
  }

  float check_move_time_ = 0.0f;
  bool need_check_line_exception_ = false;
};

}  // namespace ns_unit
