#pragma once
// SKILL_RUSH: the unit crosses the whole visible field back and forth three
// times, just past its edges, using its skill at every crossing, and stays
// where its last crossing ended. The monster of index 55 rushes faster.
#include "units/unit_state_skill_move.h"

namespace ns_unit {

template <class O>
class state_skill_rush : public state_skill_move<O> {
  using base = state_skill_move<O>;

 public:
  static constexpr int MAX_DIR_CHANGE = 3;
  static constexpr int32_t FAST_MONSTER_INDEX = 55;
  static constexpr float FAST_VEL = 15.0f;
  static constexpr float VEL = 10.0f;

  state_skill_rush() : state_skill_rush(MAX_DIR_CHANGE) {}

  void enter(O* s) override {
    float left = 0.0f, right = 0.0f;
    if (s == nullptr || !base::visible_x(&left, &right)) return;
    base::start(s, left - s->width_half(), right + s->width_half());
    set_vel(s);
    enter_more(s);
    base::set_dir(s, s->target_dir());
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr ||
        base::step_outside_sweep(s, in_time_elapsed, [&] { base::move_x(s, vel_, in_time_elapsed); }))
      return;
    before_move(s, in_time_elapsed);
    base::move_x(s, vel_, in_time_elapsed);
    if (!base::check_arrive(s) || !base::is_last_turn()) return;
    base::begin_home_move(0.0f);
    base::reserved_pos_ = {s->x(), s->y()};
  }
  float vel() const { return vel_; }

 protected:
  explicit state_skill_rush(int in_max_dir_change) : base(in_max_dir_change) {}
  // The rush refreshes its skill's targets on entering; the flat move does not.
  virtual void enter_more(O* s) { s->refresh_target_unit_skill(); }
  virtual void before_move(O*, float) {}

 private:
  void set_vel(O* s) {
    const bool is_fast = s->unit_type() == unit_enum::MONSTER && s->index() == FAST_MONSTER_INDEX;
    vel_ = is_fast ? FAST_VEL : VEL;
  }

  float vel_ = VEL;
};

}  // namespace ns_unit
