#pragma once
// SKILL_TORNADO: the unit sweeps to skill range on either side of its start
// at heights drawn from the logic random source, uses its skill at both
// turns and travels back to its start position and height.
#include <cmath>

#include "frame/util_mgr.h"
#include "units/unit_state_skill_move.h"

namespace ns_unit {

template <class O>
class state_skill_tornado : public state_skill_move<O> {
  using base = state_skill_move<O>;
  using dir = unit_enum::dir;

 public:
  static constexpr int MAX_DIR_CHANGE = 2;
  static constexpr float VEL_X = 10.0f;
  static constexpr float HEIGHT_MIN = -2.0f;
  static constexpr float HEIGHT_MAX = 3.0f;

  state_skill_tornado() : base(MAX_DIR_CHANGE) {}

  void enter(O* s) override {
    if (s == nullptr || s->data() == nullptr) return;
    const float range = s->data()->skill_data().range;
    base::start(s, s->x() - range, s->x() + range);
    s->refresh_target_unit_skill();
    base::set_dir(s, s->target_dir());
    set_vel_y(s);
  }
  void execute(O* s, float in_time_elapsed) override {
    if (s == nullptr || base::step_outside_sweep(s, in_time_elapsed, [&] { move(s, in_time_elapsed); })) return;
    move(s, in_time_elapsed);
    if (!base::check_arrive(s)) return;
    if (!base::is_last_turn()) set_vel_y(s);
    else set_vel_y_move_home(s);
  }
  float vel_y() const { return vel_y_; }

 private:
  void move(O* s, float in_time_elapsed) {
    if (in_time_elapsed <= 0.0f) return;
    base::move_x(s, VEL_X, in_time_elapsed);
    s->set_y(s->y() + vel_y_ * in_time_elapsed);
  }
  // The leg ends at a drawn height.
  void set_vel_y(O* s) {
    const float end_x = base::dir_ == dir::RIGHT ? base::right_x_ : base::left_x_;
    const float leg_time = std::fabs(end_x - s->x()) / VEL_X;
    if (leg_time > 0.0f) vel_y_ = (util_mgr::instance().random_value(HEIGHT_MIN, HEIGHT_MAX) - s->y()) / leg_time;
  }
  void set_vel_y_move_home(O* s) {
    const float time = std::fabs(base::reserved_pos_.x - s->x()) / VEL_X;
    if (time <= 0.0f) {
      base::next_state(s);
      return;
    }
    vel_y_ = (base::reserved_pos_.y - s->y()) / time;
    base::begin_home_move(time);
  }

  float vel_y_ = 0.0f;
};

}  // namespace ns_unit
