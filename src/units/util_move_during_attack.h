#pragma once
// util_move_during_attack: while a unit attacks or waits in a defensive
// state, nudges it off a target whose body it overlaps and, on the player's
// side, steps it vertically away from an overlapping teammate. One per
// owning state; main thread only.

#include <memory>

namespace ns_unit {

class unit;
class unit_data;
struct spread_memo;

class util_move_during_attack {
 public:
  enum class move_y_dir { NONE = 0, UP = 1, DOWN = 2 };
  static constexpr float TARGET_TIME_AFTER_DIR_CHANGE = 1.0f;
  static constexpr float TARGET_TIME_MIN = 0.01f;
  static constexpr float TARGET_TIME_MAX = 0.05f;

  util_move_during_attack();
  ~util_move_during_attack();

  // A fresh interval of 0.01 to 0.05 s; no spreading direction.
  bool reset();
  // True when an overlap step was taken this call.
  bool move(unit* in_unit, unit* in_target, float in_time_elapsed);
  bool move_when_overlap_target(unit* in_unit, const unit* in_target, float in_move) const;
  bool move_when_overlap_same_team(unit* in_unit, const unit* in_target, float in_move);
  // The nearest living, standing teammate around the unit that overlaps it
  // and is not spreading itself; null when none.
  unit* find_dest_for_move_when_overlap_same_team(const unit* in_unit) const;
  bool move_y_when_overlap_same_team(unit* in_unit, const unit* in_dest, float in_move, const unit* in_target) const;
  bool is_collision_vertical_same_team(const unit* in_unit, const unit* in_dest, bool in_is_up) const;

  float target_time() const { return target_time_; }
  move_y_dir prev_move_y_dir() const { return prev_move_y_dir_; }

 private:
  // The spreading step `move` takes once its interval is over.
  bool step(unit& io_unit, unit_data& io_record, unit* in_target, float in_time_elapsed);

  float time_ = 0.0f;
  float target_time_ = TARGET_TIME_MIN;
  move_y_dir prev_move_y_dir_ = move_y_dir::NONE;
  // What the unit's last spreading searches found, kept while the cells
  // they read stay as they were (a crowd mostly stands still).
  std::unique_ptr<spread_memo> memo_;
};

}  // namespace ns_unit
