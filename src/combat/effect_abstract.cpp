/*
 * Runs one effect object from creation to its end: the model is built and the box read on awake,
 * showing activates the object and plays "normal", and the model's completion event leads back to
 * the listeners of this effect.
 */
#include "combat/effect_abstract.h"

#include "engine/game_object.h"
#include "units/view_frame.h"

namespace ns_effect {

void effect_abstract::awake() {
  if (engine::game_object* picture = model_obj_.get()) {
    auto made = std::make_unique<model::model_spine>();
    // A failed init leaves the model null; showing then still activates the object but plays
    // nothing.
    if (made->init(picture)) model_ = std::move(made);
  }
  if (auto frame = ns_unit::take_frame_rect(rect_collider_)) rect_ = *frame;
  // Comes after the model is built, because add_event listens to it only if it exists.
  add_event();
}

bool effect_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  if (model_) listen(model_->event_complete, this, &effect_abstract::onComplete);
  return true;
}

void effect_abstract::dispose() {
  ComponentCustomCallback::dispose();
  if (model_) model_->dispose();
  model_.reset();
  event_complete.clear();
}

void effect_abstract::show(bool in_is_loop) {
  is_loop_ = in_is_loop;
  owner()->set_active(true);
  if (!model_) return;
  model_->resume();
  model_->play(ANI_NORMAL, in_is_loop, true);
}

void effect_abstract::hide() {
  if (model_) model_->stop();
  owner()->set_active(false);
}

bool effect_abstract::play_ani(const std::string& in_name, bool in_is_loop) {
  return model_ && model_->play(in_name, in_is_loop, true);
}

bool effect_abstract::resume_ani() { return model_ && model_->resume(); }
bool effect_abstract::stop_ani() { return model_ && model_->stop(); }

bool effect_abstract::reset_model_pos(int32_t in_anchor) {
  return ns_unit::place_by_anchor(model_obj_.get(), rect_, in_anchor);
}

void effect_abstract::onComplete(const std::string& in_name) {
  // A looping showing ignores completions, so it ends through hide.
  if (is_loop_ || in_name.empty()) return;
  if (in_name == ANI_NORMAL) {
    owner()->set_active(false);
    dispatch_complete();
    return;
  }
  play_ani(ANI_NORMAL, false);
}

}  // namespace ns_effect
