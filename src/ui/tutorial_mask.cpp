/*
 * Frames a rectangular hole with four panels and turns a press on them, or Enter, into one step of
 * the tutorial. set_info cuts the canvas into a top, left, right and bottom strip and hands each
 * to its panel. Presses reach onClick through tutorial_mask_click, and is_touch_enable_ decides
 * whether they count.
 */
#include "ui/tutorial_mask.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"
#include "ui/tutorial_mgr.h"

namespace ns_tutorial {

void tutorial_mask::set_items(tutorial_mask_item* in_left, tutorial_mask_item* in_top, tutorial_mask_item* in_right,
                              tutorial_mask_item* in_bottom) {
  item_left_ = in_left;
  item_top_ = in_top;
  item_right_ = in_right;
  item_bottom_ = in_bottom;
}

bool tutorial_mask::reset() {
  is_touch_enable_ = false;
  // A panel can still be null here, as when awake runs before set_items; hide skips it.
  for (tutorial_mask_item* item : {item_left(), item_top(), item_right(), item_bottom()}) hide(item);
  return true;
}

void tutorial_mask::onClick() {
  if (!is_touch_enable_) return;
  // Cleared before next_step, which can run a waiting step at once. If that step switches touches
  // on again, clearing afterwards would undo it.
  is_touch_enable_ = false;
  tutorial_mgr::instance().next_step(tutorial_mgr::NEXT_STEP_DELAY);
}

void tutorial_mask::update() {
  if (is_touch_enable_ && engine::input::key_down(engine::key_code::enter)) onClick();
}

bool tutorial_mask::set_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha,
                             float in_from_alpha, float in_duration) {
  engine::vec2 canvas{};
  if (const auto* rect = get_component<engine::rect_transform>()) {
    const engine::vec3 scale = owner()->local_scale();
    canvas = {rect->size().x * scale.x, rect->size().y * scale.y};
  }
  const float w_all = canvas.x;
  const float h_all = canvas.y;
  if (in_x <= 0.0f && in_y <= 0.0f && in_width <= 0.0f && in_height <= 0.0f) {
    reset();
    place(item_top(), 0.0f, 0.0f, w_all, h_all, in_to_alpha, in_from_alpha, in_duration);
    return true;
  }
  // The top and bottom strips take the full width and the side strips only the hole's height, so
  // no two panels overlap and darken twice. On a 1000 x 600 canvas a hole at (100, 50) sized 200 x
  // 80 gives a top of 1000 x 50, a left of 100 x 80, a right of 700 x 80 at x 300, and a bottom of
  // 1000 x 470 at y -130.
  const float right = in_x + in_width;
  const float bottom = in_y + in_height;
  place(item_top(), 0.0f, 0.0f, w_all, in_y, in_to_alpha, in_from_alpha, in_duration);
  place(item_left(), 0.0f, -in_y, in_x, in_height, in_to_alpha, in_from_alpha, in_duration);
  place(item_right(), right, -in_y, w_all - right, in_height, in_to_alpha, in_from_alpha, in_duration);
  place(item_bottom(), 0.0f, -bottom, w_all, h_all - bottom, in_to_alpha, in_from_alpha, in_duration);
  return true;
}

void tutorial_mask::place(tutorial_mask_item* in_item, float in_x, float in_y, float in_width, float in_height,
                          float in_to_alpha, float in_from_alpha, float in_duration) {
  if (!in_item) return;
  // A hole that touches or crosses a canvas edge leaves a zero or negative strip there: with x at
  // 0 the left panel has no width.
  if (in_width <= 0.0f || in_height <= 0.0f) {
    hide(in_item);
    return;
  }
  in_item->set_info(in_x, in_y, in_width, in_height, in_to_alpha, in_from_alpha, in_duration);
}

void tutorial_mask::hide(tutorial_mask_item* in_item) {
  if (!in_item) return;
  in_item->stop_tween();
  in_item->owner()->set_active(false);
}

void tutorial_mask_click::on_pointer_click(const engine::pointer_event_data&) {
  if (auto* mask = get_component_in_parent<tutorial_mask>()) mask->onClick();
}

}  // namespace ns_tutorial
