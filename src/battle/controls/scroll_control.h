#pragma once
// The HUD's camera toggle: whether the battle camera follows my side's front unit.
#include <string_view>

#include "battle/controls/auto_toggle_button.h"

namespace ns_scene_ingame {

class scroll_control : public auto_toggle_button {
 public:
  static constexpr std::string_view TAG = "scene_game.scroll_control";
  scroll_control();
};

}  // namespace ns_scene_ingame
