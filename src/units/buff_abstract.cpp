/*
 * Runs an icon from its creation to its hiding, with the animations' ends driving the changes.
 * "show" plays once and its completion starts the "normal" loop; the completion of "hide" switches
 * the object off and fires event_hide. Without a model the animation calls do nothing.
 */
#include "units/buff_abstract.h"

#include "engine/game_object.h"
#include "engine/renderer.h"
#include "frame/util_mgr.h"
#include "units/view_frame.h"

namespace ns_buff {

void buff_abstract::awake() {
  // init comes first because add_event can listen to the model's completion only once the model
  // exists.
  init();
  set_rect();
  add_event();
}

bool buff_abstract::init() {
  engine::game_object* picture = model_obj_.get();
  if (picture == nullptr || model_) return false;
  auto made = std::make_unique<model::model_spine>();
  if (!made->init(picture)) return false;
  model_ = std::move(made);
  util_mgr::instance().reset_mesh_renderer_setting(picture->get_component<engine::mesh_renderer>());
  return true;
}

bool buff_abstract::set_rect() {
  auto frame = ns_unit::take_frame_rect(rect_collider_);
  if (!frame) return false;
  rect_ = *frame;
  return true;
}

bool buff_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  if (model_) listen(model_->event_complete, this, &buff_abstract::onComplete);
  return true;
}

bool buff_abstract::remove_event() { return ComponentCustomCallback::remove_event(); }

bool buff_abstract::set_info(const row* in_row) {
  if (in_row == nullptr) return false;
  // The row is copied, so the caller may pass the address of a local, as the factory does.
  buff_data_ = *in_row;
  reset_model_pos(in_row->anchor);
  return true;
}

bool buff_abstract::reset_model_pos(int32_t in_anchor) {
  return ns_unit::place_by_anchor(model_obj_.get(), rect_, in_anchor);
}

void buff_abstract::play_show() {
  if (!model_) return;
  if (model_->has_ani(ANI_SHOW))
    model_->play(ANI_SHOW, false, true);
  else
    model_->play(ANI_NORMAL, true, true);
}

void buff_abstract::show() {
  owner()->set_active(true);
  if (!model_) return;
  model_->resume();
  play_show();
}

bool buff_abstract::show_if_hiding() {
  if (!model_ || model_->current_ani_name() != ANI_HIDE) return false;
  play_show();
  return true;
}

// With a "hide" animation the object stays active until onComplete finishes the hide and
// dispatches; in_is_dispatch is read on the immediate path.
void buff_abstract::hide(bool in_use_ani, bool in_is_dispatch) {
  if (in_use_ani && model_ && model_->has_ani(ANI_HIDE)) {
    model_->play(ANI_HIDE, false, true);
    return;
  }
  hide_internal(in_is_dispatch);
}

void buff_abstract::hide_internal(bool in_is_dispatch) {
  if (model_) model_->stop();
  owner()->set_active(false);
  // Dispatched last, so listeners get an icon that is already stopped and inactive.
  if (in_is_dispatch) dispatch_hide();
}

// "normal" is left out so that a finished round of the loop does not restart it.
void buff_abstract::onComplete(const std::string& in_name) {
  if (in_name == ANI_HIDE) {
    hide_internal(true);
  } else if (in_name != ANI_NORMAL) {
    play_ani(ANI_NORMAL, true);
  }
}

bool buff_abstract::play_ani(const std::string& in_name, bool in_is_loop) {
  return model_ && model_->play(in_name, in_is_loop, true);
}

bool buff_abstract::stop_ani() { return model_ && model_->stop(); }
bool buff_abstract::resume_ani() { return model_ && model_->resume(); }

void buff_abstract::dispose() {
  ComponentCustomCallback::dispose();
  if (model_) model_->dispose();
  model_.reset();
  buff_data_.reset();
  event_hide.clear();
}

}  // namespace ns_buff
