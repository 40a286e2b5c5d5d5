#pragma once
// The HUD's automatic-skill toggle. Besides the shared toggle it advances the
// SKILL_AUTO tutorial, records that tutorial done when the player found the
// button alone after HERO_SKILL, and answers the tutorial looking for it.
#include <any>
#include <string_view>

#include "battle/controls/auto_toggle_button.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_ingame {

class skill_control : public auto_toggle_button {
 public:
  static constexpr std::string_view TAG = "hud.menu.control";
  // The language key of the button's caption, which the setting colours.
  static constexpr std::string_view CAPTION = "AUTO_SKILL";

  skill_control();
  bool add_event() override;
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

 protected:
  void after_toggle() override;
};

}  // namespace ns_scene_ingame
