#pragma once
// ns_tutorial::tutorial_ui: the root of the tutorial overlay. It turns the
// engine's display events into its children: the mask, the guide arrow, the
// message box, the two talk bubbles and the skip button. Before every step
// the engine's reset puts the whole-screen mask back at the current alpha
// and hides the rest; only the mask alpha carries over between steps.
//
// Positions given to the arrow are in the mask's frame with y upward (the
// top edge of a hole y units down is at -y).
#include <optional>
#include <string>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen_bounds.h"
#include "frame/component_custom_callback.h"
#include "ui/talk.h"
#include "ui/tutorial_enum.h"
#include "ui/tutorial_mask.h"

namespace ns_tutorial {

class tutorial_ui : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_ui";

  // Subscribes to the six display events of the engine.
  bool add_event() override;
  bool remove_event() override;

  // Touches off, the whole screen masked at the current alpha without a
  // fade, arrow, message and bubbles hidden; the skip button shown except in
  // the intro cinema scene. True.
  bool reset();
  void onReset() { reset(); }
  // A from alpha of 0 or less, or a to alpha below 0, means the current
  // alpha; both clamped to 0..1. The to alpha becomes the current one.
  void onMaskSet(float in_x, float in_y, float in_width, float in_height, float in_to_alpha, float in_from_alpha,
                 float in_duration);
  void onMaskTouchEnable(bool in_is_enable);
  // LEFT or RIGHT bubble shown and filled; any other side shows nothing.
  void onTalkShow(const std::string& in_str, tutorial_enum::msg_dir in_dir, const std::string& in_name,
                  const engine::sprite_ptr& in_pic, bool in_is_tip);
  void onMsgShow(const std::string& in_str);
  // The arrow at (x, y), shown, and its bob restarted 0.2 above.
  void onGuideShow(float in_x, float in_y);
  // The skip button: the engine's skip question.
  void onSkipClick();

  float current_mask_alpha() const { return current_mask_alpha_; }

  struct parts {
    tutorial_mask* mask = nullptr;
    engine::image* img_arrow = nullptr;
    engine::button* btn_skip = nullptr;
    engine::text* txt_msg = nullptr;
    talk* talk_left = nullptr;
    talk* talk_right = nullptr;
  };
  // The template's references.
  void set_parts(const parts& in_parts);
  tutorial_mask* mask() const { return mask_.get(); }
  engine::image* img_arrow() const { return img_arrow_.get(); }
  engine::button* btn_skip() const { return btn_skip_.get(); }
  engine::text* txt_msg() const { return txt_msg_.get(); }
  talk* talk_left() const { return talk_left_.get(); }
  talk* talk_right() const { return talk_right_.get(); }

 protected:
  void awake() override;

 private:
  // The skip button moves to another corner when a hole reaches it (the tap
  // through the hole would press it instead) or it would cover a control or caption.
  void keep_skip_clear_of(float in_x, float in_y, float in_width, float in_height);
  // 0 the template's corner, 1 mirrored left to right, 2 top to bottom, 3 both.
  void place_skip(int in_corner);
  // The arrow moved to the side of the hole where it is on screen and clear of controls.
  void place_arrow_clear(float in_x, float in_y);
  // A rectangle in the mask's frame (top left, y down) on the screen; false without a size or a canvas.
  bool to_screen(float in_x, float in_y, float in_width, float in_height, engine::screen_rect& out) const;

  struct skip_place {
    engine::vec2 anchor_min, anchor_max, pivot, position;
  };
  struct arrow_place {
    engine::vec2 pivot, size;
    engine::image_shape shape;
  };
  struct hole_rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  };
  engine::ref<tutorial_mask> mask_;
  engine::ref<engine::image> img_arrow_;
  engine::ref<engine::button> btn_skip_;
  engine::ref<engine::text> txt_msg_;
  engine::ref<talk> talk_left_;
  engine::ref<talk> talk_right_;
  float current_mask_alpha_ = 0.0f;
  // The template's own places, taken before the first move.
  std::optional<skip_place> skip_home_;
  std::optional<arrow_place> arrow_home_;
  // The step's hole, in the mask's frame and on the screen.
  hole_rect hole_canvas_;
  engine::screen_rect hole_;
  bool has_hole_ = false;
};

}  // namespace ns_tutorial
