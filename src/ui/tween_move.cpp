/*
 * Both hooks may fire; start_tween refuses the second while playing.
 */
#include "ui/tween_move.h"

bool tween_move::start_tween() { return start_tween_internal(loop_type_, pos_); }

void tween_move::start() {
  if (is_play_auto_) start_tween();
}

void tween_move::on_enable() {
  if (is_play_auto_) start_tween();
}
