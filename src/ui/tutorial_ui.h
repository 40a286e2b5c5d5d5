#pragma once
// ns_tutorial::tutorial_ui: the root of the tutorial overlay. It turns the
// engine's display events into its children: the mask, the guide arrow, the
// message box, the two talk bubbles and the skip button. Before every step
// the engine's reset puts the whole-screen mask back at the current alpha
// and hides the rest; only the mask alpha carries over between steps.
//
// Positions given to the arrow are in the mask's frame with y upward (the
// top edge of a hole y units down is at -y).
#include <string>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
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
  // The skip button moves to the other bottom corner when a hole reaches it:
  // the tap through the hole would press it instead.
  void keep_skip_clear_of(float in_x, float in_y, float in_width, float in_height);
  engine::ref<tutorial_mask> mask_;
  engine::ref<engine::image> img_arrow_;
  engine::ref<engine::button> btn_skip_;
  engine::ref<engine::text> txt_msg_;
  engine::ref<talk> talk_left_;
  engine::ref<talk> talk_right_;
  float current_mask_alpha_ = 0.0f;
};

}  // namespace ns_tutorial
