#pragma once
// tween_move2: slides a UI panel between the place where it is shown
// (`default_pos_`, read from the panel at the end of its first frame) and
// the place where it is hidden (`target_pos_`), on the event hub's
// `event_move_tween_start` (show or hide, directly or sliding). It subscribes
// at the end of its first frame and unsubscribes when destroyed; after an
// orientation change (`event_tween_default_pos_refresh`) it re-reads the x
// of its shown place. Positions are anchored positions of its rect_transform.
#include "engine/routine.h"
#include "engine/vec.h"
#include "ui/tween_move_abstract.h"

class tween_move2 : public tween_move_abstract {
 public:
  // Stops a running move; direct: jumps to `default_pos_`, else slides there
  // from `target_pos_`. The answer of set_pos / start_tween.
  bool show_tween(bool in_is_direct);
  // The same towards `target_pos_`, from `default_pos_`.
  bool hide_tween(bool in_is_direct);
  // False without a rect_transform; else the anchored position and
  // `current_pos_` become in_pos; true.
  bool set_pos(engine::vec2 in_pos);
  // Refused (false) when in_dest_pos is `current_pos_` already or without a
  // rect_transform; else slides (no loop) from in_src_pos to in_dest_pos.
  bool start_tween(engine::vec2 in_src_pos, engine::vec2 in_dest_pos);
  // Reads `default_pos_` from the panel now (only x with in_is_x_only);
  // false without a rect_transform.
  bool set_default_pos(bool in_is_x_only);

  // The hub's handlers.
  void onTweenStart(bool in_is_show, bool in_is_direct);
  void onDefaultPosRefresh();

  bool add_event() override;
  bool remove_event() override;

  engine::vec2 target_pos() const noexcept { return target_pos_; }
  void set_target_pos(engine::vec2 in_value) noexcept { target_pos_ = in_value; }
  engine::vec2 default_pos() const noexcept { return default_pos_; }
  engine::vec2 current_pos() const noexcept { return current_pos_; }

 protected:
  void awake() override;

 private:
  engine::routine read_default_pos_later();

  engine::vec2 target_pos_{};
  engine::vec2 default_pos_{};
  engine::vec2 current_pos_{};
  engine::routine_handle first_frame_;
};
