#pragma once
// The HUD's speed button: reads "x1", "x2" or "x3" after the battle speed.
// During a fight at x2 or x3 a press returns to x1; otherwise (the current
// speed is 1, as it always is outside the fight) it opens the GAME_SPEED popup.
#include <any>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_ingame {

class speed_change : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.speed_change";

  // The button's text; set by the template before the object wakes.
  void set_txt(engine::text* in_txt) { txt_ = in_txt; }

  void init();
  // The hub's game-speed event and the tutorial's state change.
  bool add_event() override;
  void refresh() { refresh_text(); }
  void onRefresh() { refresh_text(); }
  // The battle speed's text, empty for a speed other than 1, 2 or 3.
  void refresh_text();
  static std::string str_speed(float in_speed);
  void onClick();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_;
};

}  // namespace ns_scene_ingame
