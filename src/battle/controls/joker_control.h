#pragma once
// The HUD's automatic-joker toggle: when on, a joker comes in by itself as soon as a hero of my side falls.
#include <string_view>

#include "battle/controls/auto_toggle_button.h"

namespace ns_scene_ingame {

class joker_control : public auto_toggle_button {
 public:
  static constexpr std::string_view TAG = "hud.menu.joker_control";
  joker_control();
};

}  // namespace ns_scene_ingame
