#pragma once
// The intro's battle HUD: the hero bar and the card hand, drawn when the first
// talk sets the game state to BATTLE (the battle frame's HUD does the same in
// the other battles), so the talk's skill and card prompts point at them; and
// the back button, which raises the battle HUD's back-button event.
#include <string_view>

#include "frame/component_custom_callback.h"
#include "frame/game_enum.h"

namespace ns_scene_story_cinema_intro {

class hud final : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_intro.hud";

  bool add_event() override;
  void onGameStateSet(game_enum::state in_state);
  void onBackClick();

 protected:
  void awake() override { add_event(); }
};

}  // namespace ns_scene_story_cinema_intro
