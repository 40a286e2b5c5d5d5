/*
 * Derives the scaler's reference from the first one it saw, so repeated checks do not build on
 * each other's results.
 */
#include "ui/canvas_exception.h"

#include "engine/ui_screen.h"

void canvas_exception::init() { scaler_ = get_component<engine::canvas_scaler>(); }

bool canvas_exception::check_exception() {
  engine::canvas_scaler* scaler = scaler_.get();
  if (!scaler || resolution_y_ < 1) return false;
  // Stored at the first check only, because later the scaler may hold an enlarged height.
  if (!did_check_) base_reference_ = scaler->reference_resolution();
  did_check_ = true;
  const engine::vec2 screen = engine::screen_size();
  checked_screen_ = screen;
  const float screen_aspect = screen.x / screen.y;
  const float reference_aspect = static_cast<float>(resolution_x_) / static_cast<float>(resolution_y_);
  const engine::vec2 reference = base_reference_;
  // A wider screen gets the first reference back, which undoes an earlier enlargement.
  if (screen_aspect > reference_aspect) {
    scaler->set_reference_resolution(reference);
    return false;
  }
  // With a 1920 by 1080 reference on a 4:3 screen the height becomes 1.333 * 1080 = 1440.
  scaler->set_reference_resolution({reference.x, reference_aspect / screen_aspect * reference.y});
  return true;
}

void canvas_exception::update() {
  const engine::vec2 screen = engine::screen_size();
  if (did_check_ && (screen.x != checked_screen_.x || screen.y != checked_screen_.y)) check_exception();
}
