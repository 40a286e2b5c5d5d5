#pragma once
// A coloured flash image: shown, tinted and faded from one alpha to another,
// hidden when the fade ends if asked. Battle scenes may let it follow the
// hub's `blink` event; other screens call set_info and hide directly.
#include <string_view>

#include "engine/color.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/tween_alpha_ui_abstract.h"

namespace ns_scene_ingame {

class blink : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.blink";

  void set_parts(engine::image* in_img, tween_alpha_ui_abstract* in_tween, bool in_use_event) {
    img_ = in_img;
    tween_ = in_tween;
    use_event_ = in_use_event;
  }
  bool add_event() override;
  void dispose() override;

  bool set_info(float in_r, float in_g, float in_b, float in_a, float in_duration, float in_src_alpha,
                float in_dest_alpha, bool in_is_hide_after_complete);
  void show();
  void hide();
  void stop_tween();
  void onBlink(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha);

 protected:
  void awake() override;

 private:
  engine::ref<engine::image> img_;
  engine::ref<tween_alpha_ui_abstract> tween_;
  bool use_event_ = false;
  bool is_hide_after_complete_ = true;
};

// Makes the "bright" child of a screen: a white flash image stretched over
// in_parent with its fade, hidden until it blinks, not taking the pointer.
blink* build_bright(engine::game_object& in_parent);

}  // namespace ns_scene_ingame
