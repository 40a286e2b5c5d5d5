#include "ui/touch_checker.h"

#include <cmath>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "ui/ui_input_links.h"
#include "ui/ui_raycast_mgr.h"

namespace ns_touch_checker {
namespace {

// Held with fewer than two fingers down: a second finger counts as a release.
bool is_held(engine::key_code in_key) {
  return engine::input::touch_count() < 2 && engine::input::key(in_key);
}

// Went down since the last frame, with fewer than two fingers down.
bool is_pressed(engine::key_code in_key) {
  return engine::input::touch_count() < 2 && engine::input::key_down(in_key);
}

void set_is_scrolling(bool in_value) {
  game_info_mgr::instance().set_is_scrolling(in_value);
}

}  // namespace

// --- press and hold ------------------------------------------------------------

touch_checker_continuity_ui::touch_checker_continuity_ui(engine::game_object* in_owner,
                                                         engine::game_object* in_touch_obj,
                                                         engine::key_code in_key_code,
                                                         float in_touch_interval_start,
                                                         float in_touch_interval_normal)
    : canvas_(in_owner ? in_owner->get_component_in_parent<engine::canvas>(true) : nullptr),
      touch_obj_(in_touch_obj),
      key_code_(in_key_code),
      touch_interval_start_(in_touch_interval_start),
      touch_interval_normal_(in_touch_interval_normal) {}

void touch_checker_continuity_ui::reset() {
  state_ = mouse_state::UP;
  current_time_ = 0.0f;
}

void touch_checker_continuity_ui::update() {
  // A template may wake before it is placed under its canvas: look again.
  if (!canvas_ && touch_obj_) canvas_ = touch_obj_->get_component_in_parent<engine::canvas>(true);
  if (!canvas_ || ns_ui::is_tutorial_playing()) return;
  if (!is_held(key_code_)) {
    reset();  // a release raises nothing
    // A press and release within one frame (a touchpad's tap) still counts once.
    if (is_pressed(key_code_)) {
      start_press();
      reset();
    }
    return;
  }
  if (state_ == mouse_state::UP) {
    start_press();
  } else if (state_ == mouse_state::DOWN) {
    current_time_ += game_mgr::instance().time_elapsed_origin();
    if (current_time_ >= touch_interval_) {
      touch_interval_ = touch_interval_normal_;
      current_time_ = 0.0f;
      dispatch_touch();
    }
  }
}

void touch_checker_continuity_ui::start_press() {
  engine::vec2 at;
  if (!ns_raycast::ui_raycast_mgr::instance().compute_raycast(touch_obj_.get(), canvas_.get(), at)) {
    state_ = mouse_state::DOWN_EXCEPTION;
    return;
  }
  state_ = mouse_state::DOWN;
  touch_interval_ = touch_interval_start_;
  dispatch_touch();
}

// --- drag ----------------------------------------------------------------------

touch_checker_ui::touch_checker_ui(engine::game_object* in_owner, engine::game_object* in_touch_obj,
                                   engine::key_code in_key_code, bool in_is_enable_on_btn)
    : raycaster_(in_owner ? in_owner->get_component_in_parent<engine::graphic_raycaster>(true) : nullptr),
      event_system_(engine::event_system::current()),
      camera_(engine::camera::main()),
      touch_obj_(in_touch_obj),
      key_code_(in_key_code),
      is_enable_on_btn_(in_is_enable_on_btn) {
  if (event_system_) pointer_event_data_.emplace();
}

engine::vec2 touch_checker_ui::mouse_world_pos() const {
  const engine::vec2 pointer = engine::input::pointer_position();
  if (const engine::camera* cam = camera_.get()) return cam->screen_to_world(pointer);
  // A scene without a main camera (the tools, the world map) still drags its
  // surface: through the conversion of the canvas the surface lies on.
  const engine::canvas* on = raycaster_ ? raycaster_->owner()->get_component<engine::canvas>() : nullptr;
  return on != nullptr ? on->screen_to_world(pointer) : engine::vec2{};
}

void touch_checker_ui::reset() {
  if (state_ == mouse_state::DRAG) dispatch_drag_end();
  state_ = mouse_state::UP;
  touch_pos_ = {};
  touch_start_pos_ = {};
  set_is_scrolling(false);
}

void touch_checker_ui::update() {
  // No tutorial check here: a drag must always be able to end (and clear the
  // session's scroll flag); the drag's user drops moves while a tutorial plays.
  if (!raycaster_ || !pointer_event_data_) return;
  if (!is_held(key_code_)) {
    reset();
    return;
  }
  if (state_ == mouse_state::UP)
    press();
  else if (state_ == mouse_state::DOWN || state_ == mouse_state::DRAG)
    move();
}

void touch_checker_ui::press() {
  const auto& anything = ns_ui::input_links::instance().is_popup_show_anything;
  if (anything && anything()) {
    state_ = mouse_state::DOWN_EXCEPTION;
    return;
  }
  pointer_event_data_->position = engine::input::pointer_position();
  std::vector<engine::raycast_result> hits;
  raycaster_->raycast(pointer_event_data_->position, hits);
  bool found = false;
  for (const auto& h : hits) {
    const engine::game_object* hit = h.object.get();
    if (!hit) continue;
    if (hit == touch_obj_.get()) {
      touch_pos_ = touch_start_pos_ = mouse_world_pos();
      found = true;
    } else if (hit->get_component<engine::button>() && !is_enable_on_btn_) {
      state_ = mouse_state::DOWN_EXCEPTION;
      return;
    }
  }
  state_ = found ? mouse_state::DOWN : mouse_state::DOWN_EXCEPTION;
}

void touch_checker_ui::move() {
  const engine::vec2 now = mouse_world_pos();
  if (state_ == mouse_state::DOWN) {
    if (std::fabs(now.x - touch_start_pos_.x) < DRAG_START_DISTANCE &&
        std::fabs(now.y - touch_start_pos_.y) < DRAG_START_DISTANCE)
      return;
    state_ = mouse_state::DRAG;
    set_is_scrolling(true);
  }
  const engine::vec2 delta{now.x - touch_pos_.x, now.y - touch_pos_.y};
  if (delta.x == 0.0f && delta.y == 0.0f) return;
  dispatch_drag(delta.x, delta.y);
  touch_pos_ = now;
}

}  // namespace ns_touch_checker
