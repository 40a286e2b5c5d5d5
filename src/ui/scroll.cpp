/*
 * Turns a held pointer into clamped sideways camera moves. Waking measures the bounds and puts the
 * camera at the left end; from then on update steps the press state from UP through DOWN to DRAG
 * and back, with DOWN_EXCEPTION for a press that began on UI. Dragging and the resets set the
 * camera through set_camera_pos, which ends in refresh_pos. That clamp uses the half width stored
 * by the last reset, so a reset has to follow a change of the camera's size or aspect.
 */
#include "ui/scroll.h"

#include <cmath>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "ui/ui_input_links.h"
#include "frame/conf.h"

namespace ns_scroll {
namespace {

// Two or more fingers count as a release.
bool is_held() { return engine::input::touch_count() < 2 && engine::input::key(engine::key_code::mouse0); }

// The list is a snapshot taken when init runs: a raycaster added later does not block presses
// until init runs again.
std::vector<engine::ref<engine::graphic_raycaster>> scene_raycasters() {
  std::vector<engine::ref<engine::graphic_raycaster>> found;
  engine::app* a = engine::app::current();
  if (!a) return found;
  for (const auto& o : a->world().objects())
    if (!o->is_destroying())
      for (engine::graphic_raycaster* r : o->get_components<engine::graphic_raycaster>()) found.emplace_back(r);
  return found;
}

}  // namespace

void scroll::awake() {
  init();
  add_event();
}

void scroll::init() {
  if (!target_ || !target_camera_) return;
  target_camera_transform_ = target_camera_->owner();
  pointer_event_data_.emplace();
  graphic_raycaster_ = scene_raycasters();
  move_offset_ = conf::is_mobile ? MOVE_OFFSET_MOBILE : MOVE_OFFSET_OTHER;
  // Bounds come first, because the left end is worked out from them: -20 plus a half width of 8
  // puts the camera at -12.
  set_bound();
  reset_camera_pos();
}

bool scroll::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_scroll_refresh, this, &scroll::onScrollRefresh);
  return true;
}

bool scroll::set_bound() {
  const engine::box_collider* collider = target_.get();
  if (!collider) return false;
  const engine::bounds b = collider->bounds();
  bound_left_ = b.center.x - b.size.x * 0.5f;
  bound_right_ = bound_right_origin_ = b.center.x + b.size.x * 0.5f;
  return true;
}

bool scroll::reset_bound_right() {
  if (bound_right_ == bound_right_origin_) return false;
  bound_right_ = bound_right_origin_;
  return true;
}

// Changes the limit alone; the camera stays where it is until the next refresh_pos. A value equal
// to the left bound is accepted.
void scroll::set_bound_right(float in_value) {
  if (in_value < bound_left_) return;
  bound_right_ = in_value;
}

bool scroll::reset_camera_pos() {
  const engine::camera* cam = target_camera_.get();
  if (!cam) return false;
  // The orthographic size is half the view's height, so an aspect of 1.6 and a size of 5 give a
  // half width of 8.
  camera_width_half_ = cam->aspect() * cam->orthographic_size();
  return set_camera_pos(bound_left_ + camera_width_half_);
}

bool scroll::reset_camera_pos_right() {
  const engine::camera* cam = target_camera_.get();
  if (!cam) return false;
  camera_width_half_ = cam->aspect() * cam->orthographic_size();
  return set_camera_pos(bound_right_ - camera_width_half_);
}

bool scroll::set_camera_pos(float in_x) {
  engine::game_object* cam = target_camera_transform_.get();
  if (!cam) return false;
  const engine::vec3 pos = cam->position();
  cam->set_position({in_x, pos.y, pos.z});
  refresh_pos();
  return true;
}

engine::game_object* scroll::camera_object() const {
  engine::camera* cam = target_camera_.get();
  return cam != nullptr ? cam->owner() : nullptr;
}

bool scroll::pan_camera(float in_x, float in_duration) const {
  engine::game_object* cam = camera_object();
  if (cam == nullptr) return false;
  // An earlier pan still running would keep pulling the camera toward its own end. The new target
  // x is used as given, without the bounds.
  engine::stop_tweens(cam);
  const engine::vec3 at = cam->position();
  engine::tween_params params;
  params.duration = in_duration;
  params.ease = engine::tween_ease::out_quad;
  engine::tween_move(cam, {in_x, at.y, at.z}, params);
  return true;
}

bool scroll::refresh_pos() {
  engine::game_object* cam = target_camera_transform_.get();
  if (!cam) return false;
  engine::vec3 local = cam->local_position();
  // With bounds of -20 and 20 and a half width of 8, x may lie from -12 to 12: 18 becomes 12,
  // while exactly 12 is left alone and returns false.
  if (local.x - camera_width_half_ < bound_left_)
    local.x = bound_left_ + camera_width_half_;
  else if (local.x + camera_width_half_ > bound_right_)
    local.x = bound_right_ - camera_width_half_;
  else
    return false;
  cam->set_local_position(local);
  return true;
}

bool scroll::move_camera(float in_offset) {
  const engine::game_object* cam = target_camera_transform_.get();
  if (!cam || std::fabs(in_offset) < move_enable_offset_) return false;
  return set_camera_pos(cam->position().x - in_offset);
}

bool scroll::can_drag() const {
  return target_camera_ && pointer_event_data_ && target_ && game_info_mgr::instance().is_game_ing() &&
         !ns_ui::is_tutorial_playing();
}

void scroll::update() {
  // While dragging is not allowed the state stays as it was, so a button let go in that time is
  // released on the first allowed update.
  if (!can_drag()) return;
  if (is_held()) {
    if (state_ == mouse_state::UP) press();
    // Tested after press, so a fresh press passes through drag in the same update; its offset is
    // zero and the state is DRAG from the first frame.
    if (state_ == mouse_state::DOWN || state_ == mouse_state::DRAG) drag();
    return;
  }
  if (state_ != mouse_state::UP) release();
}

void scroll::press() {
  // UI is asked before the field, since a button can lie over it. DOWN_EXCEPTION lasts until the
  // release, so sliding off the button does not start a drag.
  if (is_pointer_over_ui()) {
    state_ = mouse_state::DOWN_EXCEPTION;
    return;
  }
  const engine::vec2 pointer = engine::input::pointer_position();
  engine::raycast_hit hit;
  // Over empty sky the press waits: it starts once the finger reaches the field.
  if (!engine::physics_raycast(target_camera_.get(), pointer, hit) || hit.collider != target_) return;
  start_scroll_x_ = pointer.x;
  state_ = mouse_state::DOWN;
  battle_mgr::instance().dispatch_scroll_manual_start();
}

void scroll::drag() {
  const float pointer_x = engine::input::pointer_position().x;
  move_camera((pointer_x - start_scroll_x_) * move_offset_);
  // The start follows the pointer, so each offset covers one frame's travel. A finger that turns
  // back after pushing past a bound moves the camera at once, without first undoing the excess.
  start_scroll_x_ = pointer_x;
  state_ = mouse_state::DRAG;
}

void scroll::release() {
  // A press that began on UI raised no start event, so it must not raise an end event either.
  if (state_ != mouse_state::DOWN_EXCEPTION) battle_mgr::instance().dispatch_scroll_manual_end();
  state_ = mouse_state::UP;
}

bool scroll::is_pointer_over_ui() const {
  // An empty link counts as no popup.
  const auto& anything = ns_ui::input_links::instance().is_popup_show_anything;
  if (anything && anything()) return true;
  const engine::vec2 at = engine::input::pointer_position();
  std::vector<engine::raycast_result> hits;
  for (const auto& r : graphic_raycaster_)
    if (r && r->raycast(at, hits) > 0) return true;
  return false;
}

}  // namespace ns_scroll
