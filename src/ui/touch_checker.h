#pragma once
// ns_touch_checker: plain objects their owners poll once a frame.
//   touch_checker_continuity_ui  press and hold with repeat (repeating buttons)
//   touch_checker_ui             drag detection in world units (UI drag-scroll)
// The repeat ignores input while a tutorial plays (the drag's user drops the
// moves instead, so a drag can always end). Both count two or more touches
// as a release.
#include <optional>

#include "engine/input.h"
#include "engine/ref.h"
#include "engine/ui_camera.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "frame/multicast_event.h"
#include "ui/mouse_state.h"

namespace ns_touch_checker {

// Holder of the name only; neither checker derives from it.
class touch_checker {};

class touch_checker_continuity_ui {
 public:
  using delegate_touch = void();

  // The canvas is the one above in_owner; in_touch_obj must be hit first.
  touch_checker_continuity_ui(engine::game_object* in_owner, engine::game_object* in_touch_obj,
                              engine::key_code in_key_code, float in_touch_interval_start,
                              float in_touch_interval_normal);

  // Raised at the press and at every repeat.
  multicast_event<delegate_touch> event_touch;

  // Once a frame: a press on the touch object raises touch at once, again
  // after the first wait and then after every later wait while held (unscaled
  // time, at most one event a frame). A press released within the same frame
  // raises touch once.
  void update();
  // State UP, timer 0.
  void reset();
  // Raises touch now; false without subscribers.
  bool dispatch_touch() { return event_touch.dispatch(); }
  // Drops every subscriber.
  void dispose() { event_touch.clear(); }

  mouse_state::state state() const noexcept { return state_; }

 private:
  // The press's raycast: on the touch object, DOWN and touch raised; elsewhere DOWN_EXCEPTION.
  void start_press();

  engine::ref<engine::canvas> canvas_;
  engine::ref<engine::game_object> touch_obj_;
  mouse_state::state state_ = mouse_state::UP;
  engine::key_code key_code_;
  float touch_interval_start_;
  float touch_interval_normal_;
  float touch_interval_ = 0.0f;
  float current_time_ = 0.0f;
};

class touch_checker_ui {
 public:
  using delegate_drag = void(engine::vec2);
  using delegate_drag_end = void();

  // A move of this many world units on either axis from the press starts a drag.
  static constexpr float DRAG_START_DISTANCE = 0.1f;

  // Finds the raycaster above in_owner, the scene's event system and the main camera.
  // in_is_enable_on_btn: a press on a button inside the surface may still start a drag.
  touch_checker_ui(engine::game_object* in_owner, engine::game_object* in_touch_obj, engine::key_code in_key_code,
                   bool in_is_enable_on_btn);

  // Raised with the movement since the last drag event, in world units.
  multicast_event<delegate_drag> event_drag;
  // Raised when a drag ends.
  multicast_event<delegate_drag_end> event_drag_end;

  // Once a frame (see the .cpp for the steps).
  void update();
  // Ends a drag (raising drag_end when one was under way), state UP,
  // positions zero, the session's scroll flag cleared.
  void reset();
  bool dispatch_drag(float in_x, float in_y) { return event_drag.dispatch({in_x, in_y}); }
  bool dispatch_drag_end() { return event_drag_end.dispatch(); }
  void dispose() {
    event_drag.clear();
    event_drag_end.clear();
  }

  // The pointer through the main camera's screen-to-world conversion; without
  // one, through the raycaster's canvas (screen pixels on an overlay canvas).
  engine::vec2 mouse_world_pos() const;
  mouse_state::state state() const noexcept { return state_; }

 private:
  void press();
  void move();

  engine::ref<engine::graphic_raycaster> raycaster_;
  engine::ref<engine::event_system> event_system_;
  std::optional<engine::pointer_event_data> pointer_event_data_;
  engine::ref<engine::camera> camera_;
  engine::ref<engine::game_object> touch_obj_;
  engine::vec2 touch_pos_{};
  engine::vec2 touch_start_pos_{};
  mouse_state::state state_ = mouse_state::UP;
  engine::key_code key_code_;
  bool is_enable_on_btn_;
};

}  // namespace ns_touch_checker
