#pragma once
// ns_scroll::scroll_auto: while automatic camera control is on, moves the
// battle camera toward the player's side's scroll target unit at `vel_`
// units per second of game time, then raises the hub's `scroll_refresh` so
// the drag component clamps it. It starts following when the unit is more
// than 1.3 units away and stops once within 1.0. A manual drag or edge
// scroll (`scroll_manual_start` .. `scroll_manual_end`) pauses it. Nothing
// happens while no battle runs, the game is paused or a tutorial plays.
#include "engine/ref.h"
#include "frame/component_custom_callback.h"

namespace ns_scroll {

class scroll_auto : public ns_custom::callback::ComponentCustomCallback {
 public:
  struct DIR {
    enum value { NONE = -1, LEFT = 0, RIGHT = 1 };
  };
  static constexpr float MARGIN_MOVING = 1.0f;
  static constexpr float MARGIN_STANDING = 1.3f;

  // What moves (the battle camera) and its speed (its absolute value is used).
  explicit scroll_auto(engine::game_object* in_target_transform, float in_vel = 1.0f)
      : target_transform_(in_target_transform), vel_(in_vel) {}

  bool add_event() override;
  void onScrollManualStart() { is_enable_ = false; }
  void onScrollManualEnd() { is_enable_ = true; }

  // The direction toward the unit at x in_unit_x, with the margin of the
  // current moving state.
  DIR::value find_dir(float in_target_x, float in_unit_x) const;

  bool is_moving() const noexcept { return is_moving_; }
  bool is_enable() const noexcept { return is_enable_; }
  float vel() const noexcept { return vel_; }

 protected:
  void awake() override;
  void update() override;

 private:
  bool can_follow() const;

  engine::ref<engine::game_object> target_transform_;
  float vel_ = 1.0f;
  bool is_moving_ = false;
  bool is_enable_ = true;
};

}  // namespace ns_scroll
