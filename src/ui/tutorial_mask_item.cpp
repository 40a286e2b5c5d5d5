/*
 * Places one mask panel and brings it to its target alpha, by a fade or at once. set_info shows
 * the panel, sets its rectangle, stops a fade still running and then starts the new one;
 * set_alpha_now takes over when no fade can run.
 */
#include "ui/tutorial_mask_item.h"

#include "engine/game_object.h"
#include "engine/ui_graphic.h"

namespace ns_tutorial {

void tutorial_mask_item::awake() {
  rect_transform_ = get_component<engine::rect_transform>();
  // A tween already handed in through set_tween is kept.
  if (!tween_) tween_ = get_component<tween_alpha_ui_image>();
}

bool tutorial_mask_item::set_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha,
                                  float in_from_alpha, float in_duration) {
  // Looked up here too, in case set_info is called before awake has run.
  if (!rect_transform_) rect_transform_ = get_component<engine::rect_transform>();
  if (!rect_transform_) return false;
  owner()->set_active(true);
  rect_transform_->set_anchored_position({in_x, in_y});
  rect_transform_->set_size({in_width, in_height});
  stop_tween();
  const bool can_fade = in_duration > 0.0f && in_from_alpha >= 0.0f && tween_;
  if (!can_fade || !tween_->start(in_duration, in_from_alpha, in_to_alpha, nullptr)) set_alpha_now(in_to_alpha);
  return true;
}

bool tutorial_mask_item::stop_tween() {
  if (!tween_) return false;
  tween_->stop();
  return true;
}

bool tutorial_mask_item::reset() {
  stop_tween();
  return true;
}

void tutorial_mask_item::set_alpha_now(float in_alpha) {
  // The image is set directly only when there is no tween or the tween reports failure.
  if (tween_ && tween_->set_alpha(in_alpha)) return;
  if (auto* img = get_component<engine::image>()) img->set_alpha(in_alpha);
}

}  // namespace ns_tutorial
