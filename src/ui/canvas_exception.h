#pragma once
// canvas_exception: keeps layouts drawn for a wide screen inside narrower
// screens. At wake, when the screen is as wide as the reference aspect or
// narrower, the canvas scaler's reference height grows by reference aspect /
// screen aspect, so the reference width still fits. A canvas built in code
// checks at once (before its parts are pinned to its size); its wake then
// does not check again. When the screen's size changes later (a window
// resized, full screen on a display of other proportions) it checks again
// from the scaler's first reference.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_canvas.h"
#include "engine/ui_screen.h"

class canvas_exception : public engine::component {
 public:
  void set_resolution(int in_x, int in_y) {
    resolution_x_ = in_x;
    resolution_y_ = in_y;
  }
  // Takes the scaler of the same object.
  void init();
  // False when there is no scaler, the reference height is below 1 or the
  // screen is wider than the reference.
  bool check_exception();
  bool did_check() const noexcept { return did_check_; }

 protected:
  void awake() override {
    if (did_check_) return;
    init();
    check_exception();
  }
  void update() override;

 private:
  int resolution_x_ = engine::REFERENCE_SCREEN_WIDTH;
  int resolution_y_ = engine::REFERENCE_SCREEN_HEIGHT;
  engine::ref<engine::canvas_scaler> scaler_;
  bool did_check_ = false;
  engine::vec2 base_reference_;
  engine::vec2 checked_screen_;
};
