#pragma once
// tween_move_abstract: the base of the movers that hand a move of their
// object to the tween library. `is_playing_` is set from the start of a move
// until it arrives or is stopped; a disable or a dispose stops it.
#include "engine/tween.h"
#include "engine/vec.h"
#include "frame/component_custom_callback.h"

class tween_move_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  // Refused (false) while playing; else moves the object to the world
  // position over `duration_` with the loop type and `ease_type_`; true.
  // False, and not playing, when the library refuses the move.
  bool start_tween_internal(engine::tween_loop in_loop_type, engine::vec3 in_pos);
  // False when not playing; else stops every library tween on the object; true.
  bool stop_tween();
  // The library's completion: the move is over.
  void onArrived();
  // Unsubscribes (the base), then stops the move.
  void dispose() override;

  bool is_playing() const noexcept { return is_playing_; }
  engine::tween_ease ease_type() const noexcept { return ease_type_; }
  void set_ease_type(engine::tween_ease in_value) noexcept { ease_type_ = in_value; }
  float duration() const noexcept { return duration_; }
  void set_duration(float in_value) noexcept { duration_ = in_value; }

 protected:
  tween_move_abstract() = default;
  void on_disable() override { stop_tween(); }

 private:
  engine::tween_ease ease_type_ = engine::tween_ease::linear;
  float duration_ = 1.0f;
  bool is_playing_ = false;
};
