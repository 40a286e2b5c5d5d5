#pragma once
// The HUD's automatic-joker toggle: when on, a joker comes in by itself as soon as a hero of my side falls.
#include <string_view>

#include "battle/controls/auto_toggle_button.h"

namespace ns_scene_ingame {

class joker_control : public auto_toggle_button {
 public:
  static constexpr std::string_view TAG = "hud.menu.joker_control";

 protected:
  std::string_view tag() const override { return TAG; }
  multicast_event<void()>& refresh_event() const override;
  bool is_auto() const override;
  bool toggle() const override;
};

}  // namespace ns_scene_ingame
