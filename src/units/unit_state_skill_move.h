#pragma once
// What the three skill movement states share: the unit sweeps between two
// turning points, uses its skill at every turn and, after its last turn,
// finishes (`HOME_MOVE`). Its timers stand still meanwhile. Leaving the
// state, early or not, puts the unit at the reserved position (its start
// until the sweep finished), resets its skill and starts the cooldown.
#include "engine/ui_screen.h"
#include "engine/vec.h"
#include "frame/battle_enums.h"
#include "frame/rect.h"
#include "ui/camera_mgr.h"
#include "units/unit_state_base.h"
#include "units/world_rect_mgr.h"

namespace ns_unit {

template <class O>
class state_skill_move : public unit_state_base<O> {
 public:
  enum class state { ATTACK_MOVE = 0, HOME_MOVE = 1 };
  using dir = unit_enum::dir;
  // The battle view of the engine's reference screen at the battle camera's
  // orthographic size of 5, in world units.
  static constexpr float REFERENCE_VIEW_WIDTH = 2.0f * 5.0f * engine::REFERENCE_SCREEN.x / engine::REFERENCE_SCREEN.y;

  explicit state_skill_move(int in_max_dir_change)
      : unit_state_base<O>(state_timer_step::NONE), max_dir_change_(in_max_dir_change) {}

  void exit(O* s) override {
    if (s == nullptr || !is_set_up_) return;
    is_set_up_ = false;
    s->set_x(reserved_pos_.x);
    s->set_y(reserved_pos_.y);
    s->reset_unit_skill();
    s->add_skill_cooltime(-1.0f);
  }

  dir current_dir() const { return dir_; }
  int dir_change_count() const { return dir_change_count_; }
  state move_state() const { return state_; }

 protected:
  // The visible field's edges: the camera's rectangle; without a camera, the
  // reference window's view where the battle camera starts, at the field's
  // left end, so a battle turns where it would in that window. False without
  // either.
  static bool visible_x(float* out_left, float* out_right) {
    if (const std::optional<ns_rect::rect> view = ns_camera::camera_mgr::instance().camera_rect()) {
      *out_left = view->left();
      *out_right = view->right();
      return true;
    }
    const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
    if (!grid.did_init()) return false;
    *out_left = grid.world_pos_left();
    *out_right = grid.world_pos_left() + REFERENCE_VIEW_WIDTH;
    return true;
  }
  void start(O* s, float in_left_x, float in_right_x) {
    is_set_up_ = true;
    reserved_pos_ = {s->x(), s->y()};
    dir_change_count_ = 0;
    left_x_ = in_left_x;
    right_x_ = in_right_x;
    state_ = state::ATTACK_MOVE;
    move_home_time_ = 0.0f;
    move_home_total_duration_ = 0.0f;
    s->remove_cooltime(cooltime_enum::SKILL);
    s->ani_using_name("skill_loop", true, false);
  }
  void set_dir(O* s, dir in_dir) {
    dir_ = in_dir;
    s->set_dir(in_dir, true);
  }
  void move_x(O* s, float in_vel, float in_time_elapsed) const {
    if (in_time_elapsed <= 0.0f) return;
    const float dx = in_vel * in_time_elapsed;
    s->set_x(dir_ == dir::LEFT ? s->x() - dx : s->x() + dx);
  }
  // At the turning point of the travel: turns, counts the turn and uses the skill.
  bool check_arrive(O* s) {
    const bool arrived = dir_ == dir::LEFT ? s->x() <= left_x_ : s->x() >= right_x_;
    if (!arrived) return false;
    set_dir(s, dir_ == dir::LEFT ? dir::RIGHT : dir::LEFT);
    ++dir_change_count_;
    s->use_skill();
    return true;
  }
  bool is_last_turn() const { return dir_change_count_ >= max_dir_change_; }
  // Finishing: true once the allowed time is spent (the state has been left then).
  bool move_home(O* s, float in_time_elapsed) {
    move_home_time_ += in_time_elapsed;
    if (move_home_time_ <= move_home_total_duration_) return false;
    next_state(s);
    return true;
  }
  // A step that is not a sweep: without set-up back to the basic state, finishing
  // moves by `in_move` until the time is spent; false for a sweeping step.
  template <class F>
  bool step_outside_sweep(O* s, float in_time_elapsed, F&& in_move) {
    if (!is_set_up_) {
      next_state(s);
      return true;
    }
    if (state_ != state::HOME_MOVE) return false;
    if (!move_home(s, in_time_elapsed)) in_move();
    return true;
  }
  void begin_home_move(float in_duration) {
    state_ = state::HOME_MOVE;
    move_home_time_ = 0.0f;
    move_home_total_duration_ = in_duration;
  }
  static void next_state(O* s) { s->set_basic_state(); }

  bool is_set_up_ = false;
  dir dir_ = dir::NONE;
  int dir_change_count_ = 0;
  engine::vec2 reserved_pos_{};
  float left_x_ = 0.0f;
  float right_x_ = 0.0f;
  state state_ = state::ATTACK_MOVE;
  float move_home_time_ = 0.0f;
  float move_home_total_duration_ = 0.0f;

 private:
  int max_dir_change_;
};

}  // namespace ns_unit
