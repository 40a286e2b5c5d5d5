#include "ui/canvas_exception.h"

#include "engine/ui_screen.h"

void canvas_exception::init() { scaler_ = get_component<engine::canvas_scaler>(); }

bool canvas_exception::check_exception() {
  engine::canvas_scaler* scaler = scaler_.get();
  if (!scaler || resolution_y_ < 1) return false;
  did_check_ = true;
  const engine::vec2 screen = engine::screen_size();
  const float screen_aspect = screen.x / screen.y;
  const float reference_aspect = static_cast<float>(resolution_x_) / static_cast<float>(resolution_y_);
  if (screen_aspect > reference_aspect) return false;
  const engine::vec2 reference = scaler->reference_resolution();
  scaler->set_reference_resolution({reference.x, reference_aspect / screen_aspect * reference.y});
  return true;
}
