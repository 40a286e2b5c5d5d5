/*
 * Keeps a reference to the tagged parent object and moves only that object, while the view
 * functions ask for the main camera again on each call. A shake writes the parent's local
 * position, and camera_rect takes the same offset out again. Replacing or dropping the parent
 * first stops its tweens and puts it back at zero.
 */
#include "ui/camera_mgr.h"

#include "engine/tween.h"
#include "engine/ui_camera.h"
#include "frame/util_tween.h"

namespace ns_camera {

camera_mgr& camera_mgr::instance() {
  static camera_mgr mgr;
  return mgr;
}

// Runs on the first instance() call; a tagged object that appears later is found only by another
// init, set_camera_parent or re_init.
camera_mgr::camera_mgr() { init(); }

void camera_mgr::init() {
  if (!obj_camera_parent_) set_camera_parent();
}

bool camera_mgr::set_camera_parent() {
  if (obj_camera_parent_) return false;
  obj_camera_parent_ = engine::find_with_tag(TAG_CAMERA_PARENT);
  return static_cast<bool>(obj_camera_parent_);
}

void camera_mgr::re_init() {
  // Has to come first, because set_camera_parent refuses while an object is held.
  reset();
  set_camera_parent();
}

void camera_mgr::reset() {
  // Needs the reference, so it runs before the reference is dropped.
  stop_tween();
  obj_camera_parent_.reset();
}

bool camera_mgr::stop_tween() {
  engine::game_object* obj = obj_camera_parent_.get();
  if (!obj) return false;
  // Tweens stop before the position is zeroed, or a running one could move the object away again.
  engine::stop_tweens(obj);
  return reset_pos();
}

bool camera_mgr::reset_pos() {
  engine::game_object* obj = obj_camera_parent_.get();
  if (!obj) return false;
  obj->set_local_position({});
  return true;
}

bool camera_mgr::shake(float in_amount, float in_seconds) {
  // Checked before the stop below, so a call refused here leaves a running shake alone.
  if (in_seconds <= 0.0f || in_amount <= 0.0f || !obj_camera_parent_) return false;
  // The old shake ends here even if the utility then refuses the new one.
  stop_tween();
  return util_tween::instance().shake(obj_camera_parent_.get(), in_amount, in_seconds) > 0;
}

std::optional<ns_rect::rect> camera_mgr::camera_rect() const {
  const engine::camera* cam = engine::camera::main();
  if (!cam) return std::nullopt;
  engine::vec3 pos = cam->owner()->position();
  // Without the shake: the parent rests at zero, and a rush turning at the
  // view's edges would otherwise turn elsewhere with effects off.
  const engine::game_object* parent = obj_camera_parent_.get();
  // Only a camera directly below the held parent is corrected; with any other parent its position
  // is used as it is.
  if (parent != nullptr && cam->owner()->parent() == parent) {
    const engine::vec3 shake = parent->local_position();
    pos = {pos.x - shake.x, pos.y - shake.y, pos.z - shake.z};
  }
  const float half_w = cam->aspect() * cam->orthographic_size();
  const float half_h = cam->orthographic_size();
  return ns_rect::rect(pos.x - half_w, pos.x + half_w, pos.y + half_h, pos.y - half_h);
}

float camera_mgr::camera_width() const {
  const engine::camera* cam = engine::camera::main();
  return cam ? 2.0f * cam->aspect() * cam->orthographic_size() : 0.0f;
}

float camera_mgr::camera_height() const {
  const engine::camera* cam = engine::camera::main();
  return cam ? 2.0f * cam->orthographic_size() : 0.0f;
}

}  // namespace ns_camera
