/*
 * Drives a one-shot skeletal animation: awake starts a routine that waits for the graphic, builds
 * the model and then shows or hides the object. The end of the animation returns through
 * onComplete, which hides it again. Until the model exists, show and hide return false and change
 * nothing.
 */
#include "combat/effect_ui.h"

#include "engine/game_object.h"
#include "frame/game_info_mgr.h"

namespace ns_effect {

void effect_ui::awake() { start_routine(load()); }

bool effect_ui::graphic_ready() const {
  const engine::skeleton_graphic* graphic = model_obj_.get();
  return graphic != nullptr && graphic->get_skeleton() != nullptr;
}

engine::routine effect_ui::load() {
  for (int frame = 0; frame < WAIT_FRAMES_MAX && !graphic_ready(); ++frame) co_await engine::next_frame();
  auto made = std::make_unique<model::model_spine_ui>();
  if (graphic_ready() && made->init(model_obj_.get())) {
    // Stored only after a successful init, so a non-null model_ means it can be played.
    model_ = std::move(made);
    listen(model_->event_complete, this, &effect_ui::onComplete);
    ComponentCustomCallback::add_event();
    model_->set_raycast_target(false);
  }
  if (auto_use_)
    show();
  else
    hide();
}

bool effect_ui::show() {
  const float game_speed = game_info_mgr::instance().game_speed();
  if (!model_ || game_speed <= 0.0f) return false;
  owner()->set_active(true);
  // At game speed 2 the model gets 0.5; a speed of 0 was refused above because of this division.
  model_->set_speed(1.0f / game_speed);
  return model_->play(ANI_NAME_NORMAL, false);
}

bool effect_ui::hide() {
  if (!model_) return false;
  model_->pause();
  owner()->set_active(false);
  return true;
}

void effect_ui::onComplete(const std::string& in_name) {
  if (in_name == ANI_NAME_NORMAL) hide();
}

void effect_ui::dispose() {
  ComponentCustomCallback::dispose();
  if (model_) model_->dispose();
  model_.reset();
}

}  // namespace ns_effect
