#pragma once
// ns_scroll::scroll_border: on desktop, moves its target while the mouse
// rests near a screen edge: `move_offset_` units a frame (not scaled by
// time) along each enabled axis, inverted per axis on request. The inner
// rectangle is taken from the screen size once, at creation. Movement waits
// while a mouse button is held, a popup shows, a tutorial plays, scrolling
// is switched off in the session, or on a mobile platform. The first moving
// frame raises the battle context's `scroll_manual_start`, the first still
// one after it `scroll_manual_end`; each moving frame raises the hub's
// `scroll_refresh`.
#include "engine/component.h"
#include "engine/ref.h"
#include "frame/rect.h"

namespace ns_scroll {

class scroll_border : public engine::component {
 public:
  struct STATE_HORIZONTAL {
    enum value { NONE = -1, LEFT = 0, RIGHT = 1 };
  };
  struct STATE_VERTICAL {
    enum value { NONE = -1, TOP = 0, BTM = 1 };
  };

  explicit scroll_border(engine::game_object* in_target_transform) : target_transform_(in_target_transform) {}

  // Per-scene values; set them before the component wakes.
  void set_border_offset(float in_h, float in_v) noexcept {
    border_offset_h_ = in_h;
    border_offset_v_ = in_v;
  }
  void set_move_offset(float in_value) noexcept { move_offset_ = in_value; }
  void set_enable(bool in_horizontal, bool in_vertical) noexcept {
    is_enable_horizontal_ = in_horizontal;
    is_enable_vertical_ = in_vertical;
  }
  void set_invert(bool in_horizontal, bool in_vertical) noexcept {
    is_invert_horizontal_ = in_horizontal;
    is_invert_vertical_ = in_vertical;
  }

  // The primary or secondary mouse button is held.
  bool is_mouse_pressed() const;
  // Where the pointer lies against the inner rectangle.
  STATE_HORIZONTAL::value find_horizontal(float in_x) const;
  STATE_VERTICAL::value find_vertical(float in_y) const;

  const ns_rect::rect& inner_rect() const noexcept { return rect_; }
  bool is_moving() const noexcept { return is_moving_; }

 protected:
  void awake() override;
  void update() override;

 private:
  bool is_allowed() const;
  // Moves the target one step; true when it moved.
  bool step();

  engine::ref<engine::game_object> target_transform_;
  float border_offset_h_ = 150.0f;
  float border_offset_v_ = 100.0f;
  float move_offset_ = 1.0f;
  bool is_enable_horizontal_ = true;
  bool is_enable_vertical_ = true;
  bool is_invert_horizontal_ = false;
  bool is_invert_vertical_ = false;
  ns_rect::rect rect_;
  bool is_moving_ = false;
};

}  // namespace ns_scroll
