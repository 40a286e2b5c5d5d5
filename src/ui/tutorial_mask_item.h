#pragma once
// ns_tutorial::tutorial_mask_item: one dark panel of the tutorial mask, with
// its own fade. Its rectangle is anchored and pivoted at its top-left corner
// relative to the mask's top-left corner (y upward), so a panel whose top
// edge lies y units down is placed at (x, -y).
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_rect_transform.h"
#include "ui/tween_alpha_ui_image.h"

namespace ns_tutorial {

class tutorial_mask_item : public engine::component {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_mask_item";

  // Shows itself at (x, y) sized (w, h) and fades from `in_from_alpha` to
  // `in_to_alpha` over the duration; without a fade (duration 0 or less, a
  // from alpha below 0, no tween, equal alphas) the alpha is set at once.
  // False without its UI rectangle.
  bool set_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha, float in_from_alpha,
                float in_duration);
  // False without a tween.
  bool stop_tween();
  // Stops the fade. True.
  bool reset();

  void set_tween(tween_alpha_ui_image* in_tween) { tween_ = in_tween; }
  engine::rect_transform* rect_transform() const { return rect_transform_.get(); }

 protected:
  void awake() override;

 private:
  void set_alpha_now(float in_alpha);

  engine::ref<tween_alpha_ui_image> tween_;
  engine::ref<engine::rect_transform> rect_transform_;
};

}  // namespace ns_tutorial
