/*
 * Loads the figure in a routine and applies to it whatever was asked for in the meantime. Setters
 * store their value and act at once if the model or parts exist; load() replays the stored values
 * when it finishes. Taps arrive from the button, raise the click event and start the attack
 * animation, whose end leads back to idle through the model's complete event.
 */
#include "units/unit_ui.h"

#include <algorithm>

#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/util_rect_transform.h"

namespace ns_unit {

void unit_ui::set_parts(engine::rect_transform* in_rect, engine::skeleton_graphic* in_model_obj,
                        engine::button* in_btn) {
  rect_transform_ = in_rect;
  model_obj_ = in_model_obj;
  btn_ = in_btn;
  // The callback holds the shared life flag and tests it before touching this, since the button
  // may call after the figure is gone. The id lets dispose() take the callback off.
  if (in_btn != nullptr) click_id_ = in_btn->add_on_click([this, alive = listener_life().state()] {
    if (*alive) onClick();
  });
}

void unit_ui::init() {
  // Stopping an earlier load keeps two routines from building the model side by side.
  stop_routine(loading_);
  loading_ = start_routine(load());
}

bool unit_ui::parts_ready() const {
  const engine::skeleton_graphic* graphic = model_obj_.get();
  return rect_transform_.get() != nullptr && graphic != nullptr && graphic->get_skeleton() != nullptr;
}

engine::routine unit_ui::load() {
  // The test comes before the wait, so parts that are ready cost no frame. After the last frame
  // loading goes on regardless, and may finish without a model.
  for (int frame = 0; frame < LOAD_FRAMES_MAX && !parts_ready(); ++frame) co_await engine::next_frame();
  const util_rect_transform& util = util_rect_transform::instance();
  const engine::vec2 pos = util.calc_pos_anchored(rect_transform_.get());
  const engine::vec2 size = util.calc_size(rect_transform_.get());
  rect_ = ns_rect::rect_xy(pos.x, pos.y, size.x, size.y);
  build_model();
  // Must be set before refresh_scale(), which refuses to work until then. The event goes out last,
  // so listeners find the settings applied.
  is_init_complete_ = true;
  set_btn_interactable(is_btn_interactable_reserved_);
  set_speed(speed_reserved_);
  refresh_scale();
  dispatch_init_complete();
}

void unit_ui::build_model() {
  engine::skeleton_graphic* graphic = model_obj_.get();
  if (graphic == nullptr || graphic->get_skeleton() == nullptr) return;
  auto made = std::make_unique<model::model_spine_ui>();
  // A failed init drops the new model and leaves model_ as it was.
  if (!made->init(graphic)) return;
  model_ = std::move(made);
  if (!did_add_event()) ComponentCustomCallback::add_event();
  listen(model_->event_complete, this, &unit_ui::onComplete);
  model_->set_raycast_target(false);
  // The model has to be in model_ by now; otherwise set_flip would just store the flag again.
  set_flip(is_flip_reserved_);
}

bool unit_ui::ani_idle() { return model_ && model_->play(ANI_NAME_IDLE, true); }
bool unit_ui::ani_attack() { return model_ && model_->play(ANI_NAME_ATTACK, false); }

// Before the model exists the last flag wins. Afterwards true mirrors the present scale, so x goes
// 1, -1, 1 on repeated calls, and false changes nothing.
void unit_ui::set_flip(bool in_is_flip) {
  if (!model_) {
    is_flip_reserved_ = in_is_flip;
    return;
  }
  engine::rect_transform* graphic_rect = model_->rect_transform();
  if (!in_is_flip || graphic_rect == nullptr) return;
  engine::vec3 scale = graphic_rect->owner()->local_scale();
  scale.x = -scale.x;
  graphic_rect->owner()->set_local_scale(scale);
}

bool unit_ui::set_dir(unit_enum::dir in_dir) {
  if (!unit_local_data_) return false;
  set_flip(in_dir != unit_local_data_->default_dir());
  return true;
}

void unit_ui::set_scale_info(float in_height, float in_max_scale) {
  rect_height_reserved_ = in_height;
  max_scale_reserved_ = in_max_scale;
  refresh_scale();
}

bool unit_ui::refresh_scale() {
  // The starting height of -1 fails here, which leaves an unfitted figure at its own scale.
  if (!is_init_complete_ || rect_height_reserved_ < 1.0f || max_scale_reserved_ < 0.1f || rect_.height() < 1.0f)
    return false;
  // For a rectangle 100 high, a height of 200 gives 2, cut to 1.5 if that is the largest scale.
  const float s = std::clamp(rect_height_reserved_ / rect_.height(), 0.0f, max_scale_reserved_);
  owner()->set_local_scale({s, s, s});
  return true;
}

void unit_ui::onClick() {
  if (game_info_mgr::instance().is_scrolling()) return;
  dispatch_click();
  ani_attack();
}

void unit_ui::onComplete(const std::string& in_name) {
  // Idle loops, so it needs no restart; reacting to the attack alone avoids that.
  if (in_name == ANI_NAME_ATTACK) ani_idle();
}

void unit_ui::dispose() {
  ComponentCustomCallback::dispose();
  if (engine::button* btn = btn_.get()) btn->remove_on_click(click_id_);
  if (model_) model_->dispose();
  model_.reset();
}

engine::vec2 unit_ui::position() const {
  const engine::rect_transform* rect = rect_transform_.get();
  return rect ? rect->anchored_position() : engine::vec2{};
}

void unit_ui::set_position(engine::vec2 in_position) {
  if (engine::rect_transform* rect = rect_transform_.get()) rect->set_anchored_position(in_position);
}

// Inverse of unit_x(): with a rectangle x of -25, asking for 100 anchors at 125.
void unit_ui::set_unit_x(float in_x) { set_position({in_x - rect_.x(), position().y}); }

// Undoes unit_y(): with rectangle y 0 and half height 50, asking for 20 anchors at 70.
void unit_ui::set_unit_y(float in_y) { set_position({position().x, in_y - rect_.y() + rect_.height_half()}); }

bool unit_ui::btn_interactable() const {
  const engine::button* btn = btn_.get();
  return btn != nullptr && btn->owner()->active_self();
}

void unit_ui::set_btn_interactable(bool in_interactable) {
  is_btn_interactable_reserved_ = in_interactable;
  // The button's whole object is switched on or off, which is also what btn_interactable() reads.
  if (engine::button* btn = btn_.get()) btn->owner()->set_active(in_interactable);
}

void unit_ui::set_speed(float in_speed) {
  speed_reserved_ = in_speed;
  if (model_) model_->set_speed(in_speed);
}

}  // namespace ns_unit
