#pragma once
// The HUD's automatic-joker toggle: when on, a joker comes in by itself as soon as a hero of my side falls.
#include <string_view>

#include "battle/controls/auto_toggle_button.h"

namespace ns_scene_ingame {

class joker_control : public auto_toggle_button {
 public:
  static constexpr std::string_view TAG = "hud.menu.joker_control";
  // The language key of the button's caption, which the setting colours.
  static constexpr std::string_view CAPTION = "AUTO_JOKER";
  joker_control();
};

}  // namespace ns_scene_ingame
