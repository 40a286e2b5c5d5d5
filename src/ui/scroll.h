#pragma once
// ns_scroll::scroll: drags the battle camera sideways with the finger,
// between the left and right edges of the battlefield's collider. The camera
// moves opposite to the finger by `move_offset_` world units per dragged
// pixel (0.009 on a phone build, 0.02 otherwise) and is clamped so that its
// view stays within the bounds. A press counts only when it lands on the
// battlefield (a physics ray from the camera) and not on UI or while a popup
// shows; every counted press raises the battle context's
// `scroll_manual_start` and its release `scroll_manual_end`. Nothing happens
// while no battle runs or a tutorial plays. On the hub's `scroll_refresh`
// the camera is clamped again. Inert without a collider or a camera.
#include <optional>
#include <vector>

#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/ui_camera.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "frame/component_custom_callback.h"
#include "ui/mouse_state.h"

namespace ns_scroll {

class scroll : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr float MOVE_OFFSET_MOBILE = 0.009f;
  static constexpr float MOVE_OFFSET_OTHER = 0.02f;

  // The scene's battlefield collider and battle camera.
  scroll(engine::box_collider* in_target, engine::camera* in_target_camera)
      : target_(in_target), target_camera_(in_target_camera) {}

  // Pointer record, the scene's UI raycasters, the drag factor, the bounds
  // and the camera at the left end; nothing without collider or camera.
  void init();
  bool add_event() override;

  // Bounds from the collider: its centre x -/+ half its size x. False without one.
  bool set_bound();
  // The right bound back to the collider's; false when it already is.
  bool reset_bound_right();
  // Half width from the camera, then the camera to the left (right) end.
  bool reset_camera_pos();
  bool reset_camera_pos_right();
  // The camera's world x (y and z kept), then refresh_pos. False without a camera.
  bool set_camera_pos(float in_x);
  // Clamps the camera's local x so the view lies within the bounds; true
  // when it moved the camera.
  bool refresh_pos();
  // Nothing (false) for |offset| below move_enable_offset_; else the camera
  // to its world x minus the offset.
  bool move_camera(float in_offset);

  void onScrollRefresh() { refresh_pos(); }

  engine::camera* target_camera() const { return target_camera_.get(); }
  // The camera's object; null without a camera.
  engine::game_object* camera_object() const;
  // Stops the camera's tweens and eases it (out quadratic) to the world x
  // over the seconds, y and z kept; false without a camera. The scenes'
  // opening sweeps pan this way.
  bool pan_camera(float in_x, float in_duration) const;
  float camera_width_half() const noexcept { return camera_width_half_; }
  float bound_left() const noexcept { return bound_left_; }
  float bound_right() const noexcept { return bound_right_; }
  // Ignored below the left bound.
  void set_bound_right(float in_value);
  float bound_right_origin() const noexcept { return bound_right_origin_; }
  float move_left() const noexcept { return bound_left_ + camera_width_half_; }
  float move_right() const noexcept { return bound_right_ - camera_width_half_; }
  float move_right_origin() const noexcept { return bound_right_origin_ - camera_width_half_; }
  float camera_right() const noexcept { return bound_left_ + 2.0f * camera_width_half_; }
  float move_offset() const noexcept { return move_offset_; }
  float move_enable_offset() const noexcept { return move_enable_offset_; }
  void set_move_enable_offset(float in_value) noexcept { move_enable_offset_ = in_value; }
  mouse_state::state state() const noexcept { return state_; }

 protected:
  void awake() override;
  void update() override;

 private:
  bool can_drag() const;
  void press();
  void drag();
  void release();
  bool is_pointer_over_ui() const;

  engine::ref<engine::box_collider> target_;
  engine::ref<engine::camera> target_camera_;
  float move_enable_offset_ = 0.002f;
  engine::ref<engine::game_object> target_camera_transform_;
  float move_offset_ = MOVE_OFFSET_OTHER;
  std::optional<engine::pointer_event_data> pointer_event_data_;
  std::vector<engine::ref<engine::graphic_raycaster>> graphic_raycaster_;
  float start_scroll_x_ = 0.0f;
  mouse_state::state state_ = mouse_state::UP;
  float bound_left_ = 0.0f;
  float bound_right_ = 0.0f;
  float bound_right_origin_ = 0.0f;
  float camera_width_half_ = 0.0f;
};

}  // namespace ns_scroll
