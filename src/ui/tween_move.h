#pragma once
// tween_move: moves its object to the world position `pos_`; with
// `is_play_auto_` the move starts when the component starts and whenever it
// is enabled (a disable stops it).
#include "engine/tween.h"
#include "engine/vec.h"
#include "ui/tween_move_abstract.h"

class tween_move : public tween_move_abstract {
 public:
  // The move to `pos_` with `loop_type_`; false while one is playing.
  bool start_tween();

  engine::tween_loop loop_type() const noexcept { return loop_type_; }
  void set_loop_type(engine::tween_loop in_value) noexcept { loop_type_ = in_value; }
  engine::vec3 pos() const noexcept { return pos_; }
  void set_pos(engine::vec3 in_value) noexcept { pos_ = in_value; }
  bool is_play_auto() const noexcept { return is_play_auto_; }
  void set_is_play_auto(bool in_value) noexcept { is_play_auto_ = in_value; }

 protected:
  void start() override;
  void on_enable() override;

 private:
  engine::tween_loop loop_type_ = engine::tween_loop::none;
  engine::vec3 pos_{};
  bool is_play_auto_ = true;
};
