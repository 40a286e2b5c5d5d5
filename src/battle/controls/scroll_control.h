#pragma once
// The HUD's camera toggle: whether the battle camera follows my side's front unit.
#include <string_view>

#include "battle/controls/auto_toggle_button.h"

namespace ns_scene_ingame {

class scroll_control : public auto_toggle_button {
 public:
  static constexpr std::string_view TAG = "scene_game.scroll_control";
  // The language key of the button's caption, which the setting colours.
  static constexpr std::string_view CAPTION = "AUTO_CAMERA";
  scroll_control();
};

}  // namespace ns_scene_ingame
